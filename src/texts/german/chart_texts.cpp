// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart's and the plan card's words.
#include "texts/german/catalogue.h"
#include "texts/german/words.h"

namespace nivalor::texts::german {

using mix::NumberStyle;

std::string GermanCatalogue::ChartWord(ChartText text) const {
  switch (text) {
    case ChartText::kWindowTitle:
      return "Diagramm";
    case ChartText::kDepthAxis:
      return "Tiefe [m]";
    case ChartText::kPo2Axis:
      return "pO2 im Loop [bar]";
    case ChartText::kDosingGasLine:
      return "Dosiergas pur (Spülung, Bailout)";
    case ChartText::kHypoxicRegion:
      return "Hypoxie";
    case ChartText::kHyperoxicRegion:
      return "Sauerstoffvergiftung";
    case ChartText::kPlanCardTitle:
      return "Nivalor – Gasplanung für ein aktives SCR";
    case ChartText::kSetupCardTitle:
      return "Nivalor – Prüfung einer Ausrüstung";
    case ChartText::kInputsHeading:
      return "Eingaben";
    case ChartText::kResultsHeading:
      return "Ergebnisse";
    case ChartText::kCornersHeading:
      return "pO2 im Loop an den Ecken der Planung";
    case ChartText::kWarningsHeading:
      return "WARNUNG, diese Planung taugt nicht zum Tauchen";
    case ChartText::kNoticesHeading:
      return "HINWEIS, diese Planung braucht Aufmerksamkeit";
    case ChartText::kSafetyNote:
      return "Sicherheit: Nivalor ist eine Planungshilfe. Es ersetzt weder die Ausbildung am "
             "Kreislaufgerät noch die eigenen Prüfungen noch die Grenzen und Verfahren des "
             "Geräteherstellers. Prüfen Sie jeden Plan, bevor Sie ihn tauchen; ein Plan, den "
             "Nivalor zeigt, ist dadurch nicht sicher zu tauchen.";
    case ChartText::kCardFileFilter:
      return "Planungskarte als PDF (*.pdf);;Planungskarte als SVG (*.svg);;"
             "Planungskarte als PNG (*.png)";
    case ChartText::kDatePattern:
      return "dd.MM.yyyy";
    case ChartText::kUnknownFileKind:
      return "Die Dateiendung nennt kein Format: .pdf, .svg oder .png";
    case ChartText::kAnalysedBlank:
      return "analysiert: ________ % O2";
    case ChartText::kMeasuredBlank:
      return "gemessen: ________ l/min";
    case ChartText::kSignedBlank:
      return "Datum/Unterschrift: ____________________";
  }
  return "";
}

std::string GermanCatalogue::LoopLine(double vo2, NumberStyle style) const {
  return "Loop bei " + mix::FormatFixed(vo2, 1, style) + " l/min";
}

std::string GermanCatalogue::ToleratedBand(double low, double high, NumberStyle style) const {
  return "toleriert " + mix::FormatFixed(low, 2, style) + " bis " + Bar(high, style);
}

std::string GermanCatalogue::LineBeyondAxis(double po2, double depth, NumberStyle style) const {
  return mix::FormatFixed(po2, 2, style) + " bar bei " + mix::FormatReadable(depth, style) + " m";
}

std::string GermanCatalogue::ChartHeadline(std::size_t warnings) const {
  return (warnings == 1 ? std::string("WARNUNG") : std::to_string(warnings) + " WARNUNGEN") +
         ": Diese Planung taugt nicht zum Tauchen. Die Gründe stehen unter dem Diagramm.";
}

std::string GermanCatalogue::FloorLine(double floor, NumberStyle style) const {
  return "Hypoxiegrenze " + Limit(floor, style);
}

std::string GermanCatalogue::CeilingLine(double ceiling, NumberStyle style) const {
  return "Höchstgrenze " + Limit(ceiling, style);
}

std::string GermanCatalogue::PlannedDepths(double shallowest, double deepest,
                                           NumberStyle style) const {
  return "geplant " + mix::FormatFixed(shallowest, 1, style) + " bis " +
         mix::FormatFixed(deepest, 1, style) + " m";
}

std::string GermanCatalogue::CardMade(const std::string& date, const std::string& version) const {
  return "erstellt am " + date + " mit Nivalor " + version;
}

std::string GermanCatalogue::FileNotWritten(const std::string& file,
                                            const std::string& reason) const {
  return "Die Datei " + file + " lässt sich nicht schreiben: " + reason;
}

std::string GermanCatalogue::FileFaultText(const files::FileError& error) const {
  switch (error.fault) {
    case files::FileFault::kMissing:
      return "die Datei gibt es nicht";
    case files::FileFault::kNoFolder:
      return "den Ordner gibt es nicht";
    case files::FileFault::kNotRegular:
      return "dort steht keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe";
    case files::FileFault::kNoPermission:
      return "keine Berechtigung";
    case files::FileFault::kNoSpace:
      return "kein Platz mehr auf dem Datenträger";
    case files::FileFault::kTooLarge:
      return "Datei zu groß";
    case files::FileFault::kReadOnly:
      return "das Dateisystem ist schreibgeschützt";
    case files::FileFault::kSymlinkLoop:
      return "symbolische Verweise im Kreis";
    case files::FileFault::kSamePathTwice:
      return "dieselbe Datei ist zweimal genannt";
    case files::FileFault::kClosed:
      return "die Ausgabe ist geschlossen";
    case files::FileFault::kOther:
      return "Systemfehler " + std::to_string(error.error_number);
  }
  return "";
}

std::string GermanCatalogue::PrintFailed() const {
  return "Die Karte ließ sich nicht zeichnen oder an den Drucker geben.";
}

std::string GermanCatalogue::SameFileTwice(const std::string& file) const {
  return "'" + file + "' ist zweimal als Ausgabe genannt; jede Ausgabe braucht eine eigene Datei";
}

}  // namespace nivalor::texts::german
