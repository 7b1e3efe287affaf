// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// nivalor-calc's usage, report and messages.
#include "mix/setup_check.h"
#include "texts/translated.h"
#include "texts/wording/catalogue.h"
#include "texts/wording/words.h"

namespace nivalor::texts::wording {

using mix::InputId;
using mix::NumberStyle;
using mix::PlanProblemKind;

namespace {

const char* Metavar(mix::Unit unit) {
  switch (unit) {
    case mix::Unit::kMetres:
      return "M";
    case mix::Unit::kLitresPerMinute:
      return "L";
    case mix::Unit::kBar:
      return "B";
  }
  return "";
}

// "  --t-min M     min. Einsatztiefe [m] (Startwert 0)"
std::string UsageLine(const Catalogue& texts, const mix::InputDescription& input) {
  std::string line = "  --" + std::string(input.option) + " " + Metavar(input.unit);
  line.resize(16, ' ');
  //: An input of nivalor-calc's help: its name and its start value.
  return line +
         S(Tr("Calc", "%1 (Startwert %2)")
               .arg(Q(texts.InputName(input.id)),
                    Q(mix::FormatFixed(mix::ValueAt(input.scale, input.start_position),
                                       input.start_label_decimals, NumberStyle{'.'})))) +
         "\n";
}

std::string UsageSynopsis() {
  //: The help's first word; the lines after it are indented to its width.
  const std::string lead = S(Tr("Calc", "Aufruf:")) + " nivalor-calc";
  //: The metavariable of --chart and --card.
  const std::string file = S(Tr("Calc", "DATEI"));
  const std::string indent(static_cast<std::size_t>(QString::fromStdString(lead).size()), ' ');
  std::string synopsis = lead;
  for (std::size_t i = 0; i < mix::kInputs.size(); ++i) {
    if (i == 4) synopsis += "\n" + indent;
    synopsis +=
        " [--" + std::string(mix::kInputs[i].option) + " " + Metavar(mix::kInputs[i].unit) + "]";
  }
  synopsis += " [--json]\n";
  synopsis += indent + " [--gas-tolerance X] [--flow-tolerance X]\n";
  synopsis += indent + " [--chart " + file + "] [--card " + file + "]\n";
  return synopsis;
}

// The "WARNUNG" and "HINWEIS" lists of a report, each where it has entries.
std::string ProblemLists(const Catalogue& texts, const std::vector<mix::PlanProblem>& problems,
                         NumberStyle style) {
  std::string text;
  const auto list = [&](mix::Level level, const char* heading) {
    std::string items;
    for (const mix::PlanProblem& problem : problems) {
      if (mix::LevelOf(problem.kind) == level) {
        items += "  - " + texts.ProblemText(problem, style) + "\n";
      }
    }
    if (!items.empty()) text += std::string("\n") + heading + "\n" + items;
  };
  const std::string warnings = S(Tr("Calc", "WARNUNG, diese Planung taugt nicht zum Tauchen:"));
  const std::string notices = S(Tr("Calc", "HINWEIS, diese Planung braucht Aufmerksamkeit:"));
  list(mix::Level::kWarning, warnings.c_str());
  list(mix::Level::kNotice, notices.c_str());
  return text;
}

// The report's body: the inputs, the results, and the corners under their heading.
template <class Id>
std::string RowSections(const std::vector<Row<Id>>& rows) {
  std::string text;
  for (const std::string& line : RowLines(rows, RowSection::kInputs)) text += line + "\n";
  text += "\n";
  for (const std::string& line : RowLines(rows, RowSection::kResults)) text += line + "\n";
  text += "\n";
  text += S(Tr("Calc", "pO2 im Loop:"));
  text += "\n";
  for (const std::string& line : RowLines(rows, RowSection::kCorners)) text += "  " + line + "\n";
  return text;
}

// "  --cylinder X        Flaschenvolumen [l] (Standard 5)", and below it the
// field's range where it has one.
std::string SetupUsageLine(const Catalogue& texts, const mix::SetupFieldDescription& field) {
  const mix::SetupInputs defaults;
  std::string line = "  --" + std::string(field.option) + " X";
  line.resize(22, ' ');
  line += texts.SetupFieldName(field.id);
  if (field.id == mix::SetupField::kIntermediatePressure) {
    line += S(Tr("Calc", " (Standard: nicht geprüft)"));
  } else if (field.id != mix::SetupField::kGas && field.id != mix::SetupField::kFlow) {
    //: A setup field's default value in the help.
    line += S(Tr("Calc", " (Standard %1)")
                  .arg(Q(GivenText(field, mix::GivenOf(field, defaults.*field.member),
                                   NumberStyle{'.'}))));
  }
  line += "\n";
  if (field.range || field.id == mix::SetupField::kBottomTime) {
    //: The values a setup field takes, on the line below its name in the help.
    line += std::string(22, ' ') +
            S(Tr("Calc", "erlaubt: %1").arg(Q(texts.SetupFieldRange(field.id, NumberStyle{'.'})))) +
            "\n";
  }
  return line;
}

}  // namespace

std::string WordedCatalogue::CalcUsage() const {
  std::string usage = UsageSynopsis();
  //: nivalor-calc's help; keep the options as they are.
  usage += S(Tr("Calc",
                "       nivalor-calc (--gas P --flow L | --setup NAME) [Optionen]\n"
                "\n"
                "Berechnet Dosierung und O2-Anteil des Dosiergases für ein aktives SCR mit\n"
                "konstanter Massenstromdosierung, dazu die EAD an der maximalen Tiefe und den\n"
                "pO2 im Loop an den vier Ecken der Planung, mit den Reserven: ab welchem\n"
                "Verbrauch der Loop hypoxisch wird, die MOD des Dosiergases, der Loop bei den\n"
                "ungünstigsten Toleranzen, die praktische Planung (Gas auf 0,1 %, Fluss auf\n"
                "0,1 l/min), die spülsichere Planung und die Gasdichte. Mit --gas und --flow\n"
                "(oder --setup) prüft es stattdessen eine gegebene Ausrüstung: Tiefenbereich\n"
                "des Loops, MOD und, mit --ip, die Düse; dazu den Tauchgang: Nullzeit (ZH-L16C\n"
                "mit Gradientenfaktoren) aus dem Loop im ungünstigsten Fall für Stickstoff,\n"
                "Sauerstoffbelastung und Gasbedarf, über eine oder mehrere Stufen; über der\n"
                "Nullzeit die Stopps des Aufstiegs, und den Bailout-Aufstieg im offenen\n"
                "System vom Ende der tiefsten Stufe an, mit seinen eigenen Stopps.\n"
                "\n"));
  for (const mix::InputDescription& input : mix::kInputs) usage += UsageLine(*this, input);
  usage += S(Tr("Calc",
                "  --json        Ergebnis als JSON-Objekt\n"
                "  --chart DATEI schreibt auch das Diagramm in DATEI (.pdf, .svg oder .png)\n"
                "  --card DATEI  schreibt auch die Planungskarte in DATEI (.pdf, .svg, .png)\n"
                "  --help        diese Hilfe\n"
                "  --version     die Version\n"
                "\n"
                "Toleranzen, unter denen der Loop halten muss (Planung und Ausrüstung):\n"));
  const auto tolerance = [](const mix::SetupFieldDescription& field) {
    return field.id == mix::SetupField::kGasTolerance ||
           field.id == mix::SetupField::kFlowTolerance;
  };
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    if (tolerance(field)) usage += SetupUsageLine(*this, field);
  }
  usage += "\n";
  usage += S(Tr("Calc", "Prüfen einer Ausrüstung:"));
  usage += "\n";
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    if (!tolerance(field)) usage += SetupUsageLine(*this, field);
  }
  //: %1 is the most levels a dive may have.
  usage +=
      S(Tr("Calc",
           "  --gf LOW/HIGH       GF low und GF high in einem (etwa 30/75)\n"
           "  --level T:MIN       eine Stufe des Tauchgangs: Tiefe [m] und Minuten, den Weg\n"
           "                      dorthin eingeschlossen; einmal je Stufe, in ihrer Folge\n"
           "                      (höchstens %1). Ohne Stufen: eine Stufe in --t-max für --time.\n"
           "  --deco              die Dekompression ist geplant: ein Tauchgang über der\n"
           "                      Nullzeit wird mit seinen Stopps getaucht (ein Hinweis\n"
           "                      statt der Warnung)\n"
           "  --surface MIN       beendet einen Tauchgang des Tages und beginnt die\n"
           "                      Oberflächenpause (Luft) vor dem nächsten: die --level\n"
           "                      davor sind die eines früheren Tauchgangs, dessen Gewebe,\n"
           "                      CNS und OTU der geprüfte erbt\n"
           "  --days N            Tage in Folge, für die Tagesdosis der OTU nach REPEX\n"
           "                      (Standard 1: 850 OTU)\n"
           "  --altitude M        Höhe des Tauchplatzes [m]: sein Luftdruck nach der\n"
           "                      Normatmosphäre\n"
           "  --surface-pressure BAR\n"
           "                      der Luftdruck an der Oberfläche selbst\n"
           "  --water salt|fresh  Salz- oder Süßwasser; ohne diese drei Optionen gilt 1 bar\n"
           "                      an der Oberfläche und 10 m Wasser je bar\n"
           "  --arrived MIN       erst MIN Minuten vor dem ersten Tauchgang von Meereshöhe\n"
           "                      am Tauchplatz angekommen (sonst: dort gesättigt)\n"
           "  --profile DATEI     schreibt auch das Tauchprofil in DATEI (.pdf, .svg oder\n"
           "                      .png): Tiefe über der Laufzeit, mit den Stopps und dem\n"
           "                      Bailout\n"
           "  --setup NAME        eine gespeicherte Ausrüstung (Dosiergas, Dosierfluss,\n"
           "                      Flasche, Füll- und Reservedruck; einzeln angegebene\n"
           "                      Optionen gehen vor)\n"
           "\n"
           "Zahlen dürfen \".\" oder \",\" als Dezimalzeichen haben. Die Ergebnistexte\n"
           "folgen dem Dezimalzeichen der Sprachumgebung (LC_ALL, LC_NUMERIC, LANG).\n"
           "Exit-Status: 0 Erfolg (auch mit Hinweisen), 2 ungültige Eingabe oder\n"
           "Rechenfehler, 3 die Planung hat Warnungen (keine Lösung, unmögliches Gas,\n"
           "kein stabiler Zustand, Grenzen der Physiologie überschritten, auch bei den\n"
           "Toleranzen, Dosiergas unterhalb seiner MOD, Gasdichte, Düse, Dekompression,\n"
           "Gasbedarf, ...).\n"
           "Nur eine Planungshilfe: kein Ersatz für Ausbildung und die Grenzen des\n"
           "Geräteherstellers.\n")
            .arg(mix::kMostDiveLevels));
  return usage;
}

