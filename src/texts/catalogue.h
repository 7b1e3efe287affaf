// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "files/file_fault.h"
#include "mix/inputs.h"
#include "mix/loop_po2.h"
#include "mix/mix_model.h"
#include "mix/number_text.h"
#include "mix/plan.h"
#include "mix/plan_check.h"
#include "mix/saved_setups.h"
#include "mix/setup_check.h"
#include "mix/setup_rows.h"
#include "texts/rows.h"

namespace nivalor::texts {

// The fixed texts of the main window, each written once at the start.
enum class Caption {
  kTitle,          // the heading, Label1
  kSubtitle,       // the line below it, Label2
  kProject,        // Label22
  kDisclaimer,     // Label23
  kDosingFlow,     // the caption of the dosing flow, Label9
  kDosingGas,      // the caption of the dosing gas's O2 content, Label10
  kEadLead,        // the start of the EAD line, Label17
  kStartwerte,     // the reset button
  kBeenden,        // the quit button
  kErrorBoxTitle,  // the title of the error box
};

// Which of an input's controls a screen reader describes.
enum class InputPart { kSlider, kLowerBound, kUpperBound };

// The two result fields.
enum class Result { kDosingFlow, kDosingGas };

// The two EAD results.
enum class Ead { kMin, kMax };

// When the EAD line is written: its unit texts differ between the start and a
// reset ("m  min   " against "m min   ").
enum class EadLine { kAtStart, kAfterReset };

// The rows of a plan (texts/rows.h): its inputs in the order of mix::InputId,
// its results, and the loop pO2 at the corners in the order of mix::PlanCorners.
enum class PlanRow {
  kTMin,
  kTMax,
  kVo2Min,
  kVo2Max,
  kPo2Min,
  kPo2Max,
  kGasTolerance,  // the tolerances the plan is checked under
  kFlowTolerance,
  kDosingFlow,       // Edit13
  kDosingGas,        // Edit14
  kEadMin,           // Label18
  kEadMax,           // Label20
  kPracticalPlan,    // the gas and flow to mix and set, which hold under the tolerances
  kSurfacePo2,       // the loop pO2 at 0 m at both consumptions
  kHypoxicFrom,      // the consumption from which the loop at the surface is hypoxic
  kAnoxicFrom,       // the consumption from which it holds no oxygen
  kDosingGasMod,     // the dosing gas's MOD at the tolerated maximum
  kFlushSafe,        // the flow and gas with a lowest consumption of 0
  kToleranceWindow,  // where the loop holds at the worst tolerances
  kLoopDensity,      // the loop gas's density at the deepest point
  kCornerShallowLeast,
  kCornerShallowMost,
  kCornerDeepLeast,
  kCornerDeepMost,
  kToleranceShallowLeast,  // the corners under the worst tolerances
  kToleranceShallowMost,
  kToleranceDeepLeast,
  kToleranceDeepMost,
};
using PlanRows = std::vector<Row<PlanRow>>;
inline constexpr std::size_t kPlanRows = static_cast<std::size_t>(PlanRow::kToleranceDeepMost) + 1;

// The rows of a checked setup (mix::SetupRow, which the problem kinds mark).
using mix::SetupRow;
using SetupRows = std::vector<Row<SetupRow>>;
inline constexpr std::size_t kSetupRows =
    static_cast<std::size_t>(SetupRow::kToleranceDeepMost) + 1;

// The row of an input, of a setup field and of a corner, by their order.
constexpr PlanRow PlanInputRow(mix::InputId input) { return static_cast<PlanRow>(input); }
constexpr PlanRow PlanCornerRow(std::size_t corner) {
  return static_cast<PlanRow>(static_cast<std::size_t>(PlanRow::kCornerShallowLeast) + corner);
}
constexpr SetupRow SetupFieldRow(mix::SetupField field) { return static_cast<SetupRow>(field); }
constexpr SetupRow SetupInputRow(mix::InputId input) {
  return static_cast<SetupRow>(static_cast<std::size_t>(SetupRow::kTMin) +
                               static_cast<std::size_t>(input));
}
constexpr SetupRow SetupCornerRow(std::size_t corner) {
  return static_cast<SetupRow>(static_cast<std::size_t>(SetupRow::kCornerShallowLeast) + corner);
}
constexpr PlanRow PlanToleranceRow(std::size_t corner) {
  return static_cast<PlanRow>(static_cast<std::size_t>(PlanRow::kToleranceShallowLeast) + corner);
}
constexpr SetupRow SetupToleranceRow(std::size_t corner) {
  return static_cast<SetupRow>(static_cast<std::size_t>(SetupRow::kToleranceShallowLeast) + corner);
}
static_assert(PlanInputRow(mix::InputId::kPo2Max) == PlanRow::kPo2Max &&
                  static_cast<std::size_t>(PlanRow::kPo2Max) + 1 == mix::kInputs.size(),
              "a plan row for each input, in the inputs' order");
static_assert(static_cast<std::size_t>(SetupRow::kTMin) == mix::kSetupFields.size(),
              "a setup row for each setup field, in the fields' order, before the inputs");
static_assert(SetupInputRow(mix::InputId::kPo2Max) == SetupRow::kPo2Max,
              "a setup row for each input, in the inputs' order");
static_assert(PlanCornerRow(3) == PlanRow::kCornerDeepMost &&
                  SetupCornerRow(3) == SetupRow::kCornerDeepMost &&
                  PlanToleranceRow(3) == PlanRow::kToleranceDeepMost &&
                  SetupToleranceRow(3) == SetupRow::kToleranceDeepMost,
              "a row for each of the four corners, as set and under the tolerances");

// The fixed texts of the setup-check window.
enum class SetupText {
  kWindowTitle,
  kSetupGroup,  // the dosing setup and the supply
  kDiveGroup,   // depths, consumption, limits, time
  kResultsGroup,
  kProblemsGroup,
  kSavedGroup,  // the user's own setups
  kNoneSaved,   // the list when it is empty
  kNoneChosen,  // the list when it holds setups but none is chosen
  kSave,
  kRename,
  kDelete,
  kNamePrompt,      // asks for the name to save under
  kNewNamePrompt,   // asks for the new name
  kNameTaken,       // renaming onto a name that is in use
  kNoProblems,      // the problems list when the setup holds without a notice
  kPlanValuesNote,  // where the gas and flow come from, and what the tolerances are for
  kNotChecked,      // an intermediate pressure of 0: the nozzle is not checked
  kLevelsGroup,     // the dive's levels
  kAddLevel,
  kRemoveLevel,
  kNoLevels,     // what the level table's empty state means
  kDecoPlanned,  // the check box: the dive's stops are planned
  kWarningLead,  // starts a warning in the problems list
  kNoticeLead,   // starts a notice in the problems list
  kDayGroup,     // the day's earlier dives, the days in a row, the site
  kAddDive,
  kRemoveDive,
  kNoEarlierDives,  // what the table of earlier dives' empty state means
  kDiveDepth,       // the columns of an earlier dive: its depth, minutes, the interval after it
  kDiveMinutes,
  kIntervalAfter,
  kDaysInARow,
  kAltitude,      // the site's altitude
  kAltitudeNone,  // no altitude: 1 bar at the surface, as in the main window
  kWater,
  kWaterNominal,  // 10 m per bar, as in the main window
  kWaterSalt,
  kWaterFresh,
  kLimitsGroup,        // the tolerated pO2, the tolerances, the gradient factors
  kKeyFigures,         // the results a diver reads first
  kGoToField,          // what a click or Enter on a warning or notice does
  kNotCheckedVerdict,  // the verdict while a field holds an impossible value
  kUndo,
  kRedo,
};

// The items of the main window's context menu.
enum class MenuText {
  kSetupCheck,
  kChart,
  kProblems,
  kPrint,
  kPrintPreview,
  kSaveCard,
  kManual,
  kAbout
};

// The words of the manual window's find bar.
enum class ManualText {
  kFind,            // the find field's caption
  kWrappedToStart,  // the search reached the page's end and went on from its start
  kWrappedToEnd,    // searching back, it reached the start and went on from the end
};

// The window of the plan's warnings and notices.
enum class ProblemsText {
  kTitle,
  kNone,  // the plan has neither
};

// The fixed words of the chart and the plan card.
enum class ChartText {
  kWindowTitle,      // the chart window's title
  kDepthAxis,        // the x axis
  kPo2Axis,          // the y axis
  kDosingGasLine,    // the dosing gas breathed straight
  kHypoxicRegion,    // below the floor
  kHyperoxicRegion,  // above the ceiling
  kPlanCardTitle,
  kSetupCardTitle,
  kInputsHeading,
  kResultsHeading,
  kCornersHeading,
  kWarningsHeading,
  kNoticesHeading,
  kSafetyNote,       // the README's safety note, for the card
  kCardFileFilter,   // the file dialog's filter for the card
  kDatePattern,      // how the card writes its date, in QDate's pattern letters
  kUnknownFileKind,  // a file name whose ending names no format
  kAnalysedBlank,    // the card's field for the O2 % the diver analysed
  kMeasuredBlank,    // for the flow the diver measured
  kSignedBlank,      // for the date and a signature
  kDoNotDive,        // the band over a card whose key figures have warnings
  kMindTheNotices,   // the band over a card whose key figures have notices only
  kUnlabelled,       // the chart's note for the words that found no room in the plot
  kNotesLeftOut,     // the chart's note for the notes that found no room under it
  // Over what the unrounded flow and gas would break, on a card whose key
  // figures are the practical plan.
  kExactSolutionHeading,
  kRuntimeAxis,     // the dive profile's x axis
  kLoopProfile,     // the dive on the loop, with its stops
  kBailoutProfile,  // the bailout ascent on open circuit from the worst moment
  kGasSwitch,       // where the bailout switches to its deco gas
  // Before a stop named in the profile's note where its label found no room:
  // one of the loop's, or one of the bailout's.
  kLoopStopNamed,
  kBailoutStopNamed,
};

// Every word a user reads, composed from what the calculation reports. One
// catalogue per language; the windows and nivalor-calc take theirs and write
// numbers in the style they pass.
class Catalogue {
 public:
  virtual ~Catalogue() = default;

