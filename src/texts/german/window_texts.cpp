// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's texts.
#include "texts/german/catalogue.h"
#include "texts/german/words.h"

namespace nivalor::texts::german {

using mix::InputId;
using mix::NumberStyle;
using mix::PlanProblemKind;

std::string GermanCatalogue::CaptionText(Caption caption) const {
  switch (caption) {
    case Caption::kTitle:
      return "Nivalor für aktive SCR";
    case Caption::kSubtitle:
      return "(mit konstanter Massenstromdosierung)    ";
    case Caption::kProject:
      return "Ein Programm des Nivalor-Projekts";
    case Caption::kDisclaimer:
      return "TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!";
    case Caption::kDosingFlow:
      return "Dosierung [l/min]:";
    case Caption::kDosingGas:
      return " %O2 Dosiergas [%]:";
    case Caption::kEadLead:
      return "EAD : ";
    case Caption::kStartwerte:
      return "Startwerte";
    case Caption::kBeenden:
      return "Beenden";
    case Caption::kErrorBoxTitle:
      return "Nivalor";
  }
  return "";
}

std::string GermanCatalogue::InputName(InputId input) const { return WordsFor(input).name; }

std::string GermanCatalogue::AccessibleName(InputId input, InputPart part) const {
  switch (part) {
    case InputPart::kSlider:
      return InputName(input);
    case InputPart::kLowerBound:
      return InputName(input) + ", untere Grenze";
    case InputPart::kUpperBound:
      return InputName(input) + ", obere Grenze";
  }
  return "";
}

std::string GermanCatalogue::AccessibleDescription(InputId input, InputPart part) const {
  const InputWords& words = WordsFor(input);
  switch (part) {
    case InputPart::kSlider:
      return "Schieberegler für " + std::string(words.meaning) + "; Pfeiltasten ändern um " +
             words.step + ", Bild-Tasten um das Doppelte.";
    case InputPart::kLowerBound:
      return "Untere Grenze des Schiebereglers für " + std::string(words.meaning) + ".";
    case InputPart::kUpperBound:
      return "Obere Grenze des Schiebereglers für " + std::string(words.meaning) + ".";
  }
  return "";
}

std::string GermanCatalogue::AccessibleName(Result result) const {
  return result == Result::kDosingFlow ? "Dosierung [l/min]" : "O2-Anteil des Dosiergases [%]";
}

std::string GermanCatalogue::AccessibleDescription(Result result) const {
  return result == Result::kDosingFlow ? "Ergebnis: der konstante Dosierfluss in Litern pro Minute."
                                       : "Ergebnis: der O2-Anteil des Dosiergases in Prozent.";
}

std::array<std::string, 2> GermanCatalogue::EadUnits(EadLine line) const {
  // Two blanks after "m" at the start, one after a reset: the window has
  // always written them so.
  if (line == EadLine::kAtStart) return {"m  min   ", "m  max "};
  return {"m min   ", "m max "};
}

std::string GermanCatalogue::EadExplanation(Ead ead, const mix::TMixModel& m,
                                            NumberStyle style) const {
  return std::string(ead == Ead::kMin ? "EAD min" : "EAD max") +
         ": die äquivalente Lufttiefe an der max. Einsatztiefe von " +
         mix::FormatFixed(m.t_max, 1, style) + " m beim " +
         (ead == Ead::kMin ? "geringsten" : "höchsten") + " O2-Verbrauch (" +
         mix::FormatFixed(ead == Ead::kMin ? m.vo2_min : m.vo2_max, 1, style) + " l/min).";
}

std::string GermanCatalogue::HandTypedResult() const {
  return "von Hand geändert, kein berechnetes Ergebnis";
}

std::string GermanCatalogue::NoGraphicalSession() const {
  return "Nivalor braucht eine grafische Sitzung (X11 oder Wayland), hier ist keine "
         "erreichbar; für Rechnungen ohne Fenster: nivalor-calc";
}

std::string GermanCatalogue::WindowUsage() const {
  return "Aufruf: nivalor [--check] [--chart] [--help] [--version]\n"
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
         "Ausbildung und die Grenzen des Geräteherstellers.\n";
}

}  // namespace nivalor::texts::german
