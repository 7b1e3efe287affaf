// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's texts.
#include "texts/translated.h"
#include "texts/wording/catalogue.h"
#include "texts/wording/words.h"

namespace nivalor::texts::wording {

using mix::InputId;
using mix::NumberStyle;
using mix::PlanProblemKind;

std::string WordedCatalogue::CaptionText(Caption caption) const {
  switch (caption) {
    case Caption::kTitle:
      return S(Tr("MainWindow", "Nivalor für aktive SCR"));
    case Caption::kSubtitle:
      //: The window has always ended it with four blanks.
      return S(Tr("MainWindow", "(mit konstanter Massenstromdosierung)    "));
    case Caption::kProject:
      return S(Tr("MainWindow", "Ein Programm des Nivalor-Projekts"));
    case Caption::kDisclaimer:
      return S(Tr("MainWindow", "TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!"));
    case Caption::kDosingFlow:
      //: The caption of the dosing flow's result field, no wider than the German.
      return S(Tr("MainWindow", "Dosierung [l/min]:"));
    case Caption::kDosingGas:
      //: The caption of the dosing gas's result field (its O2 percentage), no wider than the
      //: German.
      return S(Tr("MainWindow", " %O2 Dosiergas [%]:"));
    case Caption::kEadLead:
      return S(Tr("MainWindow", "EAD : "));
    case Caption::kStartwerte:
      //: The button that puts back the start values; it is 73 pixels wide.
      return S(Tr("MainWindow", "Startwerte"));
    case Caption::kBeenden:
      //: The button that ends the program.
      return S(Tr("MainWindow", "Beenden"));
    case Caption::kErrorBoxTitle:
      return "Nivalor";
  }
  return "";
}

std::string WordedCatalogue::InputName(InputId input) const {
  return S(TranslatedEntry("Inputs", WordsFor(input).name));
}

std::string WordedCatalogue::InputCaption(InputId input) const {
  const char* caption = WordsFor(input).caption;
  return caption != nullptr ? S(TranslatedEntry("Inputs", caption)) : InputName(input) + ":";
}

std::string WordedCatalogue::AccessibleName(InputId input, InputPart part) const {
  switch (part) {
    case InputPart::kSlider:
      return InputName(input);
    case InputPart::kLowerBound:
      //: %1 is an input's name, "min. Einsatztiefe [m]".
      return S(Tr("Inputs", "%1, untere Grenze").arg(Q(InputName(input))));
    case InputPart::kUpperBound:
      return S(Tr("Inputs", "%1, obere Grenze").arg(Q(InputName(input))));
  }
  return "";
}

std::string WordedCatalogue::AccessibleDescription(InputId input, InputPart part) const {
  const InputWords& words = WordsFor(input);
  const QString meaning = TranslatedEntry("Inputs", words.meaning);
  switch (part) {
    case InputPart::kSlider:
      //: %1 is what the slider sets ("die größte Tiefe des Tauchgangs"), %2 one arrow key's
      //: step ("einen Meter").
      return S(Tr("Inputs",
                  "Schieberegler für %1; Pfeiltasten ändern um %2, Bild-Tasten um das "
                  "Doppelte.")
                   .arg(meaning, TranslatedEntry("Inputs", words.step)));
    case InputPart::kLowerBound:
      return S(Tr("Inputs", "Untere Grenze des Schiebereglers für %1.").arg(meaning));
    case InputPart::kUpperBound:
      return S(Tr("Inputs", "Obere Grenze des Schiebereglers für %1.").arg(meaning));
  }
  return "";
}

std::string WordedCatalogue::AccessibleName(Result result) const {
  return S(result == Result::kDosingFlow ? Tr("MainWindow", "Dosierung [l/min]")
                                         : Tr("MainWindow", "O2-Anteil des Dosiergases [%]"));
}

std::string WordedCatalogue::AccessibleDescription(Result result) const {
  return S(result == Result::kDosingFlow
               ? Tr("MainWindow", "Ergebnis: der konstante Dosierfluss in Litern pro Minute.")
               : Tr("MainWindow", "Ergebnis: der O2-Anteil des Dosiergases in Prozent."));
}

std::array<std::string, 2> WordedCatalogue::EadUnits(EadLine line) const {
  // Two blanks after "m" at the start, one after a reset: the window has
  // always written them so.
  if (line == EadLine::kAtStart) return {"m  min   ", "m  max "};
  return {"m min   ", "m max "};
}

std::string WordedCatalogue::EadExplanation(Ead ead, const mix::TMixModel& m,
                                            NumberStyle style) const {
  const QString depth = Q(mix::FormatFixed(m.t_max, 1, style));
  const QString vo2 = Q(mix::FormatFixed(ead == Ead::kMin ? m.vo2_min : m.vo2_max, 1, style));
  //: %1 is the maximum depth in metres, %2 the consumption in l/min.
  return S((ead == Ead::kMin ? Tr("MainWindow",
                                  "EAD min: die äquivalente Lufttiefe an der max. Einsatztiefe "
                                  "von %1 m beim geringsten O2-Verbrauch (%2 l/min).")
                             : Tr("MainWindow",
                                  "EAD max: die äquivalente Lufttiefe an der max. Einsatztiefe "
                                  "von %1 m beim höchsten O2-Verbrauch (%2 l/min)."))
               .arg(depth, vo2));
}

std::string WordedCatalogue::HandTypedResult() const {
  return S(Tr("MainWindow", "von Hand geändert, kein berechnetes Ergebnis"));
}

std::string WordedCatalogue::NoGraphicalSession() const {
  return S(Tr("Start",
              "Nivalor braucht eine grafische Sitzung (X11 oder Wayland), hier ist keine "
              "erreichbar; für Rechnungen ohne Fenster: nivalor-calc"));
}

std::string WordedCatalogue::WindowUsage() const {
  //: nivalor --help; the options themselves stay as they are.
  return S(Tr("Start",
              "Aufruf: nivalor [--check] [--chart] [--help] [--version]\n"
              "\n"
              "Nivalor plant das Gas für ein aktives SCR mit konstanter Massenstromdosierung:\n"
              "Dosierung und O2-Anteil des Dosiergases für Tiefe, O2-Verbrauch und tolerierten\n"
              "pO2 im Loop.\n"
              "\n"
              "  --check       öffnet zusätzlich \"Ausrüstung prüfen\" (auch Strg+K oder das\n"
              "                Kontextmenü des Fensters)\n"
              "  --chart       öffnet zusätzlich das \"Diagramm\" (auch Strg+D)\n"
              "  --help        diese Hilfe\n"
              "  --version     die Version\n"
              "\n"
              "Im Kontextmenü auch: Drucken… (Strg+P), Als PDF speichern… (Strg+Umschalt+S).\n"
              "Rechnungen ohne Fenster: nivalor-calc. Nur eine Planungshilfe: kein Ersatz für\n"
              "Ausbildung und die Grenzen des Geräteherstellers.\n"));
}

}  // namespace nivalor::texts::wording