  virtual std::string CaptionText(Caption caption) const = 0;
  // An input's name as its caption reads, without the colon: "min. Einsatztiefe [m]".
  virtual std::string InputName(mix::InputId input) const = 0;
  // Its caption above the slider in the main window: the name and a colon
  // ("min. Einsatztiefe [m]:"), in a translation shorter where the name does not
  // fit the room of the German caption.
  virtual std::string InputCaption(mix::InputId input) const = 0;
  virtual std::string AccessibleName(mix::InputId input, InputPart part) const = 0;
  virtual std::string AccessibleDescription(mix::InputId input, InputPart part) const = 0;
  virtual std::string AccessibleName(Result result) const = 0;
  virtual std::string AccessibleDescription(Result result) const = 0;
  // The unit texts after the lowest and the highest EAD.
  virtual std::array<std::string, 2> EadUnits(EadLine line) const = 0;

  // A problem of the plan, or a notice about it, in one to three sentences.
  virtual std::string ProblemText(const mix::PlanProblem& problem,
                                  mix::NumberStyle style) const = 0;
  // What an EAD result is: at which depth and consumption.
  virtual std::string EadExplanation(Ead ead, const mix::TMixModel& model,
                                     mix::NumberStyle style) const = 0;
  // A result field the user typed into: its text is no calculated result.
  virtual std::string HandTypedResult() const = 0;
  // One row of a recalculated plan; PlanRowsOf gives all of them.
  virtual Row<PlanRow> PlanRowOf(PlanRow id, const mix::PlanResult& plan,
                                 mix::NumberStyle style) const = 0;
  // Every row of a recalculated plan, in the order of PlanRow, which the reports follow.
  PlanRows PlanRowsOf(const mix::PlanResult& plan, mix::NumberStyle style) const;
  // The message for a failure that reaches the user.
  virtual std::string ErrorMessage(const std::exception& error) const = 0;
  // The one line the window program prints when no display can be reached.
  virtual std::string NoGraphicalSession() const = 0;
  // The window program's usage (nivalor --help).
  virtual std::string WindowUsage() const = 0;

