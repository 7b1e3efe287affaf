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
#include "support/named_case.h"
#include "texts/catalogue.h"
#include "texts/result_texts.h"

namespace nivalor::texts {
namespace {

using mix::InputId;
using mix::PlanProblemKind;
using testing_support::PrintTo;

constexpr mix::NumberStyle kComma{','};
constexpr mix::NumberStyle kPoint{'.'};

struct ProblemCase {
  const char* name;
  mix::PlanProblem problem;
  const char* text;
};

const ProblemCase kProblemCases[] = {
    {"depth_above_the_surface",
     {PlanProblemKind::kInputNotPhysical, {{InputId::kTMin, -0.5}}},
     "Unmögliche Eingabe: Die min. Einsatztiefe von -0,5 m liegt über der Wasseroberfläche."},
    {"negative_consumption",
     {PlanProblemKind::kInputNotPhysical, {{InputId::kVo2Max, -1}}},
     "Unmögliche Eingabe: Der max. O2-Verbrauch von -1,0 l/min ist negativ."},
    {"minimum_above_maximum_with_the_decimals_typed",
     {PlanProblemKind::kInputNotPhysical, {{InputId::kPo2Min, 0.16}, {InputId::kPo2Max, 0.15}}},
     "Unmögliche Eingabe: Der min. tolerierte pO2 von 0,16 bar liegt über dem Höchstwert von "
     "0,15 bar."},
    {"corner_outside_limits",
     {PlanProblemKind::kCornerOutsideLimits,
      {{InputId::kPo2Min, 0.2}, {InputId::kPo2Max, 1.6}},
      mix::PlanCorner{20, 0.3, 2.4}},
     "Bei 20,0 m und 0,3 l/min läge der pO2 im Loop bei 2,40 bar, außerhalb der tolerierten "
     "0,20 bis 1,60 bar."},
    {"limit_below_the_floor",
     {PlanProblemKind::kLimitOutsidePhysiology, {{InputId::kPo2Min, 0.1}}},
     "Der min. tolerierte pO2 von 0,1 bar liegt unter der Hypoxiegrenze von 0,16 bar."},
    {"limit_above_the_ceiling",
     {PlanProblemKind::kLimitOutsidePhysiology, {{InputId::kPo2Max, 2}}},
     "Der max. tolerierte pO2 von 2,0 bar liegt über der Höchstgrenze von 1,6 bar "
     "(Sauerstoffvergiftung)."},
    {"hypoxic_at_surface",
     {PlanProblemKind::kHypoxicAtSurface, {}, mix::PlanCorner{0, 2.0, 0.1333}},
     "Hypoxie beim Aufstieg: An der Oberfläche läge der pO2 im Loop beim max. O2-Verbrauch von "
     "2,0 l/min bei 0,13 bar, unter der Hypoxiegrenze von 0,16 bar. Jeder Aufstieg endet bei "
     "0 m."},
    {"loop_above_the_ceiling",
     {PlanProblemKind::kLoopPo2AboveCeiling, {}, mix::PlanCorner{50, 0.3, 2.0}},
     "Bei 50,0 m und 0,3 l/min läge der pO2 im Loop bei 2,00 bar, über der Höchstgrenze von "
     "1,6 bar (Sauerstoffvergiftung)."},
    {"dosing_gas_above_limit",
     {PlanProblemKind::kDosingGasAboveLimit,
      {{InputId::kPo2Max, 1.6}},
      mix::PlanCorner{40, 0, 1.6877},
      37.4,
      mix::Dosing{13.333, 0.32}},
     "Das Dosiergas selbst hat bei 40,0 m einen pO2 von 1,69 bar, über den tolerierten 1,60 bar; "
     "seine MOD bei 1,60 bar ist 37,4 m. Bei einer Spülung des Loops, aus dem Automatikventil "
     "oder als Bailout geatmet, liegt der pO2 darüber. Spülsicher wäre die Planung mit min. "
     "O2-Verbrauch 0: 13,3 l/min mit 32,0 % O2."},
    {"dosing_gas_without_flush_safe_plan",
     {PlanProblemKind::kDosingGasAboveLimit,
      {{InputId::kPo2Max, 1.2}},
      mix::PlanCorner{30, 0, 1.3}},
     "Das Dosiergas selbst hat bei 30,0 m einen pO2 von 1,30 bar, über den tolerierten 1,20 bar. "
     "Bei einer Spülung des Loops, aus dem Automatikventil oder als Bailout geatmet, liegt der "
     "pO2 darüber. Eine spülsichere Planung (min. O2-Verbrauch 0) hat mit diesen Grenzen keine "
     "Lösung."},
    {"no_dosing_flow",
     {PlanProblemKind::kNoDosingFlow},
     "Keine Dosierung gefunden: Diese pO2-Grenzen und Tiefen lassen keinen konstanten "
     "Dosierfluss zu. Die angezeigten Werte sind keine Planung."},
    {"gas_above_hundred",
     {PlanProblemKind::kGasAboveHundred},
     "Das Dosiergas hätte mehr als 100 % O2. Ein solches Gas gibt es nicht."},
    {"ead_max_undefined",
     {PlanProblemKind::kEadMaxUndefined},
     "Keine EAD (max): Ohne stabilen Zustand im Loop gibt es keinen Inertgasdruck beim "
     "maximalen Verbrauch."},
};

class ProblemTexts : public testing::TestWithParam<ProblemCase> {};

TEST_P(ProblemTexts, SayWhatIsWrongWithTheNumbersInTheUsersStyle) {
  EXPECT_EQ(German().ProblemText(GetParam().problem, kComma), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, ProblemTexts, testing::ValuesIn(kProblemCases),
                         testing_support::CaseName());

TEST(ProblemTexts, EveryKindHasOne) {
  for (int kind = 0; kind <= static_cast<int>(PlanProblemKind::kToleranceNarrowsWindow); ++kind) {
    mix::PlanProblem problem{static_cast<PlanProblemKind>(kind),
                             {{InputId::kPo2Min, 0.2}, {InputId::kPo2Max, 1.6}},
                             mix::PlanCorner{0, 0.3, 0.1}};
    problem.loop_fraction = 0.2;
    problem.amount = 1;
    problem.bottom_time = 1;
    EXPECT_FALSE(German().ProblemText(problem, kPoint).empty()) << kind;
  }
}

TEST(CornersText, ListsTheFourCornersUnderAHeading) {
  mix::TMixModel start;
  mix::SetStartValues(start);
  mix::Recalculate(start);
  EXPECT_EQ(German().CornersText(mix::PlanCorners(start), kComma),
            "pO2 im Loop an den Ecken der Planung:\n"
            "bei 0,0 m und 0,3 l/min: 0,32 bar\n"
            "bei 0,0 m und 2,0 l/min: 0,20 bar\n"
            "bei 40,0 m und 0,3 l/min: 1,60 bar\n"
            "bei 40,0 m und 2,0 l/min: 1,00 bar");
  const std::array<mix::PlanCorner, 4> without_steady_state{};
  EXPECT_NE(
      German().CornersText(without_steady_state, kPoint).find("bei 0.0 m und 0.0 l/min: kein Wert"),
      std::string::npos);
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
    {"conversion_keeps_its_message",
     std::make_exception_ptr(mix::EConvertError("'x' ist kein gültiger Integerwert")),
     "'x' ist kein gültiger Integerwert"},
};

class ErrorMessages : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorMessages, PutTheFailureIntoWords) {
  try {
    std::rethrow_exception(GetParam().error);
  } catch (const std::exception& error) {
    EXPECT_EQ(German().ErrorMessage(error), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ErrorMessages, testing::ValuesIn(kErrorCases),
                         testing_support::CaseName());

TEST(ProblemTexts, ASetupsSupplyAndTolerances) {
  mix::PlanProblem endurance{PlanProblemKind::kEnduranceBelowBottomTime};
  endurance.amount = 62.5;
  endurance.bottom_time = 70;
  EXPECT_EQ(German().ProblemText(endurance, kComma),
            "Der Gasvorrat reicht bis zur Reserve nur 62,5 min, weniger als die Grundzeit von "
            "70,0 min.");
  mix::PlanProblem cns{PlanProblemKind::kCnsAboveLimit};
  cns.corner = mix::PlanCorner{30, 0.5, 1.1617};
  cns.amount = 135.45;
  cns.bottom_time = 300;
  EXPECT_EQ(German().ProblemText(cns, kComma),
            "Sauerstoffbelastung: 300,0 min bei 1,16 bar sind 135 % der NOAA-Grenze für eine "
            "Einzelexposition (CNS).");
  mix::PlanProblem tolerance{PlanProblemKind::kToleranceNarrowsWindow};
  tolerance.window = mix::DepthWindow{0.71, 36.31};
  EXPECT_EQ(German().ProblemText(tolerance, kComma),
            "Mit den Toleranzen (mageres Gas bei geringem Fluss, reiches Gas bei hohem Fluss) hält "
            "der Loop nur von 0,7 bis 36,3 m, nicht über die ganze geplante Tiefe.");
  tolerance.window.reset();
  EXPECT_TRUE(German()
                  .ProblemText(tolerance, kComma)
                  .ends_with("in keiner Tiefe zwischen den "
                             "Grenzen."));
}

TEST(ProblemTexts, TheLoopLeanerThanAirGivesItsPercentage) {
  mix::PlanProblem problem{PlanProblemKind::kLoopLeanerThanAir};
  problem.loop_fraction = 0.2;
  EXPECT_EQ(German().ProblemText(problem, kComma),
            "Beim max. O2-Verbrauch hat der Loop nur 20,0 % O2, weniger als Luft: Die EAD liegt "
            "dann tiefer als die Tiefe.");
}

TEST(EadExplanation, SaysAtWhichDepthAndConsumption) {
  mix::TMixModel start;
  mix::SetStartValues(start);
  EXPECT_EQ(German().EadExplanation(Ead::kMin, start, kComma),
            "EAD min: die äquivalente Lufttiefe an der max. Einsatztiefe von 40,0 m beim "
            "geringsten O2-Verbrauch (0,3 l/min).");
  EXPECT_EQ(German().EadExplanation(Ead::kMax, start, kComma),
            "EAD max: die äquivalente Lufttiefe an der max. Einsatztiefe von 40,0 m beim "
            "höchsten O2-Verbrauch (2,0 l/min).");
}

TEST(EadUnits, HaveTwoBlanksAtTheStartAndOneAfterAReset) {
  EXPECT_EQ(German().EadUnits(EadLine::kAtStart),
            (std::array<std::string, 2>{"m  min   ", "m  max "}));
  EXPECT_EQ(German().EadUnits(EadLine::kAfterReset),
            (std::array<std::string, 2>{"m min   ", "m max "}));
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
  const std::string usage = German().CalcUsage();
  for (const mix::InputDescription& input : mix::kInputs) {
    EXPECT_NE(usage.find("[--" + std::string(input.option) + " "), std::string::npos);
    EXPECT_NE(usage.find("  --" + std::string(input.option) + " "), std::string::npos);
  }
  EXPECT_NE(usage.find("  --t-min M     min. Einsatztiefe [m] (Startwert 0)\n"), std::string::npos);
  EXPECT_NE(usage.find("  --vo2-max L   max. O2 Verbrauch [l/min] (Startwert 2.0)\n"),
            std::string::npos);
}

}  // namespace
}  // namespace nivalor::texts
