// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "texts/catalogue.h"

namespace nivalor::texts::wording {

// The catalogue: German templates, each passed through Qt's translation (so it
// speaks whatever language the application loaded). Its texts are defined by topic: the main
// window's in window_texts.cpp, the plan check's and errors in problem_texts.cpp, nivalor-calc's in
// calc_texts.cpp, the setup check's in setup_texts.cpp.
class WordedCatalogue final : public Catalogue {
 public:
  std::string CaptionText(Caption caption) const override;
  std::string InputName(mix::InputId input) const override;
  std::string InputCaption(mix::InputId input) const override;
  std::string AccessibleName(mix::InputId input, InputPart part) const override;
  std::string AccessibleDescription(mix::InputId input, InputPart part) const override;
  std::string AccessibleName(Result result) const override;
  std::string AccessibleDescription(Result result) const override;
  std::array<std::string, 2> EadUnits(EadLine line) const override;
  std::string ProblemText(const mix::PlanProblem& problem, mix::NumberStyle style) const override;
  std::string EadExplanation(Ead ead, const mix::TMixModel& m,
                             mix::NumberStyle style) const override;
  std::string HandTypedResult() const override;
  Row<PlanRow> PlanRowOf(PlanRow id, const mix::PlanResult& plan,
                         mix::NumberStyle style) const override;
  std::string ErrorMessage(const std::exception& error) const override;
  std::string NoGraphicalSession() const override;
  std::string WindowUsage() const override;
  std::string MarkedMenuItem(MenuText item) const override;
  std::string ProblemsWindowText(ProblemsText text) const override;
  std::string ManualWindowText(ManualText text) const override;
  std::string NotInManual(const std::string& term) const override;
  std::string AboutText(const std::string& version) const override;
  std::string FieldReason(const std::string& field, const std::string& reason) const override;
  std::string SetupFieldName(mix::SetupField field) const override;
  std::string ImpossibleSetupField(mix::SetupField field) const override;
  std::string RefusedSetupField(mix::SetupField field, const mix::SetupInputs& setup,
                                mix::NumberStyle style) const override;
  std::string SetupFieldRange(mix::SetupField field, mix::NumberStyle style) const override;
  Row<SetupRow> SetupRowOf(SetupRow id, const mix::SetupInputs& setup,
                           const mix::SetupResult& result, mix::NumberStyle style) const override;
  std::string SetupWindowText(SetupText text) const override;
  std::string NoneText(mix::SetupField field) const override;
  std::vector<std::string> StopHeadings() const override;
  std::vector<std::string> StopCells(const mix::DiveResult& dive, std::size_t stop,
                                     mix::NumberStyle style) const override;
  std::vector<std::string> BailoutStopHeadings() const override;
  std::vector<std::string> BailoutStopCells(const mix::DiveResult& dive, std::size_t stop,
                                            mix::NumberStyle style) const override;
  std::vector<std::string> LevelHeadings() const override;
  std::vector<std::string> LevelCells(const mix::DiveResult& dive, std::size_t level,
                                      mix::NumberStyle style) const override;
  std::vector<std::string> StopLevelCells(const mix::DiveResult& dive, std::size_t stop,
                                          mix::NumberStyle style) const override;
  std::string BadLevelText(const mix::BadLevel& bad, const mix::DiveLevel& level,
                           mix::NumberStyle style) const override;
  std::string BadBottomTimeText(const mix::BadLevel& bad, const mix::DiveLevel& level,
                                mix::NumberStyle style) const override;
  std::string DayTableHeading() const override;
  std::vector<std::string> DayHeadings() const override;
  std::vector<std::string> DayCells(const mix::SetupInputs& setup, const mix::SetupResult& result,
                                    std::size_t dive, mix::NumberStyle style) const override;
  std::string DayTotals(const mix::DayResult& day, mix::NumberStyle style) const override;
  std::string BadDayText(const mix::BadDay& bad, const std::vector<mix::EarlierDive>& dives,
                         mix::NumberStyle style) const override;
  std::string DaysOutside(const std::string& text) const override;
  std::string ConditionsLine(const mix::Surroundings& where, mix::NumberStyle style) const override;
  std::string AltitudeOutside(const std::string& text) const override;
  std::string SurfacePressureOutside(const std::string& text,
                                     mix::NumberStyle style) const override;
  std::string WaterUnknown(const std::string& text) const override;
  std::string AltitudeAndSurfacePressure() const override;
  std::string ArrivedOutside(const std::string& text) const override;
  std::string ArrivedWithoutSite() const override;
  std::string NotALevel(const std::string& text) const override;
  std::string DeeperThanAnyDive(mix::NumberStyle style) const override;
  std::string NotAGfPair(const std::string& text) const override;
  std::string DeletePrompt(const std::string& name) const override;
  std::string VerdictHeadline(std::size_t warnings, std::size_t notices) const override;
  std::string WithConcernedField(const std::string& problem,
                                 const std::string& field) const override;
  std::string StoreProblemText(mix::StoreProblem problem, const std::string& file,
                               const std::optional<files::FileError>& error) const override;
  std::string SkippedSetupsText(const std::vector<mix::SkippedSetup>& skipped,
                                const std::string& file) const override;
  std::string MovedAsideText(const std::string& file, const std::string& backup) const override;
  std::string SkippedSetupNamed(const mix::SkippedSetup& skipped) const override;
  std::string UnusableSavedSetup(const std::string& name, const std::string& reason) const override;
  std::string OutsideTheField(const std::string& name, mix::SetupField field, double value,
                              double low, double high, mix::NumberStyle style) const override;
  std::string ChartWord(ChartText text) const override;
  std::string LoopLine(double vo2, mix::NumberStyle style) const override;
  std::string ToleratedBand(double low, double high, mix::NumberStyle style) const override;
  std::string FloorLine(double floor, mix::NumberStyle style) const override;
  std::string PressureAtDepth(double po2, double depth, mix::NumberStyle style) const override;
  std::string ChartHeadline(std::size_t warnings) const override;
  std::string CeilingLine(double ceiling, mix::NumberStyle style) const override;
  std::string PlannedDepths(double shallowest, double deepest,
                            mix::NumberStyle style) const override;
  std::array<std::pair<std::string, std::string>, 2> PracticalFigures(
      const mix::PracticalPlan& practical, mix::NumberStyle style) const override;
  std::string CardTitle(const mix::Dosing& dosing, mix::NumberStyle style) const override;
  std::string CardWarningCount(std::size_t warnings) const override;
  std::string CardNoticeCount(std::size_t notices) const override;
  std::string CardPage(std::size_t page, std::size_t pages, mix::NumberStyle style) const override;
  std::string CardMade(const std::string& date, const std::string& version) const override;
  std::string FileNotWritten(const std::string& file, const std::string& reason) const override;
  std::string FileFaultText(const files::FileError& error) const override;
  std::string SameFileTwice(const std::string& file) const override;
  std::string PrintFailed() const override;
  std::string CalcUsage() const override;
  std::string CalcReport(const mix::PlanResult& plan, mix::NumberStyle style) const override;
  std::string CheckReport(const mix::SetupInputs& setup, const mix::SetupResult& result,
                          mix::NumberStyle style) const override;
  std::string UnknownSetup(const std::string& name) const override;
  std::string SetupOptionWithoutSetup(const std::string& option) const override;
  std::string MissingSetupOption(const std::string& option) const override;
  std::string UnknownOption(const std::string& argument) const override;
  std::string UnexpectedArgument(const std::string& argument) const override;
  std::string MissingValue(const std::string& option) const override;
  std::string BadOptionValue(const std::string& option, const std::string& reason) const override;
  std::string BeyondNumberRange(const std::string& text) const override;
  std::string CalculationFailed(const std::string& reason) const override;
  std::string WriteFailed(const std::string& system_reason) const override;
  std::string OutputLost(const files::FileError& error) const override;
};

}  // namespace nivalor::texts::wording