  // The main window's context menu: each item as the menu shows it, with "&"
  // before its accelerator ("&Handbuch"), and its words without the mark, for the
  // title of what it opens ("Handbuch").
  virtual std::string MarkedMenuItem(MenuText item) const = 0;
  std::string MenuItem(MenuText item) const;
  virtual std::string ProblemsWindowText(ProblemsText text) const = 0;
  // The manual window's find bar, and a term the manual does not hold
  // ("„Flasche“ steht nicht im Handbuch.").
  virtual std::string ManualWindowText(ManualText text) const = 0;
  virtual std::string NotInManual(const std::string& term) const = 0;
  // "Über Nivalor": the version, the licence and the safety note.
  virtual std::string AboutText(const std::string& version) const = 0;
  // The reason a field shows its cue, named by the field: "Zum Feld „Dosierung“: …".
  virtual std::string FieldReason(const std::string& field, const std::string& reason) const = 0;

  // The setup check.
  virtual std::string SetupFieldName(mix::SetupField field) const = 0;
  virtual std::string ImpossibleSetupField(mix::SetupField field) const = 0;
  // A field mix::FirstRefusedField names: for a field with a range, its value,
  // the range and, where a unit is likely mixed up, what the value means in
  // that unit; ImpossibleSetupField for the others.
  virtual std::string RefusedSetupField(mix::SetupField field, const mix::SetupInputs& setup,
                                        mix::NumberStyle style) const = 0;
  // The range of a field that has one, for the help: "7 bis 20", "0 oder 0,1
  // bis 10"; for the bottom time its least, the descent.
  virtual std::string SetupFieldRange(mix::SetupField field, mix::NumberStyle style) const = 0;
  // One row of a checked setup; SetupRowsOf gives all of them.
  virtual Row<SetupRow> SetupRowOf(SetupRow id, const mix::SetupInputs& setup,
                                   const mix::SetupResult& result,
                                   mix::NumberStyle style) const = 0;
  // Every row of a checked setup, in the order of SetupRow, which the reports follow.
  SetupRows SetupRowsOf(const mix::SetupInputs& setup, const mix::SetupResult& result,
                        mix::NumberStyle style) const;
  virtual std::string SetupWindowText(SetupText text) const = 0;
  // What a field's 0 stands for, where it stands for "not known" or "none"
  // ("nicht geprüft", "das Dosiergas"); empty where 0 is a value like any other.
  virtual std::string NoneText(mix::SetupField field) const = 0;
  virtual std::string DeletePrompt(const std::string& name) const = 0;
  // The verdict's headline over `warnings` warnings and `notices` notices.
  virtual std::string VerdictHeadline(std::size_t warnings, std::size_t notices) const = 0;
  // A warning or notice with the field it concerns (its caption).
  virtual std::string WithConcernedField(const std::string& problem,
                                         const std::string& field) const = 0;
  // What is wrong with the file of saved setups `file`, or with a change of it; `error`
  // is the system's reason where there is one.
  virtual std::string StoreProblemText(mix::StoreProblem problem, const std::string& file,
                                       const std::optional<files::FileError>& error) const = 0;
  // The entries of `file` that are no usable setup: kept in the file as they are.
  virtual std::string SkippedSetupsText(const std::vector<mix::SkippedSetup>& skipped,
                                        const std::string& file) const = 0;
  // A damaged or foreign file moved aside before the list was written.
  virtual std::string MovedAsideText(const std::string& file, const std::string& backup) const = 0;
  // A saved setup that cannot be used, asked for by name.
  virtual std::string SkippedSetupNamed(const mix::SkippedSetup& skipped) const = 0;
  // A saved setup asked for by name whose value `reason` refuses.
  virtual std::string UnusableSavedSetup(const std::string& name,
                                         const std::string& reason) const = 0;
  // A saved value that the window's field for it cannot hold: the setup is not taken.
  virtual std::string OutsideTheField(const std::string& name, mix::SetupField field, double value,
                                      double low, double high, mix::NumberStyle style) const = 0;