std::string WordedCatalogue::CalcReport(const mix::PlanResult& plan, NumberStyle style) const {
  return RowSections(PlanRowsOf(plan, style)) + ProblemLists(*this, plan.problems, style);
}

std::string WordedCatalogue::CheckReport(const mix::SetupInputs& setup,
                                         const mix::SetupResult& result, NumberStyle style) const {
  // Each table as a titled list of rows, a row's cells after their headings.
  // Appended piece by piece: "\n" + a temporary string trips GCC 12's -Wrestrict at -O3.
  std::string tables;
  const auto table = [&tables](const std::string& title, const std::vector<std::string>& headings,
                               std::size_t rows, const auto& cells_of) {
    if (rows == 0) return;
    tables += "\n";
    tables += title;
    tables += ":\n";
    for (std::size_t row = 0; row < rows; ++row) {
      const std::vector<std::string> cells = cells_of(row);
      tables += "  " + headings[0] + " " + cells[0] + ":";
      for (std::size_t i = 1; i < cells.size(); ++i) {
        tables += std::string(i == 1 ? " " : "; ") + headings[i] + " " + cells[i];
      }
      tables += "\n";
    }
  };
  const mix::DiveResult& dive = result.dive;
  table(SetupWindowText(SetupText::kLevelsGroup), LevelHeadings(), dive.levels.size(),
        [&](std::size_t row) { return LevelCells(dive, row, style); });
  table(S(Tr("Calc", "Stopps im Loop")), StopHeadings(), dive.deco.stops.size(),
        [&](std::size_t row) { return StopCells(dive, row, style); });
  //: %1 is the depth the diver bails out at.
  table(S(Tr("Calc", "Bailout-Aufstieg im offenen System ab %1 m")
              .arg(Q(mix::FormatFixed(dive.bailout.from_depth, 1, style)))),
        BailoutStopHeadings(), dive.bailout.ascent.stops.size(),
        [&](std::size_t row) { return BailoutStopCells(dive, row, style); });
  // A day of several dives: each of them, and the day's totals.
  const std::size_t dives = mix::DivesOfDay(result);
  table(DayTableHeading(), DayHeadings(), dives > 1 ? dives : 0,
        [&](std::size_t row) { return DayCells(setup, result, row, style); });
  if (dives > 1) {
    tables += "  ";
    tables += DayTotals(result.day, style);
    tables += "\n";
  }
  // Where the day is dived, where that is not the planner's convention, heads the report.
  std::string conditions;
  if (!setup.where.Nominal()) conditions = ConditionsLine(setup.where, style) + "\n\n";
  return conditions + RowSections(SetupRowsOf(setup, result, style)) + tables +
         ProblemLists(*this, result.problems, style);
}

