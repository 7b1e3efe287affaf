// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart's and the plan card's words.
#include "mix/practical_plan.h"
#include "texts/translated.h"
#include "texts/wording/catalogue.h"
#include "texts/wording/words.h"

namespace nivalor::texts::wording {

using mix::NumberStyle;

std::string WordedCatalogue::ChartWord(ChartText text) const {
  switch (text) {
    case ChartText::kWindowTitle:
      return S(Tr("Chart", "Diagramm"));
    case ChartText::kDepthAxis:
      return S(Tr("Chart", "Tiefe [m]"));
    case ChartText::kPo2Axis:
      return S(Tr("Chart", "pO2 im Loop [bar]"));
    case ChartText::kDosingGasLine:
      return S(Tr("Chart", "Dosiergas pur (Spülung, Bailout)"));
    case ChartText::kHypoxicRegion:
      return S(Tr("Chart", "Hypoxie"));
    case ChartText::kHyperoxicRegion:
      return S(Tr("Chart", "Sauerstoffvergiftung"));
    case ChartText::kPlanCardTitle:
      return S(Tr("Chart", "Nivalor – Gasplanung für ein aktives SCR"));
    case ChartText::kSetupCardTitle:
      return S(Tr("Chart", "Nivalor – Prüfung einer Ausrüstung"));
    case ChartText::kInputsHeading:
      return S(Tr("Chart", "Eingaben"));
    case ChartText::kResultsHeading:
      return S(Tr("Chart", "Ergebnisse"));
    case ChartText::kCornersHeading:
      return S(Tr("Chart", "pO2 im Loop an den Ecken der Planung"));
    case ChartText::kWarningsHeading:
      return S(Tr("Chart", "WARNUNG, diese Planung taugt nicht zum Tauchen"));
    case ChartText::kNoticesHeading:
      return S(Tr("Chart", "HINWEIS, diese Planung braucht Aufmerksamkeit"));
    case ChartText::kSafetyNote:
      return S(Tr("Chart",
                  "Sicherheit: Nivalor ist eine Planungshilfe. Es ersetzt weder die Ausbildung am "
                  "Kreislaufgerät noch die eigenen Prüfungen noch die Grenzen und Verfahren des "
                  "Geräteherstellers. Prüfen Sie jeden Plan, bevor Sie ihn tauchen; ein Plan, den "
                  "Nivalor zeigt, ist dadurch nicht sicher zu tauchen."));
    case ChartText::kCardFileFilter:
      //: The save dialog's filters: keep each "(*.pdf)" as it is.
      return S(Tr("Chart",
                  "Planungskarte als PDF (*.pdf);;Planungskarte als SVG (*.svg);;"
                  "Planungskarte als PNG (*.png)"));
    case ChartText::kDatePattern:
      //: The card's date, as a QDate format.
      return S(Tr("Chart", "dd.MM.yyyy"));
    case ChartText::kUnknownFileKind:
      return S(Tr("Chart", "Die Dateiendung nennt kein Format: .pdf, .svg oder .png"));
    case ChartText::kAnalysedBlank:
      return S(Tr("Chart", "analysiert: ________ % O2"));
    case ChartText::kMeasuredBlank:
      return S(Tr("Chart", "gemessen: ________ l/min"));
    case ChartText::kSignedBlank:
      return S(Tr("Chart", "Datum/Unterschrift: ____________________"));
    case ChartText::kDoNotDive:
      return S(Tr("Chart", "NICHT TAUCHEN"));
    case ChartText::kMindTheNotices:
      return S(Tr("Chart", "Hinweise beachten"));
    case ChartText::kExactSolutionHeading:
      return S(Tr("Chart",
                  "Die ungerundete Lösung (Dosierung und %O2 Dosiergas in den Ergebnissen) "
                  "bräche, die Werte oben nicht:"));
    case ChartText::kNotesLeftOut:
      return S(Tr("Chart",
                  "Weitere Warnungen und Hinweise haben unter diesem Diagramm keinen Platz: Sie "
                  "stehen im Bericht und im Fenster „Warnungen und Hinweise“ (Strg+I)."));
    case ChartText::kRuntimeAxis:
      return S(Tr("Chart", "Laufzeit [min]"));
    case ChartText::kLoopProfile:
      return S(Tr("Chart", "Tauchgang im Loop, mit Stopps"));
    case ChartText::kBailoutProfile:
      return S(Tr("Chart", "Bailout im offenen System vom Ende der tiefsten Stufe"));
    case ChartText::kGasSwitch:
      return S(Tr("Chart", "Gaswechsel"));
    case ChartText::kLoopStopNamed:
      //: A loop stop in the profile's note of stops without a label: "Loop 9 m: 4 min".
      return S(Tr("Chart", "Loop"));
    case ChartText::kBailoutStopNamed:
      //: A bailout stop in that note: "Bailout 9 m: 4 min".
      return S(Tr("Chart", "Bailout"));
    case ChartText::kUnlabelled:
      //: Under the chart: %1 lists the labels that had no room in the plot, by "; ".
      return S(Tr("Chart", "Ohne Beschriftung im Diagramm, da dort kein Platz war: %1"));
  }
  return "";
}

std::string WordedCatalogue::LoopLine(double vo2, NumberStyle style) const {
  //: A line of the chart's legend: the loop at a consumption in l/min.
  return S(Tr("Chart", "Loop bei %1 l/min").arg(Q(mix::FormatFixed(vo2, 1, style))));
}

std::string WordedCatalogue::ToleratedBand(double low, double high, NumberStyle style) const {
  //: The tolerated pO2 band: %1 its lower edge, %2 its upper with the unit.
  return S(Tr("Chart", "toleriert %1 bis %2")
               .arg(Q(mix::FormatFixed(low, 2, style)), Q(Bar(high, style))));
}

std::string WordedCatalogue::PressureAtDepth(double po2, double depth, NumberStyle style) const {
  //: A pO2 (%1 bar) at a depth (%2 m): where a line leaves the plot at the axis's end, or a
  //: corner of the plan.
  return S(Tr("Chart", "%1 bar bei %2 m")
               .arg(Q(mix::FormatFixed(po2, 2, style)), Q(mix::FormatReadable(depth, style))));
}

std::string WordedCatalogue::ChartHeadline(std::size_t warnings) const {
  if (warnings == 1) {
    return S(Tr("Chart",
                "WARNUNG: Diese Planung taugt nicht zum Tauchen. Die Gründe stehen unter dem "
                "Diagramm."));
  }
  const int count = static_cast<int>(warnings);
  //: Two or more warnings.
  return S(Tr("Chart",
              "%n WARNUNGEN: Diese Planung taugt nicht zum Tauchen. Die Gründe stehen unter dem "
              "Diagramm.",
              nullptr, count));
}

std::string WordedCatalogue::FloorLine(double floor, NumberStyle style) const {
  return S(Tr("Chart", "Hypoxiegrenze %1").arg(Q(Limit(floor, style))));
}

std::string WordedCatalogue::CeilingLine(double ceiling, NumberStyle style) const {
  return S(Tr("Chart", "Höchstgrenze %1").arg(Q(Limit(ceiling, style))));
}

std::string WordedCatalogue::PlannedDepths(double shallowest, double deepest,
                                           NumberStyle style) const {
  return S(
      Tr("Chart", "geplant %1 bis %2 m")
          .arg(Q(mix::FormatFixed(shallowest, 1, style)), Q(mix::FormatFixed(deepest, 1, style))));
}

std::array<std::pair<std::string, std::string>, 2> WordedCatalogue::PracticalFigures(
    const mix::PracticalPlan& practical, NumberStyle style) const {
  const auto tenths = [style](int steps) {
    return mix::FormatFixed(mix::TenthsValue(steps), 1, style);
  };
  //: The card's key figures of the practical plan: the gas to mix, the flow to set.
  return {{{S(Tr("Chart", "Mischen")), tenths(practical.gas_steps) + " % O2"},
           {S(Tr("Chart", "Einstellen")), tenths(practical.flow_steps) + " l/min"}}};
}

std::string WordedCatalogue::CardTitle(const mix::Dosing& dosing, NumberStyle style) const {
  //: A card's title line: %1 is the dosing its key figures name ("31,0 % O2, 16,9 l/min").
  return S(Tr("Chart", "Nivalor – %1").arg(Q(DosingText(dosing, style))));
}

std::string WordedCatalogue::CardWarningCount(std::size_t warnings) const {
  if (warnings == 1) {
    return S(Tr("Chart", "1 Warnung zu den Werten dieser Karte, der Grund steht weiter unten"));
  }
  const int count = static_cast<int>(warnings);
  //: Two or more warnings.
  return S(Tr("Chart", "%n Warnungen zu den Werten dieser Karte, die Gründe stehen weiter unten",
              nullptr, count));
}

std::string WordedCatalogue::CardNoticeCount(std::size_t notices) const {
  if (notices == 1) {
    return S(Tr("Chart", "1 Hinweis zu den Werten dieser Karte, er steht weiter unten"));
  }
  const int count = static_cast<int>(notices);
  //: Two or more notices.
  return S(Tr("Chart", "%n Hinweise zu den Werten dieser Karte, sie stehen weiter unten", nullptr,
              count));
}

std::string WordedCatalogue::CardPage(std::size_t page, std::size_t pages,
                                      NumberStyle style) const {
  //: On every page of the card: page %1 of %2 pages.
  return S(Tr("Chart", "Seite %1 von %2")
               .arg(Q(mix::FormatFixed(static_cast<double>(page), 0, style)),
                    Q(mix::FormatFixed(static_cast<double>(pages), 0, style))));
}

std::string WordedCatalogue::CardMade(const std::string& date, const std::string& version) const {
  return S(Tr("Chart", "erstellt am %1 mit Nivalor %2").arg(Q(date), Q(version)));
}

std::string WordedCatalogue::FileNotWritten(const std::string& file,
                                            const std::string& reason) const {
  //: %1 is the file's path, %2 why it cannot be written.
  return S(Tr("Files", "Die Datei %1 lässt sich nicht schreiben: %2").arg(Q(file), Q(reason)));
}

std::string WordedCatalogue::FileFaultText(const files::FileError& error) const {
  switch (error.fault) {
    case files::FileFault::kMissing:
      return S(Tr("Files", "die Datei gibt es nicht"));
    case files::FileFault::kNoFolder:
      return S(Tr("Files", "den Ordner gibt es nicht"));
    case files::FileFault::kNotRegular:
      return S(
          Tr("Files",
             "dort steht keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe"));
    case files::FileFault::kNoPermission:
      return S(Tr("Files", "keine Berechtigung"));
    case files::FileFault::kNoSpace:
      return S(Tr("Files", "kein Platz mehr auf dem Datenträger"));
    case files::FileFault::kTooLarge:
      return S(Tr("Files", "Datei zu groß"));
    case files::FileFault::kReadOnly:
      return S(Tr("Files", "das Dateisystem ist schreibgeschützt"));
    case files::FileFault::kSymlinkLoop:
      return S(Tr("Files", "symbolische Verweise im Kreis"));
    case files::FileFault::kSamePathTwice:
      return S(Tr("Files", "dieselbe Datei ist zweimal genannt"));
    case files::FileFault::kIsTheReport:
      return S(Tr("Files", "es ist die Datei, in die der Bericht geht (stdout)"));
    case files::FileFault::kClosed:
      return S(Tr("Files", "die Ausgabe ist geschlossen"));
    case files::FileFault::kOther:
      return S(Tr("Files", "Systemfehler %1").arg(error.error_number));
  }
  return "";
}

std::string WordedCatalogue::PrintFailed() const {
  return S(Tr("Files", "Die Karte ließ sich nicht zeichnen oder an den Drucker geben."));
}

std::string WordedCatalogue::SameFileTwice(const std::string& file) const {
  return S(
      Tr("Files", "'%1' ist zweimal als Ausgabe genannt; jede Ausgabe braucht eine eigene Datei")
          .arg(Q(file)));
}

}  // namespace nivalor::texts::wording