  // The ascent's stops as a table: on the loop, and on open circuit for the bailout.
  virtual std::vector<std::string> StopHeadings() const = 0;
  virtual std::vector<std::string> StopCells(const mix::DiveResult& dive, std::size_t stop,
                                             mix::NumberStyle style) const = 0;
  virtual std::vector<std::string> BailoutStopHeadings() const = 0;
  virtual std::vector<std::string> BailoutStopCells(const mix::DiveResult& dive, std::size_t stop,
                                                    mix::NumberStyle style) const = 0;
  // The dive's levels: the table's headings, and each level's cells in their
  // order (its number, depth and minutes as given, then its results).
  virtual std::vector<std::string> LevelHeadings() const = 0;
  virtual std::vector<std::string> LevelCells(const mix::DiveResult& dive, std::size_t level,
                                              mix::NumberStyle style) const = 0;
  // A loop stop as a row under the levels, in the levels' columns: its name,
  // depth, minutes, loop pO2, the runtime on leaving it where a level has its
  // no-stop limit, CNS, OTU and gas.
  virtual std::vector<std::string> StopLevelCells(const mix::DiveResult& dive, std::size_t stop,
                                                  mix::NumberStyle style) const = 0;
  // A level that makes the list no dive; `level` is the one it names.
  virtual std::string BadLevelText(const mix::BadLevel& bad, const mix::DiveLevel& level,
                                   mix::NumberStyle style) const = 0;
  // The one level of a dive without levels that makes it no dive: the bottom
  // time at the maximum depth.
  virtual std::string BadBottomTimeText(const mix::BadLevel& bad, const mix::DiveLevel& level,
                                        mix::NumberStyle style) const = 0;
  // The day's dives as a table: each dive's number, the surface interval before
  // it, its runtime, its stops' minutes, its own CNS and OTU; the checked dive
  // last. And the day's totals in a line.
  virtual std::string DayTableHeading() const = 0;
  virtual std::vector<std::string> DayHeadings() const = 0;
  virtual std::vector<std::string> DayCells(const mix::SetupInputs& setup,
                                            const mix::SetupResult& result, std::size_t dive,
                                            mix::NumberStyle style) const = 0;
  virtual std::string DayTotals(const mix::DayResult& day, mix::NumberStyle style) const = 0;
  // What makes the day's earlier dives no day; a dive without levels before --surface;
  // a --days value that is no whole number of days in the REPEX table.
  virtual std::string BadDayText(const mix::BadDay& bad, const std::vector<mix::EarlierDive>& dives,
                                 mix::NumberStyle style) const = 0;
  virtual std::string DaysOutside(const std::string& text) const = 0;
  // Where a setup is dived, as the reports head it: "Bedingungen: 0,805 bar an der
  // Oberfläche (1900 m Höhe), Süßwasser (10,20 m je bar)". What makes an --altitude,
  // a --surface-pressure or a --water value none; both of the first two given.
  virtual std::string ConditionsLine(const mix::Surroundings& where,
                                     mix::NumberStyle style) const = 0;
  virtual std::string AltitudeOutside(const std::string& text) const = 0;
  virtual std::string SurfacePressureOutside(const std::string& text,
                                             mix::NumberStyle style) const = 0;
  virtual std::string WaterUnknown(const std::string& text) const = 0;
  virtual std::string AltitudeAndSurfacePressure() const = 0;
  // An --arrived value that is no time at the site; --arrived without a site.
  virtual std::string ArrivedOutside(const std::string& text) const = 0;
  virtual std::string ArrivedWithoutSite() const = 0;
  // A --level value that is no "DEPTH:MINUTES", a --gf value that is no "LOW/HIGH".
  virtual std::string NotALevel(const std::string& text) const = 0;
  // A depth deeper than any dive, as the reason a depth is refused.
  virtual std::string DeeperThanAnyDive(mix::NumberStyle style) const = 0;
  virtual std::string NotAGfPair(const std::string& text) const = 0;

