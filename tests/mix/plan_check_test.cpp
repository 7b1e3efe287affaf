// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/plan_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "mix/plan.h"
#include "support/kind_names.h"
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
    // The start plan pins its loop to 1,6 bar at 40 m: a richer analysis or a stronger
    // nozzle takes it above the ceiling, and its gas of 33,75 % is 1,69 bar there (MOD
    // 37,4 m). It turns hypoxic at 2,46 l/min, below 1,25 × 2,0 l/min, and its gas weighs
    // 6,09 g/l at 40 m.
    {"start_values",
     {0, 40, 0.3, 2.0, 0.2, 1.6},
     {Kind::kHyperoxicWithinTolerance, Kind::kDosingGasAboveMod, Kind::kLoopLeanerThanAir,
      Kind::kSmallWorkloadMargin, Kind::kGasDensityHigh}},
    // 53,1 % at 4,83 l/min: lean and low the loop holds 0,151 bar at the surface.
    {"same_depth",
     {10, 10, 0.3, 2.0, 0.4, 1.0},
     {Kind::kHypoxicWithinTolerance, Kind::kDosingGasAboveLimit, Kind::kLoopLeanerThanAir,
      Kind::kSmallWorkloadMargin}},
    // A lowest consumption of 0 plans the gas a flush can take: 32 %, which at 40 m is the
    // ceiling itself, so a richer analysis breaks it, in the loop and breathed straight; and
    // no gas on the diver's steps holds below 1,6 bar breathed straight and above 0,25 bar at
    // the surface, lean and low.
    {"flush_safe_plan",
     {0, 40, 0.0, 2.0, 0.25, 1.6},
     {Kind::kHyperoxicWithinTolerance, Kind::kDosingGasAboveMod, Kind::kNoPracticalPlan,
      Kind::kGasDensityHigh}},
    // Shallow and inside the physiological limits: the gas is richer than the loop, so above
    // the tolerated 1,2 bar at 20 m; and as every plan that pins its corners to the limits,
    // it holds over less than its range under the tolerances.
    {"shallow_plan",
     {0, 20, 0.5, 1.0, 0.3, 1.2},
     {Kind::kDosingGasAboveLimit, Kind::kToleranceNarrowsWindow}},
    {"no_flow_found",
     {0, 15, 0.3, 2.0, 0.4, 1.0},
     {Kind::kNoDosingFlow, Kind::kEadMaxUndefined, Kind::kNoPracticalPlan}},
    // The formula pins two corners and needs a range: that is the fault, not the missing
    // steady state that follows from it.
    {"equal_consumptions",
     {0, 40, 0.8, 0.8, 0.2, 1.6},
     {Kind::kConsumptionRangeEmpty, Kind::kEadMaxUndefined}},
    // Ambient pressure 0: no gas fraction (the marker reads as below 0 %), and
    // the maximal pO2 lies above the ambient pressure.
    {"minus_ten_metres",
     {0, -10, 0.3, 2.0, 0.2, 1.6},
     {Kind::kInputNotPhysical, Kind::kInputNotPhysical, Kind::kGasBelowZero, Kind::kNoSteadyState,
      Kind::kEadMinUndefined, Kind::kEadMaxUndefined}},
    // An empty tolerated range: every corner lies outside it; 1.4 bar at the
    // surface is more than the ambient pressure.
    // At one depth the four corners are two places, each warned about once.
    {"inverted_po2_limits",
     {0, 0, 0.2, 0.5, 1.6, 1.4},
     {Kind::kInputNotPhysical, Kind::kGasAboveHundred, Kind::kCornerOutsideLimits,
      Kind::kCornerOutsideLimits, Kind::kEadMinUndefined}},
    {"negative_po2_bound",
     {0, 0, 3.0, 0.5, -1.0, 1.6},
     {Kind::kInputNotPhysical, Kind::kLimitOutsidePhysiology, Kind::kGasBelowZero,
      Kind::kEadMinUndefined}},
    // Shallowest below deepest: the loop overshoots po2_max at t_min.
    {"inverted_depths",
     {20, 10, 0.3, 2.0, 0.2, 1.6},
     {Kind::kInputNotPhysical, Kind::kCornerOutsideLimits, Kind::kCornerOutsideLimits,
      Kind::kHypoxicAtSurface, Kind::kDosingGasAboveMod, Kind::kLoopLeanerThanAir,
      Kind::kSmallWorkloadMargin}},
};

