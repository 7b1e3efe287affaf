#include "mix/plan_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "mix/number_text.h"
#include "support/named_case.h"

namespace nivalor::mix {
namespace {

using testing_support::PrintTo;
using Kind = PlanProblemKind;

struct CheckCase {
  const char* name;
  TMixModel inputs;
  std::vector<Kind> kinds;
};

const CheckCase kCases[] = {
    {"start_values", {0, 40, 0.3, 2.0, 0.2, 1.6}, {}},
    {"same_depth", {10, 10, 0.3, 2.0, 0.4, 1.0}, {}},
    {"no_flow_found", {0, 15, 0.3, 2.0, 0.4, 1.0}, {Kind::kNoDosingFlow, Kind::kEadMaxUndefined}},
    {"equal_consumptions",
     {0, 40, 0.8, 0.8, 0.2, 1.6},
     {Kind::kNoSteadyState, Kind::kEadMaxUndefined}},
    // Ambient pressure 0: no gas fraction (the marker reads as below 0 %), and
    // the maximal pO2 lies above the ambient pressure.
    {"minus_ten_metres",
     {0, -10, 0.3, 2.0, 0.2, 1.6},
     {Kind::kGasBelowZero, Kind::kNoSteadyState, Kind::kEadMinUndefined, Kind::kEadMaxUndefined}},
    // An empty tolerated range: every corner lies outside it; 1.4 bar at the
    // surface is more than the ambient pressure.
    {"inverted_po2_limits",
     {0, 0, 0.2, 0.5, 1.6, 1.4},
     {Kind::kGasAboveHundred, Kind::kCornerOutsideLimits, Kind::kCornerOutsideLimits,
      Kind::kCornerOutsideLimits, Kind::kCornerOutsideLimits, Kind::kEadMinUndefined}},
    {"negative_po2_bound",
     {0, 0, 3.0, 0.5, -1.0, 1.6},
     {Kind::kGasBelowZero, Kind::kEadMinUndefined}},
    // Shallowest below deepest: the loop overshoots po2_max at t_min.
    {"inverted_depths",
     {20, 10, 0.3, 2.0, 0.2, 1.6},
     {Kind::kCornerOutsideLimits, Kind::kCornerOutsideLimits}},
};

class CheckPlanTable : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckPlanTable, FindsEveryProblemOfThePlan) {
  TMixModel m = GetParam().inputs;
  Recalculate(m);
  std::vector<Kind> kinds;
  for (const PlanProblem& problem : CheckPlan(m, PlanCorners(m))) {
    kinds.push_back(problem.kind);
    EXPECT_FALSE(problem.text.empty());
  }
  EXPECT_EQ(kinds, GetParam().kinds) << "dosierung " << m.dosierung << ", fo2 " << m.fo2_dosiergas;
}

INSTANTIATE_TEST_SUITE_P(Table, CheckPlanTable, testing::ValuesIn(kCases),
                         testing_support::CaseName());

TEST(CheckPlan, NamesTheCornerOutsideTheLimitsWithTheCurrentSeparator) {
  SetDecimalSeparator(',');
  TMixModel m{20, 10, 0.3, 2.0, 0.2, 1.6};
  Recalculate(m);
  const std::vector<PlanProblem> problems = CheckPlan(m, PlanCorners(m));
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].text,
            "Bei 20,0 m und 0,3 l/min läge der pO2 im Loop bei 2,40 bar, außerhalb der "
            "tolerierten 0,20 bis 1,60 bar.");
  SetDecimalSeparator('.');
}

TEST(CheckPlan, KindsHaveNamesForScripts) {
  EXPECT_STREQ(KindName(Kind::kNoDosingFlow), "no_dosing_flow");
  EXPECT_STREQ(KindName(Kind::kCornerOutsideLimits), "corner_outside_limits");
}

}  // namespace
}  // namespace nivalor::mix