  // The chart and the plan card.
  virtual std::string ChartWord(ChartText text) const = 0;
  virtual std::string LoopLine(double vo2, mix::NumberStyle style) const = 0;
  virtual std::string ToleratedBand(double low, double high, mix::NumberStyle style) const = 0;
  virtual std::string FloorLine(double floor, mix::NumberStyle style) const = 0;
  virtual std::string CeilingLine(double ceiling, mix::NumberStyle style) const = 0;
  virtual std::string PlannedDepths(double shallowest, double deepest,
                                    mix::NumberStyle style) const = 0;
  // A pO2 at a depth: where a line leaves the plot, a corner whose label found no
  // room ("3,45 bar bei 46 m").
  virtual std::string PressureAtDepth(double po2, double depth, mix::NumberStyle style) const = 0;
  // Over a chart whose plan has `warnings` warnings.
  virtual std::string ChartHeadline(std::size_t warnings) const = 0;
  // The practical plan's gas and flow as a card's key figures, each its caption
  // and value: "Mischen", "31,0 % O2"; "Einstellen", "16,9 l/min". For a plan
  // that has one.
  virtual std::array<std::pair<std::string, std::string>, 2> PracticalFigures(
      const mix::PracticalPlan& practical, mix::NumberStyle style) const = 0;
  // A card's title: the program and the dosing its key figures name,
  // "Nivalor – 31,0 % O2, 16,9 l/min".
  virtual std::string CardTitle(const mix::Dosing& dosing, mix::NumberStyle style) const = 0;
  // Under a card's band: how many warnings, or notices, its key figures have.
  virtual std::string CardWarningCount(std::size_t warnings) const = 0;
  virtual std::string CardNoticeCount(std::size_t notices) const = 0;
  // On every page of a card: "Seite 2 von 3".
  virtual std::string CardPage(std::size_t page, std::size_t pages,
                               mix::NumberStyle style) const = 0;
  // "erstellt am 15.12.2026 mit Nivalor 0.1.0"
  virtual std::string CardMade(const std::string& date, const std::string& version) const = 0;
  virtual std::string FileNotWritten(const std::string& file, const std::string& reason) const = 0;
  // Why a file could not be read or written, as a reason for FileNotWritten and the like.
  virtual std::string FileFaultText(const files::FileError& error) const = 0;
  // The card could not be drawn or sent to the printer.
  virtual std::string PrintFailed() const = 0;
  // Two outputs of one run that name the same file.
  virtual std::string SameFileTwice(const std::string& file) const = 0;

