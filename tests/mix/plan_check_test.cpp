#include "mix/plan_check.h"

#include <gtest/gtest.h>

#include <vector>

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
     {Kind::kInputNotPhysical, Kind::kInputNotPhysical, Kind::kGasBelowZero, Kind::kNoSteadyState,
      Kind::kEadMinUndefined, Kind::kEadMaxUndefined}},
    // An empty tolerated range: every corner lies outside it; 1.4 bar at the
    // surface is more than the ambient pressure.
    {"inverted_po2_limits",
     {0, 0, 0.2, 0.5, 1.6, 1.4},
     {Kind::kInputNotPhysical, Kind::kGasAboveHundred, Kind::kCornerOutsideLimits,
      Kind::kCornerOutsideLimits, Kind::kCornerOutsideLimits, Kind::kCornerOutsideLimits,
      Kind::kEadMinUndefined}},
    {"negative_po2_bound",
     {0, 0, 3.0, 0.5, -1.0, 1.6},
     {Kind::kInputNotPhysical, Kind::kGasBelowZero, Kind::kEadMinUndefined}},
    // Shallowest below deepest: the loop overshoots po2_max at t_min.
    {"inverted_depths",
     {20, 10, 0.3, 2.0, 0.2, 1.6},
     {Kind::kInputNotPhysical, Kind::kCornerOutsideLimits, Kind::kCornerOutsideLimits}},
};

class CheckPlanTable : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckPlanTable, FindsEveryProblemOfThePlan) {
  TMixModel m = GetParam().inputs;
  Recalculate(m);
  std::vector<Kind> kinds;
  for (const PlanProblem& problem : CheckPlan(m, PlanCorners(m))) {
    kinds.push_back(problem.kind);
  }
  EXPECT_EQ(kinds, GetParam().kinds) << "dosierung " << m.dosierung << ", fo2 " << m.fo2_dosiergas;
}

INSTANTIATE_TEST_SUITE_P(Table, CheckPlanTable, testing::ValuesIn(kCases),
                         testing_support::CaseName());

// Inputs no dive can have, each just inside and just outside what is possible.
struct InputCase {
  const char* name;
  TMixModel inputs;
  std::vector<std::vector<InputId>> flagged;
};

const InputCase kInputCases[] = {
    {"surface_is_possible", {0, 0, 0.3, 2.0, 0.2, 1.6}, {}},
    {"shallowest_above_the_surface", {-0.1, 40, 0.3, 2.0, 0.2, 1.6}, {{InputId::kTMin}}},
    {"whole_range_above_the_surface",
     {-20, -10, 0.3, 2.0, 0.2, 1.6},
     {{InputId::kTMin}, {InputId::kTMax}}},
    {"zero_consumption_plans_the_flush_gas", {0, 40, 0.0, 2.0, 0.2, 1.6}, {}},
    {"negative_lowest_consumption", {0, 40, -0.1, 2.0, 0.2, 1.6}, {{InputId::kVo2Min}}},
    {"both_consumptions_negative",
     {0, 40, -1, -0.5, 0.2, 1.6},
     {{InputId::kVo2Min}, {InputId::kVo2Max}}},
    {"equal_depths", {10, 10, 0.3, 2.0, 0.4, 1.0}, {}},
    {"shallowest_below_deepest",
     {10.1, 10, 0.3, 2.0, 0.4, 1.0},
     {{InputId::kTMin, InputId::kTMax}}},
    {"equal_consumptions", {0, 40, 0.8, 0.8, 0.2, 1.6}, {}},
    {"lowest_consumption_above_highest",
     {0, 40, 0.9, 0.8, 0.2, 1.6},
     {{InputId::kVo2Min, InputId::kVo2Max}}},
    {"equal_po2_limits", {0, 40, 0.3, 2.0, 1.0, 1.0}, {}},
    {"lowest_po2_above_highest",
     {0, 40, 0.3, 2.0, 1.1, 1.0},
     {{InputId::kPo2Min, InputId::kPo2Max}}},
};

class InputNotPhysicalTable : public testing::TestWithParam<InputCase> {};

TEST_P(InputNotPhysicalTable, NamesTheInputsItConcerns) {
  TMixModel m = GetParam().inputs;
  Recalculate(m);
  std::vector<std::vector<InputId>> flagged;
  for (const PlanProblem& problem : CheckPlan(m, PlanCorners(m))) {
    if (problem.kind != Kind::kInputNotPhysical) continue;
    std::vector<InputId>& ids = flagged.emplace_back();
    for (const InputValue& input : problem.inputs) {
      ids.push_back(input.input);
      EXPECT_EQ(input.value, m.*Describe(input.input).field);
    }
  }
  EXPECT_EQ(flagged, GetParam().flagged);
}

INSTANTIATE_TEST_SUITE_P(Table, InputNotPhysicalTable, testing::ValuesIn(kInputCases),
                         testing_support::CaseName());

TEST(CheckPlan, NamesTheCornerOutsideTheLimitsAndTheLimits) {
  TMixModel m{20, 10, 0.3, 2.0, 0.2, 1.6};
  Recalculate(m);
  const std::vector<PlanProblem> problems = CheckPlan(m, PlanCorners(m));
  ASSERT_EQ(problems.size(), 3u);
  ASSERT_EQ(problems[1].kind, Kind::kCornerOutsideLimits);
  ASSERT_TRUE(problems[1].corner.has_value());
  EXPECT_EQ(problems[1].corner->depth, 20.0);
  EXPECT_EQ(problems[1].corner->vo2, 0.3);
  EXPECT_NEAR(*problems[1].corner->po2, 2.4, 1e-12);
  EXPECT_EQ(problems[1].inputs,
            (std::vector<InputValue>{{InputId::kPo2Min, 0.2}, {InputId::kPo2Max, 1.6}}));
}

TEST(CheckPlan, KindsHaveNamesForScripts) {
  EXPECT_STREQ(KindName(Kind::kNoDosingFlow), "no_dosing_flow");
  EXPECT_STREQ(KindName(Kind::kCornerOutsideLimits), "corner_outside_limits");
  EXPECT_STREQ(KindName(Kind::kInputNotPhysical), "input_not_physical");
}

}  // namespace
}  // namespace nivalor::mix