class CheckPlanTable : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckPlanTable, FindsEveryProblemOfThePlan) {
  TMixModel m = GetParam().inputs;
  Recalculate(m);
  std::vector<Kind> kinds;
  for (const PlanProblem& problem : Plan(m).problems) {
    kinds.push_back(problem.kind);
    // The comparison of a plan with its setup relies on which checks can find a kind.
    EXPECT_TRUE(Describe(problem.kind).found_by.plan) << KindName(problem.kind);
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
  for (const PlanProblem& problem : Plan(m).problems) {
    if (problem.kind != Kind::kInputNotPhysical) continue;
    std::vector<InputId>& ids = flagged.emplace_back();
    for (const InputValue& input : problem.Details<Kind::kInputNotPhysical>().inputs) {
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
  const std::vector<PlanProblem> problems = Plan(m).problems;
  ASSERT_GE(problems.size(), 3u);
  ASSERT_EQ(problems[1].kind, Kind::kCornerOutsideLimits);
  const CornerOutsideDetails& outside = problems[1].Details<Kind::kCornerOutsideLimits>();
  EXPECT_EQ(outside.corner.depth, 20.0);
  EXPECT_EQ(outside.corner.vo2, 0.3);
  EXPECT_NEAR(*outside.corner.po2, 2.4, 1e-12);
  EXPECT_EQ(outside.po2_min, (InputValue{InputId::kPo2Min, 0.2}));
  EXPECT_EQ(outside.po2_max, (InputValue{InputId::kPo2Max, 1.6}));
}

// Each safety check, just inside and just outside its boundary.
struct SafetyCase {
  const char* name;
  TMixModel inputs;
  Kind kind;
  bool found;
  Tolerances tolerances = {};
};

const SafetyCase kSafetyCases[] = {
    // The loop's O2 fraction is po2_min / p_min: at the surface 0,2 bar / (1 + t_min / 10).
    {"surface_above_the_floor", {2.4, 40, 0.3, 2.0, 0.2, 1.6}, Kind::kHypoxicAtSurface, false},
    {"surface_below_the_floor", {2.6, 40, 0.3, 2.0, 0.2, 1.6}, Kind::kHypoxicAtSurface, true},
    {"loop_at_the_ceiling", {0, 40, 0.3, 2.0, 0.2, 1.6}, Kind::kLoopPo2AboveCeiling, false},
    {"loop_above_the_ceiling", {0, 40, 0.3, 2.0, 0.2, 1.61}, Kind::kLoopPo2AboveCeiling, true},
    {"lowest_limit_at_the_floor",
     {0, 40, 0.3, 2.0, 0.16, 1.6},
     Kind::kLimitOutsidePhysiology,
     false},
    {"lowest_limit_below_the_floor",
     {0, 40, 0.3, 2.0, 0.15, 1.6},
     Kind::kLimitOutsidePhysiology,
     true},
    {"highest_limit_above_the_ceiling",
     {0, 40, 0.3, 2.0, 0.2, 1.61},
     Kind::kLimitOutsidePhysiology,
     true},
    // The flush-safe gas for 40 m at 1,6 bar is 32 %, 1,6 bar there: analysed exactly, at its
    // MOD, not past it; within a tolerance of one point it may be 33 %, past it.
    {"gas_at_its_mod", {0, 40, 0.0, 2.0, 0.2, 1.6}, Kind::kDosingGasAboveMod, false, {0, 5}},
    {"gas_past_its_mod", {0, 40, 0.01, 2.0, 0.2, 1.6}, Kind::kDosingGasAboveMod, true, {0, 5}},
    {"gas_within_its_tolerance_past_its_mod",
     {0, 40, 0.0, 2.0, 0.2, 1.6},
     Kind::kDosingGasAboveMod,
     true},
    // With 1,4 bar tolerated, a gas between 1,4 and 1,6 bar at the deepest point is a notice.
    {"gas_at_the_tolerated_maximum",
     {0, 40, 0.0, 2.0, 0.2, 1.4},
     Kind::kDosingGasAboveLimit,
     false},
    {"gas_past_the_tolerated_maximum",
     {0, 40, 0.01, 2.0, 0.2, 1.4},
     Kind::kDosingGasAboveLimit,
     true},
    {"gas_past_the_tolerated_maximum_below_the_ceiling",
     {0, 40, 0.01, 2.0, 0.2, 1.4},
     Kind::kDosingGasAboveMod,
     false},
    {"loop_as_rich_as_air", {0, 40, 0.3, 2.0, 0.21, 1.6}, Kind::kLoopLeanerThanAir, false},
    {"loop_leaner_than_air", {0, 40, 0.3, 2.0, 0.209, 1.6}, Kind::kLoopLeanerThanAir, true},
};

class SafetyChecks : public testing::TestWithParam<SafetyCase> {};

TEST_P(SafetyChecks, FlagTheirKindOnlyPastTheBoundary) {
  TMixModel m = GetParam().inputs;
  Recalculate(m);
  const std::vector<PlanProblem> problems = Plan(m, GetParam().tolerances).problems;
  const bool found = std::any_of(problems.begin(), problems.end(),
                                 [](const PlanProblem& p) { return p.kind == GetParam().kind; });
  EXPECT_EQ(found, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Table, SafetyChecks, testing::ValuesIn(kSafetyCases),
                         testing_support::CaseName());

TEST(CheckPlan, NoticesAreNoticesAndWarningsWarnings) {
  EXPECT_EQ(LevelOf(Kind::kDosingGasAboveLimit), Level::kNotice);
  EXPECT_EQ(LevelOf(Kind::kLoopLeanerThanAir), Level::kNotice);
  for (const Kind kind :
       {Kind::kInputNotPhysical, Kind::kLimitOutsidePhysiology, Kind::kHypoxicAtSurface,
        Kind::kLoopPo2AboveCeiling, Kind::kEadMaxUndefined}) {
    EXPECT_EQ(LevelOf(kind), Level::kWarning) << KindName(kind);
  }
}

// The verdict's order: a loop without a steady state before a hypoxic one, that
// before gas running out, that before the tissues; warnings before notices, and
// two problems of one kind (of two dives of a day) in the order they came.
TEST(SortBySeverity, PutsTheWeightiestWarningFirst) {
  std::vector<PlanProblem> problems;
  for (const auto& [kind, dive] :
       std::vector<std::pair<Kind, std::size_t>>{{Kind::kDecompressionPlanned, 0},
                                                 {Kind::kDecompressionRequired, 1},
                                                 {Kind::kCnsAboveLimit, 0},
                                                 {Kind::kDecompressionRequired, 0},
                                                 {Kind::kGasInsufficient, 0},
                                                 {Kind::kHypoxicAtSurface, 0},
                                                 {Kind::kNoSteadyState, 0}}) {
    problems.push_back(PlanProblem{kind, {}, dive});
  }
  SortBySeverity(problems);
  std::vector<std::pair<Kind, std::size_t>> order;
  for (const PlanProblem& problem : problems) order.emplace_back(problem.kind, *problem.day_dive);
  EXPECT_EQ(order, (std::vector<std::pair<Kind, std::size_t>>{{Kind::kNoSteadyState, 0},
                                                              {Kind::kHypoxicAtSurface, 0},
                                                              {Kind::kGasInsufficient, 0},
                                                              {Kind::kCnsAboveLimit, 0},
                                                              {Kind::kDecompressionRequired, 1},
                                                              {Kind::kDecompressionRequired, 0},
                                                              {Kind::kDecompressionPlanned, 0}}));
}

// The start plan, worked by hand: dosing gas 33,75 % O2 at 5 bar is 1,69 bar; at 1,6 bar
// its MOD is (1,6 / 0,3375 - 1) × 10 m = 37,4 m. With no consumption the loop holds the gas
// itself, so the flush-safe gas meets 1,6 bar at 40 m: 1,6 / 5 = 32 %, at a flow of
// 5 × (0,2 × 2,0 - 1 × 2,0) / (0,2 × 5 - 1,6 × 1) = 13,33 l/min. The loop at 2,0 l/min holds
// 0,2 bar at the surface: 20 % O2. At 11,633 l/min of 33,754 % it turns hypoxic from
// 11,633 × (0,33754 - 0,16) / 0,84 = 2,459 l/min and holds no O2 from 11,633 × 0,33754 =
// 3,927 l/min. Its densest gas is 32 % at 40 m: 5 × (0,32 × 1,331 + 0,68 × 1,165) =
// 6,0906 g/l. Rich and high (34,754 % at 12,215 l/min) its loop at 40 m and 0,3 l/min is
// (12,215 × 0,34754 - 0,3) / 11,915 × 5 = 1,6555 bar.
TEST(CheckPlan, TheStartPlansProblemsCarryItsNumbers) {
  TMixModel m{0, 40, 0.3, 2.0, 0.2, 1.6};
  Recalculate(m);
  const PlanResult plan = Plan(m);
  const std::vector<PlanProblem>& problems = plan.problems;
  ASSERT_EQ(problems.size(), 5u);
  const ToleranceCornerDetails& rich = problems[0].Details<Kind::kHyperoxicWithinTolerance>();
  EXPECT_NEAR(*rich.corner.po2, 1.6555, 1e-4);
  EXPECT_EQ(rich.corner.depth, 40.0);
  EXPECT_EQ(rich.corner.vo2, 0.3);
  // Judged as the gas may be analysed: 34,754 % is 1,7377 bar at 40 m, MOD 36,04 m.
  const GasModDetails& gas = problems[1].Details<Kind::kDosingGasAboveMod>();
  EXPECT_NEAR(*gas.at.po2, 1.7377, 1e-4);
  EXPECT_EQ(gas.at.depth, 40.0);
  EXPECT_NEAR(*gas.mod, 37.40, 1e-2);
  EXPECT_NEAR(*gas.rich_mod, 36.04, 1e-2);
  EXPECT_EQ(gas.gas_points, 1.0);
  // With no consumption the loop holds the gas itself: as it may be analysed at most 32 %,
  // so 31,0 %, which the lean loop at the surface holds on 0,2 bar from 16,9 l/min on (as the
  // practical plan of the start plan itself, see practical_plan_test.cpp).
  ASSERT_TRUE(gas.flush_safe.dosing.has_value());
  EXPECT_EQ(gas.flush_safe.flow_steps, 169);
  EXPECT_EQ(gas.flush_safe.gas_steps, 310);
  EXPECT_NEAR(problems[2].Details<Kind::kLoopLeanerThanAir>().fraction, 0.20, 1e-12);
  // Lean and low, 32,754 % at 11,051 l/min: hypoxic from 11,051 × 0,16754 / 0,84 = 2,204.
  const WorkloadDetails& workload = problems[3].Details<Kind::kSmallWorkloadMargin>();
  EXPECT_NEAR(workload.hypoxic_from, 2.4587, 1e-4);
  EXPECT_NEAR(workload.lean_hypoxic_from, 2.2042, 1e-4);
  EXPECT_NEAR(problems[4].Details<Kind::kGasDensityHigh>().density, 6.0906, 1e-4);
  const PlanFacts& facts = plan.facts;
  EXPECT_NEAR(*facts.surface_po2_vo2_min, 0.32, 1e-12);
  EXPECT_NEAR(*facts.surface_po2_vo2_max, 0.20, 1e-12);
  EXPECT_NEAR(*facts.anoxic_from_vo2, 3.9267, 1e-4);
  ASSERT_TRUE(facts.practical.dosing.has_value());
  EXPECT_EQ(facts.practical.flow_steps, 169);
  EXPECT_EQ(facts.practical.gas_steps, 310);
}

TEST(CheckPlan, KindsHaveNamesForScripts) {
  EXPECT_STREQ(KindName(Kind::kNoDosingFlow), "no_dosing_flow");
  EXPECT_STREQ(KindName(Kind::kCornerOutsideLimits), "corner_outside_limits");
  EXPECT_STREQ(KindName(Kind::kInputNotPhysical), "input_not_physical");
}

}  // namespace
}  // namespace nivalor::mix