std::string WordedCatalogue::UnknownSetup(const std::string& name) const {
  return S(Tr("Calc", "keine gespeicherte Ausrüstung namens '%1'").arg(Q(name)));
}

std::string WordedCatalogue::SetupOptionWithoutSetup(const std::string& option) const {
  return S(Tr("Calc",
              "Option %1 gilt nur für die Prüfung einer Ausrüstung (mit --gas und --flow, oder "
              "--setup)")
               .arg(Q(option)));
}

std::string WordedCatalogue::MissingSetupOption(const std::string& option) const {
  return S(Tr("Calc", "Option %1 fehlt: Eine Ausrüstung braucht Dosiergas und Dosierfluss")
               .arg(Q(option)));
}

std::string WordedCatalogue::UnknownOption(const std::string& argument) const {
  return S(Tr("Calc", "unbekannte Option '%1'").arg(Q(argument)));
}

std::string WordedCatalogue::UnexpectedArgument(const std::string& argument) const {
  return S(Tr("Calc", "unerwartetes Argument '%1'").arg(Q(argument)));
}

std::string WordedCatalogue::MissingValue(const std::string& option) const {
  return S(Tr("Calc", "Option %1: Wert fehlt").arg(Q(option)));
}

std::string WordedCatalogue::BadOptionValue(const std::string& option,
                                            const std::string& reason) const {
  //: %1 is the option, %2 what is wrong with its value.
  return S(Tr("Calc", "Option %1: %2").arg(Q(option), Q(reason)));
}

std::string WordedCatalogue::BeyondNumberRange(const std::string& text) const {
  return S(Tr("Calc", "'%1' liegt außerhalb des Zahlenbereichs").arg(Q(text)));
}

std::string WordedCatalogue::CalculationFailed(const std::string& reason) const {
  return S(Tr("Calc", "Berechnung: %1").arg(Q(reason)));
}

std::string WordedCatalogue::OutputLost(const files::FileError& error) const {
  const bool reason_known = error.fault != files::FileFault::kOther || error.error_number != 0;
  return WriteFailed(reason_known ? FileFaultText(error) : std::string());
}

std::string WordedCatalogue::WriteFailed(const std::string& system_reason) const {
  if (system_reason.empty()) return S(Tr("Calc", "Schreibfehler bei der Ausgabe"));
  return S(Tr("Calc", "Schreibfehler bei der Ausgabe: %1").arg(Q(system_reason)));
}

}  // namespace nivalor::texts::wording
