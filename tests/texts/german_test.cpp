// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "mix/inputs.h"
#include "mix/loop_po2.h"
#include "mix/math_error.h"
#include "mix/plan_check.h"
#include "mix/practical_plan.h"
#include "mix/setup_check.h"
#include "support/named_case.h"
#include "support/number_styles.h"
#include "texts/catalogue.h"
#include "texts/result_texts.h"
#include "texts/wording/words.h"

namespace nivalor::texts {
namespace {

using mix::InputId;
using mix::PlanProblemKind;
using testing_support::PrintTo;
using texts::PlanRow;
using texts::RowSection;

using testing_support::kComma;
using testing_support::kPoint;

// A practical plan of `flow_steps` and `gas_steps` tenths.
mix::PracticalPlan Practical(int flow_steps, int gas_steps) {
  return {mix::OnSteps(flow_steps, gas_steps), flow_steps, gas_steps};
}

struct ProblemCase {
  const char* name;
  mix::PlanProblem problem;
  const char* text;
};

const ProblemCase kProblemCases[] = {
    {"depth_above_the_surface",
     mix::MakeProblem<PlanProblemKind::kInputNotPhysical>({{{InputId::kTMin, -0.5}}}),
     "Unmögliche Eingabe: Die min. Einsatztiefe von -0,5 m liegt über der Wasseroberfläche."},
    {"negative_consumption",
     mix::MakeProblem<PlanProblemKind::kInputNotPhysical>({{{InputId::kVo2Max, -1}}}),
     "Unmögliche Eingabe: Der max. O2-Verbrauch von -1,0 l/min ist negativ."},
    {"minimum_above_maximum_with_the_decimals_typed",
     mix::MakeProblem<PlanProblemKind::kInputNotPhysical>(
         {{{InputId::kPo2Min, 0.16}, {InputId::kPo2Max, 0.15}}}),
     "Unmögliche Eingabe: Der min. tolerierte pO2 von 0,16 bar liegt über dem Höchstwert von "
     "0,15 bar."},
    {"corner_outside_limits",
     mix::MakeProblem<PlanProblemKind::kCornerOutsideLimits>(
         {{InputId::kPo2Min, 0.2}, {InputId::kPo2Max, 1.6}, mix::PlanCorner{20, 0.3, 2.4}}),
     "Bei 20,0 m und 0,3 l/min läge der pO2 im Loop bei 2,40 bar, außerhalb der tolerierten "
     "0,20 bis 1,60 bar."},
    {"limit_below_the_floor",
     mix::MakeProblem<PlanProblemKind::kLimitOutsidePhysiology>({{{InputId::kPo2Min, 0.1}}}),
     "Der min. tolerierte pO2 von 0,1 bar liegt unter der Hypoxiegrenze von 0,16 bar."},
    {"limit_above_the_ceiling",
     mix::MakeProblem<PlanProblemKind::kLimitOutsidePhysiology>({{{InputId::kPo2Max, 2}}}),
     "Der max. tolerierte pO2 von 2,0 bar liegt über der Höchstgrenze von 1,6 bar "
     "(Sauerstoffvergiftung)."},
    {"hypoxic_at_surface",
     mix::MakeProblem<PlanProblemKind::kHypoxicAtSurface>({mix::PlanCorner{0, 2.0, 0.1333}}),
     "Hypoxie beim Aufstieg: An der Oberfläche läge der pO2 im Loop beim max. O2-Verbrauch von "
     "2,0 l/min bei 0,13 bar, unter der Hypoxiegrenze von 0,16 bar. Jeder Aufstieg endet bei "
     "0 m."},
    {"loop_above_the_ceiling",
     mix::MakeProblem<PlanProblemKind::kLoopPo2AboveCeiling>({mix::PlanCorner{50, 0.3, 2.0}}),
     "Bei 50,0 m und 0,3 l/min läge der pO2 im Loop bei 2,00 bar, über der Höchstgrenze von "
     "1,6 bar (Sauerstoffvergiftung)."},
    {"dosing_gas_above_limit",
     mix::MakeProblem<PlanProblemKind::kDosingGasAboveLimit>(
         {{InputId::kPo2Max, 1.6}, mix::PlanCorner{40, 0, 1.6877}, 37.4, Practical(169, 310)}),
     "Das Dosiergas selbst hat bei 40,0 m einen pO2 von 1,69 bar, über den tolerierten 1,60 bar; "
     "seine MOD bei 1,60 bar ist 37,4 m. Bei einer Spülung des Loops, aus dem Automatikventil "
     "oder als Bailout geatmet, liegt der pO2 darüber. Spülsicher (min. O2-Verbrauch 0) und "
     "unter den Toleranzen hält die praktische Planung: 31,0 % O2, 16,9 l/min."},
    {"dosing_gas_without_flush_safe_plan",
     mix::MakeProblem<PlanProblemKind::kDosingGasAboveLimit>(
         {{InputId::kPo2Max, 1.2},
          mix::PlanCorner{30, 0, 1.3},
          std::nullopt,
          {std::nullopt, 0, 0, mix::GasBound::kLoopMinimum, mix::GasBound::kDosingGasMod}}),
     "Das Dosiergas selbst hat bei 30,0 m einen pO2 von 1,30 bar, über den tolerierten 1,20 bar. "
     "Bei einer Spülung des Loops, aus dem Automatikventil oder als Bailout geatmet, liegt der "
     "pO2 darüber. Eine spülsichere Planung (min. O2-Verbrauch 0), die unter den Toleranzen "
     "hält, gibt es mit diesen Grenzen bis 30,0 l/min nicht: Von unten begrenzt der min. "
     "tolerierte pO2 in der geringsten Tiefe beim max. O2-Verbrauch (mageres Gas, geringer "
     "Fluss) das Gas, von oben die MOD des Dosiergases mit seiner Analysetoleranz."},
    {"no_dosing_flow", mix::MakeProblem<PlanProblemKind::kNoDosingFlow>(),
     "Keine Dosierung gefunden: Diese pO2-Grenzen und Tiefen lassen keinen konstanten "
     "Dosierfluss zu. Die angezeigten Werte sind keine Planung."},
    {"gas_above_hundred", mix::MakeProblem<PlanProblemKind::kGasAboveHundred>(),
     "Das Dosiergas hätte mehr als 100 % O2. Ein solches Gas gibt es nicht."},
    {"ead_max_undefined", mix::MakeProblem<PlanProblemKind::kEadMaxUndefined>(),
     "Keine EAD (max): Ohne stabilen Zustand im Loop gibt es keinen Inertgasdruck beim "
     "maximalen Verbrauch."},
    {"decompression_required",
     mix::MakeProblem<PlanProblemKind::kDecompressionRequired>({0, 30, 6.25, 0.75, 12, 9}),
     "Dekompression nötig: Auf Stufe 1 (30,0 m) bleibt der Tauchgang 6,3 min über der Nullzeit "
     "(GF high 75 %). Der Aufstieg braucht 12 min Stopps, den ersten auf 9 m. Die Dekompression "
     "ist nicht als geplant angegeben: Planen Sie den Tauchgang kürzer oder flacher, oder planen "
     "Sie die Stopps."},
    {"decompression_required_only_at_the_end",
     mix::MakeProblem<PlanProblemKind::kDecompressionRequired>({2, 12, 0, 1, 1, 3}),
     "Dekompression nötig: Am Ende von Stufe 3 (12,0 m) braucht der direkte Aufstieg einen Stopp "
     "(GF high 100 %). Der Aufstieg braucht 1 min Stopps, den ersten auf 3 m. Die Dekompression "
     "ist nicht als geplant angegeben: Planen Sie den Tauchgang kürzer oder flacher, oder planen "
     "Sie die Stopps."},
    {"decompression_without_an_end",
     mix::MakeProblem<PlanProblemKind::kDecompressionRequired>({0, 40, 200, 0.75, 1440, 12, false}),
     "Dekompression nötig: Auf Stufe 1 (40,0 m) bleibt der Tauchgang 200,0 min über der Nullzeit "
     "(GF high 75 %). Die Stopps dauerten länger als einen Tag: Dieser Tauchgang lässt sich so "
     "nicht austauchen. Planen Sie ihn kürzer oder flacher."},
    {"bailout_gas_insufficient",
     mix::MakeProblem<PlanProblemKind::kBailoutGasInsufficient>({0.5, 912.4, 800}),
     "Zu wenig Bailout-Gas: Der Bailout-Aufstieg braucht 912,4 l des Gases mit 50 % O2, seine "
     "Flasche hält über der Reserve nur 800,0 l."},
    {"deco_gas_above_mod", mix::MakeProblem<PlanProblemKind::kDecoGasAboveMod>({0.5, 24, 21.37}),
     "Deko-Gas zu tief: Der Wechsel auf das Gas mit 50 % O2 auf 24,0 m liegt tiefer als seine MOD "
     "von 21,4 m (1,6 bar, mit der Analysetoleranz)."},
    {"bailout_gas_above_mod",
     mix::MakeProblem<PlanProblemKind::kBailoutGasAboveMod>({0.5, 40, 21.37}),
     "Bailout-Gas zu tief: Das Gas mit 50 % O2 hat auf 40,0 m, wo der Bailout beginnt, mehr als "
     "1,6 bar; seine MOD mit der Analysetoleranz ist 21,4 m."},
    {"decompression_planned",
     mix::MakeProblem<PlanProblemKind::kDecompressionPlanned>({0, 40, 10, 0.85, 25, 12}),
     "Dekompression geplant: Auf Stufe 1 (40,0 m) bleibt der Tauchgang 10,0 min über der Nullzeit "
     "(GF high 85 %). Der Aufstieg hat 25 min Stopps, den ersten auf 12 m; Gas, CNS und OTU "
     "zählen sie mit."},
    {"gas_insufficient", mix::MakeProblem<PlanProblemKind::kGasInsufficient>({651.8, 600}),
     "Zu wenig Gas: Der Tauchgang braucht 651,8 l (Dosierung, Abtauchen, Spülungen und "
     "Bailout-Aufstieg), die Flasche gibt bis zur Reserve nur 600,0 l."},
    {"reserve_below_bailout", mix::MakeProblem<PlanProblemKind::kReserveBelowBailout>({320, 250}),
     "Die Reserve hält 250,0 l, der Bailout-Aufstieg aus der tiefsten Stufe braucht 320,0 l."},
    {"level_below_max_depth",
     mix::MakeProblem<PlanProblemKind::kLevelBelowMaxDepth>({1, 38, 33.75}),
     "Stufe 2 (38,0 m) liegt tiefer als die nutzbare Maximaltiefe von 33,8 m."},
    {"cns_above_limit_over_the_day",
     mix::MakeProblem<PlanProblemKind::kCnsAboveLimit>({{40, 0.5, 1.45}, 104.4, 62.5, 38.2}),
     "Sauerstoffbelastung über den Tag: Die Tauchgänge des Tages kommen auf 104 % der "
     "NOAA-Grenze für eine Einzelexposition (CNS); beim Abtauchen sind von den früheren noch "
     "38 % übrig, dazu dieser Tauchgang (62,5 min mit Aufstieg, bis 1,45 bar)."},
    {"otu_above_daily_limit",
     mix::MakeProblem<PlanProblemKind::kOtuAboveDailyLimit>({711.6, 700, 2, 3}),
     "Sauerstoffdosis des Tages zu hoch: 712 OTU über den Tag (3 Tauchgänge), mehr als die 700 "
     "OTU je Tag, die REPEX für 2 Tage in Folge erlaubt (Lungentoxizität)."},
    {"conditions_differ_at_altitude_in_fresh_water",
     mix::MakeProblem<PlanProblemKind::kConditionsDiffer>(
         {mix::Surroundings{0.805, mix::Water::kFresh, 1900.0}}),
     "Andere Bedingungen als im Plan des Hauptfensters: geprüft mit 0,805 bar an der Oberfläche "
     "(1900 m Höhe), Süßwasser (10,20 m je bar); das Hauptfenster rechnet mit 1,0 bar an der "
     "Oberfläche und 10 m Wasser je bar. Jede Tiefe, MOD und Nullzeit hier gilt nur dort."},
    {"conditions_differ_in_sea_water_at_a_given_pressure",
     mix::MakeProblem<PlanProblemKind::kConditionsDiffer>(
         {mix::Surroundings{0.95, mix::Water::kSalt}}),
     "Andere Bedingungen als im Plan des Hauptfensters: geprüft mit 0,950 bar an der Oberfläche, "
     "Salzwasser (9,95 m je bar); das Hauptfenster rechnet mit 1,0 bar an der Oberfläche und 10 m "
     "Wasser je bar. Jede Tiefe, MOD und Nullzeit hier gilt nur dort."},
    {"otu_above_daily_limit_of_one_dive_on_one_day",
     mix::MakeProblem<PlanProblemKind::kOtuAboveDailyLimit>({862, 850, 1, 1}),
     "Sauerstoffdosis des Tages zu hoch: 862 OTU über den Tag (1 Tauchgang), mehr als die 850 OTU "
     "je Tag, die REPEX für einen Tag erlaubt (Lungentoxizität)."},
};

class ProblemTexts : public testing::TestWithParam<ProblemCase> {};

TEST_P(ProblemTexts, SayWhatIsWrongWithTheNumbersInTheUsersStyle) {
  EXPECT_EQ(Texts().ProblemText(GetParam().problem, kComma), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, ProblemTexts, testing::ValuesIn(kProblemCases),
                         testing_support::CaseName());

// A problem of each kind with details of its own; the switch makes the compiler
// name a kind that has none here.
mix::PlanProblem SampleOf(PlanProblemKind kind) {
  using K = PlanProblemKind;
  const mix::PlanCorner corner{0, 0.3, 0.1};
  switch (kind) {
    case K::kInputNotPhysical:
      return mix::MakeProblem<K::kInputNotPhysical>({{{InputId::kTMin, -1}}});
    case K::kLimitOutsidePhysiology:
      return mix::MakeProblem<K::kLimitOutsidePhysiology>({{{InputId::kPo2Min, 0.1}}});
    case K::kNoDosingFlow:
      return mix::MakeProblem<K::kNoDosingFlow>();
    case K::kGasBelowZero:
      return mix::MakeProblem<K::kGasBelowZero>();
    case K::kGasAboveHundred:
      return mix::MakeProblem<K::kGasAboveHundred>();
    case K::kNoSteadyState:
      return mix::MakeProblem<K::kNoSteadyState>();
    case K::kCornerOutsideLimits:
      return mix::MakeProblem<K::kCornerOutsideLimits>(
          {{InputId::kPo2Min, 0.2}, {InputId::kPo2Max, 1.6}, corner});
    case K::kHypoxicAtSurface:
      return mix::MakeProblem<K::kHypoxicAtSurface>({corner});
    case K::kLoopPo2AboveCeiling:
      return mix::MakeProblem<K::kLoopPo2AboveCeiling>({corner});
    case K::kEadMinUndefined:
      return mix::MakeProblem<K::kEadMinUndefined>();
    case K::kEadMaxUndefined:
      return mix::MakeProblem<K::kEadMaxUndefined>();
    case K::kEnduranceBelowBottomTime:
      return mix::MakeProblem<K::kEnduranceBelowBottomTime>({1, 2});
    case K::kCnsAboveLimit:
      return mix::MakeProblem<K::kCnsAboveLimit>({corner, 120, 300});
    case K::kDosingGasAboveLimit:
      return mix::MakeProblem<K::kDosingGasAboveLimit>(
          {{InputId::kPo2Max, 1.6}, corner, std::nullopt, {}});
    case K::kLoopLeanerThanAir:
      return mix::MakeProblem<K::kLoopLeanerThanAir>({0.2});
    case K::kToleranceNarrowsWindow:
      return mix::MakeProblem<K::kToleranceNarrowsWindow>({std::nullopt, {}});
    case K::kConsumptionRangeEmpty:
      return mix::MakeProblem<K::kConsumptionRangeEmpty>(
          {{{InputId::kVo2Min, 1}, {InputId::kVo2Max, 1}}});
    case K::kHypoxicWithinTolerance:
      return mix::MakeProblem<K::kHypoxicWithinTolerance>({corner, {}, {}});
    case K::kHyperoxicWithinTolerance:
      return mix::MakeProblem<K::kHyperoxicWithinTolerance>({corner, {}, {}});
    case K::kDosingGasAboveMod:
      return mix::MakeProblem<K::kDosingGasAboveMod>({corner, std::nullopt, std::nullopt, 1.0, {}});
    case K::kNozzleNotChoked:
      return mix::MakeProblem<K::kNozzleNotChoked>({30, 9, 40});
    case K::kGasDensityAboveLimit:
      return mix::MakeProblem<K::kGasDensityAboveLimit>({7, 60});
    case K::kGasDensityHigh:
      return mix::MakeProblem<K::kGasDensityHigh>({6, 40});
    case K::kSmallWorkloadMargin:
      return mix::MakeProblem<K::kSmallWorkloadMargin>({2.4, 2.2, 2});
    case K::kDecompressionRequired:
      return mix::MakeProblem<K::kDecompressionRequired>({0, 30, 5, 0.75, 12, 9});
    case K::kBailoutGasInsufficient:
      return mix::MakeProblem<K::kBailoutGasInsufficient>({0.5, 900, 800});
    case K::kDecoGasAboveMod:
      return mix::MakeProblem<K::kDecoGasAboveMod>({0.5, 24, 21.4});
    case K::kBailoutGasAboveMod:
      return mix::MakeProblem<K::kBailoutGasAboveMod>({0.5, 40, 21.4});
    case K::kOtuAboveDailyLimit:
      return mix::MakeProblem<K::kOtuAboveDailyLimit>({912, 850, 1, 3});
    case K::kConditionsDiffer:
      return mix::MakeProblem<K::kConditionsDiffer>(
          {mix::Surroundings{0.805, mix::Water::kFresh, 1900.0}});
    case K::kDecompressionPlanned:
      return mix::MakeProblem<K::kDecompressionPlanned>({0, 30, 5, 0.75, 12, 9});
    case K::kGasInsufficient:
      return mix::MakeProblem<K::kGasInsufficient>({700, 600});
    case K::kReserveBelowBailout:
      return mix::MakeProblem<K::kReserveBelowBailout>({320, 250});
    case K::kLevelBelowMaxDepth:
      return mix::MakeProblem<K::kLevelBelowMaxDepth>({0, 40, 33});
    case K::kNoPracticalPlan:
      return mix::MakeProblem<K::kNoPracticalPlan>(
          {mix::GasBound::kLoopMinimum, mix::GasBound::kDosingGasMod, 30});
  }
  return mix::MakeProblem<K::kNoDosingFlow>();
}

// A pressure said to be beyond its limit shows the digit that tells them apart,
// and never more digits than that: a hair's breadth is written as the limit.
TEST(GermanWords, APressureBesideItsLimitShowsTheDigitThatTellsThemApart) {
  struct Case {
    double value, limit;
    const char* text;
  };
  for (const Case& c : {Case{1.69, 1.6, "1,69 bar"}, Case{1.6049, 1.6, "1,605 bar"},
                        Case{1.60001, 1.6, "1,60001 bar"}, Case{0.1599, 0.16, "0,1599 bar"},
                        Case{1.6, 1.6, "1,60 bar"}, Case{1.6000000001, 1.6, "1,60 bar"},
                        Case{0.1599999999, 0.16, "0,16 bar"}}) {
    EXPECT_EQ(wording::BarBeside(c.value, c.limit, kComma), c.text) << c.value;
  }
}

TEST(ProblemTexts, EveryKindHasOne) {
  for (int kind = 0; kind <= static_cast<int>(PlanProblemKind::kGasDensityHigh); ++kind) {
    const mix::PlanProblem problem = SampleOf(static_cast<PlanProblemKind>(kind));
    ASSERT_EQ(problem.kind, static_cast<PlanProblemKind>(kind));
    EXPECT_FALSE(Texts().ProblemText(problem, kPoint).empty()) << kind;
  }
}

TEST(PlanRows, ListTheFourCornersAsTheReportsWriteThem) {
  mix::TMixModel start;
  mix::SetStartValues(start);
  mix::Recalculate(start);
  EXPECT_EQ(RowLines(Texts().PlanRowsOf(mix::Plan(start), kComma), RowSection::kCorners),
            (std::vector<std::string>{
                "bei 0,0 m und 0,3 l/min: 0,32 bar", "bei 0,0 m und 2,0 l/min: 0,20 bar",
                "bei 40,0 m und 0,3 l/min: 1,60 bar", "bei 40,0 m und 2,0 l/min: 1,00 bar",
                // lean gas and low flow to rich gas and high flow
                "mit Toleranzen bei 0,0 m und 0,3 l/min: 0,31 bis 0,33 bar",
                "mit Toleranzen bei 0,0 m und 2,0 l/min: 0,18 bis 0,22 bar",
                "mit Toleranzen bei 40,0 m und 0,3 l/min: 1,54 bis 1,66 bar",
                "mit Toleranzen bei 40,0 m und 2,0 l/min: 0,89 bis 1,10 bar"}));
  // Without a steady state a corner has no value.
  // Equal consumptions: the flow is the consumption, and no steady state.
  mix::TMixModel none{0, 40, 0.8, 0.8, 0.2, 1.6};
  mix::Recalculate(none);
  EXPECT_EQ(Texts().PlanRowOf(PlanRow::kCornerShallowMost, mix::Plan(none), kPoint).value,
            "kein Wert");
}

struct ErrorCase {
  const char* name;
  std::exception_ptr error;
  const char* message;
};

const ErrorCase kErrorCases[] = {
    {"overflow",
     std::make_exception_ptr(
         mix::EMathError(mix::MathFault::kOverflow, mix::Quantity::kInertPressure)),
     "Gleitkommaüberlauf bei der Berechnung des Inertgasdrucks"},
    {"division_by_zero",
     std::make_exception_ptr(
         mix::EMathError(mix::MathFault::kDivisionByZero, mix::Quantity::kDosingFlow)),
     "Gleitkommadivision durch Null bei der Berechnung der Dosierung"},
    {"input_not_finite",
     std::make_exception_ptr(
         mix::EMathError(mix::MathFault::kInputNotFinite, mix::Quantity::kInputs)),
     "Ungültige Gleitkommaoperation: eine Eingabe ist keine endliche Zahl"},
    {"bound_beyond_32_bits", std::make_exception_ptr(mix::ERangeError("3e9")),
     "'3e9' liegt außerhalb des zulässigen Bereichs"},
    {"conversion_of_a_whole_number",
     std::make_exception_ptr(
         mix::EConvertError(mix::EConvertError::Expected::kWhole, "'x'", "core's message")),
     "'x' ist kein gültiger Integerwert"},
    {"conversion_of_a_number",
     std::make_exception_ptr(
         mix::EConvertError(mix::EConvertError::Expected::kNumber, "'4x'", "core's message")),
     "'4x' ist kein gültiger Gleitkommawert"},
};

class ErrorMessages : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorMessages, PutTheFailureIntoWords) {
  try {
    std::rethrow_exception(GetParam().error);
  } catch (const std::exception& error) {
    EXPECT_EQ(Texts().ErrorMessage(error), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ErrorMessages, testing::ValuesIn(kErrorCases),
                         testing_support::CaseName());

TEST(ProblemTexts, ASetupsSupplyAndTolerances) {
  const mix::PlanProblem endurance =
      mix::MakeProblem<PlanProblemKind::kEnduranceBelowBottomTime>({62.5, 70});
  EXPECT_EQ(Texts().ProblemText(endurance, kComma),
            "Der Gasvorrat reicht beim Fluss mit seiner Toleranz bis zur Reserve nur 62,5 min, "
            "weniger als der Tauchgang mit Aufstieg (70,0 min).");
  const mix::PlanProblem cns = mix::MakeProblem<PlanProblemKind::kCnsAboveLimit>(
      {mix::PlanCorner{30, 0.5, 1.1617}, 135.45, 300});
  EXPECT_EQ(Texts().ProblemText(cns, kComma),
            "Sauerstoffbelastung: Der Tauchgang (300,0 min mit Aufstieg, bis 1,16 bar) kommt auf "
            "135 % der NOAA-Grenze für eine Einzelexposition (CNS).");
  mix::PlanProblem tolerance = mix::MakeProblem<PlanProblemKind::kToleranceNarrowsWindow>(
      {mix::DepthWindow{0.71, 36.31}, Practical(133, 302)});
  EXPECT_EQ(Texts().ProblemText(tolerance, kComma),
            "Mit den Toleranzen (mageres Gas bei geringem Fluss, reiches Gas bei hohem Fluss) hält "
            "der Loop nur von 0,7 bis 36,3 m, nicht über die ganze geplante Tiefe. Unter den "
            "Toleranzen hält die praktische Planung: 30,2 % O2, 13,3 l/min.");
  tolerance = mix::MakeProblem<PlanProblemKind::kToleranceNarrowsWindow>(
      {std::nullopt,
       {std::nullopt, 0, 0, mix::GasBound::kWorkloadMargin, mix::GasBound::kGasDensity}});
  EXPECT_TRUE(Texts()
                  .ProblemText(tolerance, kComma)
                  .ends_with("in keiner Tiefe zwischen den Grenzen. Eine Planung, die unter den "
                             "Toleranzen hält, gibt es mit diesen Grenzen bis 30,0 l/min nicht: "
                             "Von unten begrenzt die Reserve beim Verbrauch (mageres Gas, "
                             "geringer Fluss) das Gas, von oben die Grenze der Gasdichte von 6,2 "
                             "g/l."));
}

// The day's totals with a CNS share and without one (a dive's loop passes the
// NOAA table): words in its place, without a percent sign after them.
TEST(DayTexts, TheTotalsSayTheCnsInNumbersOrInWords) {
  mix::DayResult day;
  day.carried_cns_percent = 16.2;
  day.cns_percent = 37.4;
  day.otu = 109.2;
  day.otu_limit = 850;
  const texts::Catalogue& texts = texts::Texts();
  EXPECT_EQ(texts.DayTotals(day, mix::NumberStyle{','}),
            "Über den Tag: CNS 37 % am Ende (beim letzten Abtauchen waren 16 % übrig, "
            "Halbwertszeit 90 min an der Oberfläche); 109 OTU, erlaubt sind 850 OTU je Tag (REPEX "
            "für einen Tag).");
  day.cns_percent.reset();
  EXPECT_TRUE(texts.DayTotals(day, mix::NumberStyle{','})
                  .starts_with("Über den Tag: CNS über der NOAA-Tabelle am Ende (beim"));
}

TEST(ProblemTexts, TheLoopLeanerThanAirGivesItsPercentage) {
  const mix::PlanProblem problem = mix::MakeProblem<PlanProblemKind::kLoopLeanerThanAir>({0.2});
  EXPECT_EQ(Texts().ProblemText(problem, kComma),
            "Beim max. O2-Verbrauch hat der Loop nur 20,0 % O2, weniger als Luft: Die EAD liegt "
            "dann tiefer als die Tiefe.");
}

TEST(EadExplanation, SaysAtWhichDepthAndConsumption) {
  mix::TMixModel start;
  mix::SetStartValues(start);
  EXPECT_EQ(Texts().EadExplanation(Ead::kMin, start, kComma),
            "EAD min: die äquivalente Lufttiefe an der max. Einsatztiefe von 40,0 m beim "
            "geringsten O2-Verbrauch (0,3 l/min).");
  EXPECT_EQ(Texts().EadExplanation(Ead::kMax, start, kComma),
            "EAD max: die äquivalente Lufttiefe an der max. Einsatztiefe von 40,0 m beim "
            "höchsten O2-Verbrauch (2,0 l/min).");
}

TEST(EadUnits, HaveTwoBlanksAtTheStartAndOneAfterAReset) {
  EXPECT_EQ(Texts().EadUnits(EadLine::kAtStart),
            (std::array<std::string, 2>{"m  min   ", "m  max "}));
  EXPECT_EQ(Texts().EadUnits(EadLine::kAfterReset),
            (std::array<std::string, 2>{"m min   ", "m max "}));
}

// A menu item's accelerator mark stays in the menu: the title of what it opens
// reads without it, and a doubled "&" is one.
TEST(MenuItem, ReadsWithoutTheAcceleratorMark) {
  EXPECT_EQ(Texts().MarkedMenuItem(MenuText::kSaveCard), "Als &PDF speichern…");
  EXPECT_EQ(Texts().MenuItem(MenuText::kSaveCard), "Als PDF speichern…");
  EXPECT_EQ(Texts().MenuItem(MenuText::kAbout), "Über Nivalor");
  const struct {
    const char* marked;
    const char* plain;
  } cases[] = {{"&Handbuch", "Handbuch"},
               {"Ü&ber Nivalor", "Über Nivalor"},
               {"Gas && Fluss", "Gas & Fluss"},
               {"&&&Gas", "&Gas"},
               {"ohne Marke", "ohne Marke"},
               {"am Ende &", "am Ende &"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(WithoutAccelerator(c.marked), c.plain) << c.marked;
}

TEST(FormatResults, WritesTheFourResultsAsTheWindowShowsThem) {
  mix::TMixModel start;
  mix::SetStartValues(start);
  mix::Recalculate(start);
  const ResultTexts comma = FormatResults(start, kComma);
  EXPECT_EQ(comma.dosierung, "11,6");
  EXPECT_EQ(comma.o2_percent, "33,8");
  EXPECT_EQ(comma.ead_min, "33");
  EXPECT_EQ(comma.ead_max, "41");
  EXPECT_EQ(FormatResults(start, kPoint).o2_percent, "33.8");
}

TEST(CalcUsage, ListsEveryInputOptionWithItsStartValue) {
  const std::string usage = Texts().CalcUsage();
  for (const mix::InputDescription& input : mix::kInputs) {
    EXPECT_NE(usage.find("[--" + std::string(input.option) + " "), std::string::npos);
    EXPECT_NE(usage.find("  --" + std::string(input.option) + " "), std::string::npos);
  }
  EXPECT_NE(usage.find("  --t-min M     min. Einsatztiefe [m] (Startwert 0)\n"), std::string::npos);
  EXPECT_NE(usage.find("  --vo2-max L   max. O2 Verbrauch [l/min] (Startwert 2.0)\n"),
            std::string::npos);
}

// Each ranged setup field's line is followed by its range, and the bottom time's
// by its least.
TEST(CalcUsage, NamesTheRangeOfEachSetupField) {
  const std::string usage = Texts().CalcUsage();
  EXPECT_NE(usage.find("  --ip X              Mitteldruck [bar] (Standard: nicht geprüft)\n"
                       "                      erlaubt: 0 oder 7.0 bis 20.0\n"),
            std::string::npos);
  EXPECT_NE(usage.find("  --reserve X         Reserve [bar] (Standard 50.0)\n"
                       "                      erlaubt: 0.0 bis zum Fülldruck\n"),
            std::string::npos);
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    const std::size_t line = usage.find("  --" + std::string(field.option) + " X");
    ASSERT_NE(line, std::string::npos) << field.option;
    const std::size_t next = usage.find('\n', line) + 1;
    const bool ranged = usage.compare(next, 30, std::string(22, ' ') + "erlaubt:") == 0;
    EXPECT_EQ(ranged, field.range.has_value() || field.id == mix::SetupField::kBottomTime)
        << field.option;
  }
  EXPECT_NE(usage.find("erlaubt: mindestens der Weg hinab auf --t-max (20.0 m/min)"),
            std::string::npos);
}

}  // namespace
}  // namespace nivalor::texts
