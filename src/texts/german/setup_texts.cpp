// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The setup check's texts: its fields, its results, its window.
#include "texts/german/catalogue.h"
#include "texts/german/words.h"
#include "texts/translated.h"

namespace nivalor::texts::german {

using mix::NumberStyle;
using mix::SetupField;

std::string GermanCatalogue::SetupFieldName(SetupField field) const {
  switch (field) {
    case SetupField::kGas:
      return "Dosiergas [% O2]";
    case SetupField::kFlow:
      return "Dosierfluss [l/min]";
    case SetupField::kCylinder:
      return "Flaschenvolumen [l]";
    case SetupField::kFill:
      return "Fülldruck [bar]";
    case SetupField::kReserve:
      return "Reserve [bar]";
    case SetupField::kBottomTime:
      return "Grundzeit [min]";
    case SetupField::kGasTolerance:
      return "Toleranz der Gasanalyse [± Prozentpunkte]";
    case SetupField::kFlowTolerance:
      return "Toleranz des Dosierflusses [± %]";
    case SetupField::kIntermediatePressure:
      return "Mitteldruck [bar]";
    case SetupField::kGfLow:
      return "GF low [%]";
    case SetupField::kGfHigh:
      return "GF high [%]";
    case SetupField::kLoopVolume:
      return "Loopvolumen [l]";
    case SetupField::kFlushes:
      return "Spülungen auf der tiefsten Stufe";
    case SetupField::kBailoutRmv:
      return "Atemminutenvolumen beim Bailout [l/min]";
  }
  return "";
}

std::string GermanCatalogue::ImpossibleSetupField(SetupField field) const {
  switch (field) {
    case SetupField::kGas:
      return "Das Dosiergas muss mehr als 0 und höchstens 100 % O2 haben";
    case SetupField::kFlow:
      return "Der Dosierfluss muss größer als 0 sein";
    case SetupField::kCylinder:
      return "Das Flaschenvolumen muss größer als 0 sein";
    case SetupField::kFill:
      return "Der Fülldruck muss größer als 0 sein";
    case SetupField::kReserve:
      return "Die Reserve muss zwischen 0 und dem Fülldruck liegen";
    case SetupField::kBottomTime:
      return "Die Grundzeit darf nicht negativ sein";
    case SetupField::kGasTolerance:
      return "Die Toleranz der Gasanalyse muss zwischen 0 und 100 Prozentpunkten liegen";
    case SetupField::kFlowTolerance:
      return "Die Toleranz des Dosierflusses muss zwischen 0 und 100 % liegen";
    case SetupField::kIntermediatePressure:
      return "Der Mitteldruck darf nicht negativ sein (0: nicht geprüft)";
    case SetupField::kGfLow:
      return "GF low muss größer als 0 und höchstens GF high sein";
    case SetupField::kGfHigh:
      return "GF high muss größer als 0 und höchstens 100 % sein";
    case SetupField::kLoopVolume:
      return "Das Loopvolumen muss größer als 0 sein";
    case SetupField::kFlushes:
      return "Die Spülungen müssen eine ganze Zahl von 0 bis 100 sein";
    case SetupField::kBailoutRmv:
      return "Das Atemminutenvolumen beim Bailout muss größer als 0 sein";
  }
  return "";
}

std::string GermanCatalogue::SetupWindowText(SetupText text) const {
  switch (text) {
    case SetupText::kWindowTitle:
      return "Ausrüstung prüfen";
    case SetupText::kSetupGroup:
      return "Ausrüstung";
    case SetupText::kDiveGroup:
      return "Tauchgang";
    case SetupText::kResultsGroup:
      return "Ergebnisse";
    case SetupText::kProblemsGroup:
      return "Warnungen und Hinweise";
    case SetupText::kSavedGroup:
      return "Eigene Ausrüstungen";
    case SetupText::kNoneSaved:
      return "(keine gespeichert)";
    case SetupText::kNoneChosen:
      return "(keine gewählt)";
    case SetupText::kSave:
      return "Speichern…";
    case SetupText::kRename:
      return "Umbenennen…";
    case SetupText::kDelete:
      return "Löschen";
    case SetupText::kNamePrompt:
      return "Name der Ausrüstung (Dosiergas, Dosierfluss, Flasche, Füll- und Reservedruck):";
    case SetupText::kNewNamePrompt:
      return "Neuer Name:";
    case SetupText::kNameTaken:
      return "Eine Ausrüstung dieses Namens gibt es schon.";
    case SetupText::kPlanValuesNote:
      return "Dosiergas und Dosierfluss kommen aus der Planung, mit so vielen Stellen, dass die "
             "Prüfung findet, was die Planung fand. Was Analysegerät und Durchflussmesser runden, "
             "decken die Toleranzen ab.";
    case SetupText::kNotChecked:
      return "nicht geprüft";
    case SetupText::kLevelsGroup:
      return "Stufen";
    case SetupText::kAddLevel:
      return "Stufe hinzufügen";
    case SetupText::kRemoveLevel:
      return "Stufe entfernen";
    case SetupText::kNoLevels:
      return "Ohne Stufen ist der Tauchgang eine Stufe in der max. Einsatztiefe für die Grundzeit. "
             "Die Minuten einer Stufe schließen den Weg dorthin ein.";
    case SetupText::kNoProblems:
      return "Keine: Die Ausrüstung hält über den geplanten Tauchgang.";
    case SetupText::kWarningLead:
      return "Warnung: ";
    case SetupText::kNoticeLead:
      return "Hinweis: ";
  }
  return "";
}

std::string GermanCatalogue::DeletePrompt(const std::string& name) const {
  return "Die Ausrüstung „" + name + "“ löschen?";
}

std::string GermanCatalogue::StoreProblemText(settings::StoreProblem problem,
                                              const std::string& file,
                                              const std::optional<files::FileError>& error) const {
  const std::string reason = error ? " (" + FileFaultText(*error) + ")" : "";
  switch (problem) {
    case settings::StoreProblem::kUnreadable:
      return "Die gespeicherten Ausrüstungen in " + file + " lassen sich nicht lesen" + reason +
             "; die Liste bleibt leer, und die Datei wird nicht überschrieben.";
    case settings::StoreProblem::kDamaged:
      return "Die Datei " + file +
             " ist beschädigt; die Liste bleibt leer. Vor dem nächsten Speichern wird die Datei "
             "unter einem Namen mit Datum aufbewahrt.";
    case settings::StoreProblem::kForeign:
      return "Die Datei " + file +
             " enthält keine Ausrüstungen von Nivalor in diesem Format; die Liste bleibt leer. Vor "
             "dem nächsten Speichern wird die Datei unter einem Namen mit Datum aufbewahrt.";
    case settings::StoreProblem::kLocked:
      return "Die Datei " + file +
             " wird gerade von einem anderen Programm geändert; nichts wurde gespeichert. Bitte "
             "noch einmal versuchen.";
    case settings::StoreProblem::kNotWritten:
      return "Die Ausrüstungen ließen sich nicht nach " + file + " schreiben" + reason +
             "; die Datei ist unverändert.";
    case settings::StoreProblem::kNameTaken:
      return SetupWindowText(SetupText::kNameTaken);
    case settings::StoreProblem::kNameTooLong:
      return "Der Name ist zu lang: höchstens " +
             std::to_string(settings::SetupStore::kLongestName) + " Zeichen.";
  }
  return "";
}

namespace {

std::string SkipReasonText(const Catalogue& texts, const settings::SkippedSetup& skipped) {
  switch (skipped.reason) {
    case settings::SkipReason::kNoName:
      return "ohne Namen";
    case settings::SkipReason::kNotANumber:
      return texts.SetupFieldName(*skipped.field) + " ist keine Zahl";
    case settings::SkipReason::kImpossible:
      return texts.ImpossibleSetupField(*skipped.field);
  }
  return "";
}

}  // namespace

std::string GermanCatalogue::SkippedSetupsText(const std::vector<settings::SkippedSetup>& skipped,
                                               const std::string& file) const {
  std::string list;
  for (const settings::SkippedSetup& entry : skipped) {
    if (!list.empty()) list += "; ";
    list += "„" + entry.name + "“: " + SkipReasonText(*this, entry);
  }
  return "Nicht in der Liste, weil unbrauchbar, aber in " + file +
         " unverändert aufbewahrt: " + list + ".";
}

std::string GermanCatalogue::MovedAsideText(const std::string& file,
                                            const std::string& backup) const {
  return "Die bisherige Datei " + file +
         " war beschädigt oder nicht von Nivalor; sie liegt jetzt "
         "unter " +
         backup + ".";
}

std::string GermanCatalogue::SkippedSetupNamed(const settings::SkippedSetup& skipped) const {
  return "die gespeicherte Ausrüstung '" + skipped.name +
         "' ist unbrauchbar: " + SkipReasonText(*this, skipped);
}

std::string GermanCatalogue::OutsideTheField(const std::string& name, mix::SetupField field,
                                             double value, double low, double high,
                                             NumberStyle style) const {
  return "Die Ausrüstung „" + name + "“ hat " + SetupFieldName(field) + " " +
         mix::FormatReadable(value, style) + ", außerhalb dessen, was das Feld fasst (" +
         mix::FormatReadable(low, style) + " bis " + mix::FormatReadable(high, style) +
         "). Sie wird nicht übernommen und bleibt gespeichert, wie sie ist; nivalor-calc --setup "
         "prüft sie.";
}

std::string GermanCatalogue::AboutText(const std::string& version) const {
  //: "Über Nivalor": %1 is the version, %2 the safety note.
  return S(Tr("Menu",
              "Nivalor %1\n\nGasplanung für ein aktives halbgeschlossenes Kreislaufgerät (SCR) "
              "mit konstanter Massenstromdosierung.\n\nFreie Software unter der GNU General "
              "Public License, Version 3 oder später (GPL-3.0-or-later). Ohne jede "
              "Gewährleistung.\n\n%2")
               .arg(Q(version), Q(ChartWord(ChartText::kSafetyNote))));
}

std::string GermanCatalogue::ProblemsWindowText(ProblemsText text) const {
  switch (text) {
    case ProblemsText::kTitle:
      return S(Tr("Menu", "Warnungen und Hinweise"));
    case ProblemsText::kNone:
      return S(Tr("Menu", "Keine Warnungen und keine Hinweise: Die Planung hält."));
  }
  return "";
}

std::string GermanCatalogue::FieldReason(const std::string& field,
                                         const std::string& reason) const {
  //: %1 is the field's name, %2 why it is marked.
  return S(Tr("Menu", "Zum Feld „%1“: %2").arg(Q(field), Q(reason)));
}

std::string GermanCatalogue::MenuItem(MenuText item) const {
  switch (item) {
    case MenuText::kSetupCheck:
      return S(Tr("Menu", "Ausrüstung prüfen…"));
    case MenuText::kChart:
      return S(Tr("Menu", "Diagramm…"));
    case MenuText::kProblems:
      return S(Tr("Menu", "Warnungen und Hinweise…"));
    case MenuText::kPrint:
      return S(Tr("Menu", "Drucken…"));
    case MenuText::kPrintPreview:
      return S(Tr("Menu", "Druckvorschau…"));
    case MenuText::kManual:
      return S(Tr("Menu", "Handbuch"));
    case MenuText::kAbout:
      return S(Tr("Menu", "Über Nivalor"));
    case MenuText::kSaveCard:
      //: It saves as PDF, SVG or PNG; the menu has always named the PDF.
      return S(Tr("Menu", "Als PDF speichern…"));
  }
  return "";
}

}  // namespace nivalor::texts::german