  // nivalor-calc.
  virtual std::string CalcUsage() const = 0;
  // The text report: inputs, results, corners, and the warnings and notices.
  virtual std::string CalcReport(const mix::PlanResult& plan, mix::NumberStyle style) const = 0;
  // The report of a checked setup: its inputs, its results, and the warnings and notices.
  virtual std::string CheckReport(const mix::SetupInputs& setup, const mix::SetupResult& result,
                                  mix::NumberStyle style) const = 0;
  virtual std::string UnknownSetup(const std::string& name) const = 0;
  // A setup's option given without a setup to check (no --gas, --flow or --setup).
  virtual std::string SetupOptionWithoutSetup(const std::string& option) const = 0;
  // A setup to check that lacks its gas or its flow.
  virtual std::string MissingSetupOption(const std::string& option) const = 0;
  virtual std::string UnknownOption(const std::string& argument) const = 0;
  virtual std::string UnexpectedArgument(const std::string& argument) const = 0;
  virtual std::string MissingValue(const std::string& option) const = 0;
  virtual std::string BadOptionValue(const std::string& option,
                                     const std::string& reason) const = 0;
  virtual std::string BeyondNumberRange(const std::string& text) const = 0;
  virtual std::string CalculationFailed(const std::string& reason) const = 0;
  virtual std::string WriteFailed(const std::string& system_reason) const = 0;
  // WriteFailed with the reason `error` gives, where the system gave one.
  virtual std::string OutputLost(const files::FileError& error) const = 0;
};

// The dive's levels as the JSON report lists them ("dive.levels"), each an object
// of depth_m, minutes, loop_o2_percent_worst, ndl_min (on arrival; null where
// there is no limit), cns_percent, otu and gas_l.
std::vector<JsonNumbers> LevelJson(const mix::DiveResult& dive);
// The loop's stops ("dive.deco.stops"): depth_m, minutes, runtime_min (on leaving),
// loop_po2_min and loop_po2_max (at the tolerances), loop_po2_nominal_min and
// loop_po2_nominal_max (gas and flow as set), gas_l; the bailout's stops
// ("dive.bailout.stops"): depth_m, minutes, runtime_min, gas (its O2 in percent);
// the bailout's gases ("dive.bailout.gas"): o2_percent, needed_l, available_l (null
// where it comes from the unit's cylinder, whose gas the dive counts).
std::vector<JsonNumbers> StopJson(const mix::DiveResult& dive);
std::vector<JsonNumbers> BailoutStopJson(const mix::DiveResult& dive);
std::vector<JsonNumbers> BailoutGasJson(const mix::DiveResult& dive);

// A control's text as it reads: without the "&" that marks its accelerator
// letter, a doubled "&&" as one "&".
std::string WithoutAccelerator(const std::string& text);

// The program's texts in the language the application has chosen: German
// templates, translated through Qt's translators where another language is in use.
const Catalogue& Texts();

}  // namespace nivalor::texts
