// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/practical_plan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "mix/number_text.h"
#include "mix/plan.h"
#include "mix/setup_check.h"
#include "support/kind_names.h"

namespace nivalor::mix {
namespace {

using Kind = PlanProblemKind;

struct PracticalCase {
  const char* name;
  TMixModel inputs;
  Tolerances tolerances;
  bool exists;
};

const PracticalCase kPracticalCases[] = {
    {"start_plan", {0, 40, 0.3, 2.0, 0.2, 1.6}, {}, true},
    {"shallow_at_1_4_bar", {0, 20, 0.5, 2.0, 0.3, 1.4}, {}, true},
    {"worked_setup_range", {0, 30, 0.5, 1.5, 0.2, 1.4}, {}, true},
    {"from_5_m", {5, 25, 0.5, 2.0, 0.3, 1.4}, {}, true},
    {"very_shallow", {0, 10, 0.3, 2.0, 0.3, 1.4}, {}, true},
    {"shallow_wide_consumption", {0, 15, 0.3, 2.0, 0.25, 1.4}, {}, true},
    {"to_35_m", {0, 35, 0.5, 2.0, 0.2, 1.4}, {}, true},
    // Past about 41 m every loop gas on air's nitrogen is denser than 6,2 g/l.
    {"to_45_m_past_the_density_limit", {0, 45, 0.3, 1.5, 0.2, 1.4}, {}, false},
    {"to_50_m_past_the_density_limit", {0, 50, 0.3, 1.0, 0.2, 1.4}, {}, false},
    {"wide_consumption_at_1_4_bar", {0, 40, 0.3, 2.5, 0.2, 1.4}, {}, false},
    {"deep_start_narrow_limits", {10, 30, 0.5, 1.5, 0.25, 1.3}, {}, true},
    {"narrow_consumption_low_limit", {0, 25, 0.8, 1.2, 0.3, 1.2}, {}, true},
    {"hard_work", {0, 30, 0.3, 3.0, 0.2, 1.6}, {}, true},
    {"mid_range", {3, 18, 0.4, 1.8, 0.35, 1.5}, {}, true},
    {"to_60_m_past_the_density_limit", {0, 60, 0.3, 1.0, 0.18, 1.4}, {}, false},
    {"shallow_hard_work", {0, 12, 0.5, 2.5, 0.4, 1.6}, {}, true},
    {"start_plan_exact_tolerances", {0, 40, 0.3, 2.0, 0.2, 1.6}, {0, 0}, true},
    {"shallow_exact_tolerances", {0, 20, 0.5, 2.0, 0.3, 1.4}, {0, 0}, true},
    {"coarse_tolerances", {0, 30, 0.5, 1.5, 0.2, 1.4}, {2, 10}, true},
    {"fine_tolerances", {0, 35, 0.5, 2.0, 0.2, 1.4}, {0.5, 3}, true},
    {"hypoxic_ascent_as_planned", {5, 40, 0.3, 2.0, 0.2, 1.6}, {}, true},
    {"flush_question", {0, 40, 0.0, 2.0, 0.25, 1.6}, {}, false},
    {"surface_only", {0, 0, 0.3, 2.0, 0.2, 1.6}, {}, true},
    // Limits that the tolerances alone take up: no gas can hold them.
    {"limits_narrower_than_the_tolerances", {0, 10, 0.5, 1.5, 0.6, 0.8}, {10, 20}, false},
};

class PracticalPlans : public testing::TestWithParam<PracticalCase> {};

// A setup with nothing but the loop to judge: the plan's depth, tolerances and the
// values as printed ("31.0", "16.9", read as typed), one minute at the deepest point,
// gas to spare.
SetupInputs SetupAsPrinted(const PracticalCase& c, const PracticalPlan& practical) {
  SetupInputs setup;
  setup.plan = c.inputs;
  setup.gas_tolerance = c.tolerances.gas_points;
  setup.flow_tolerance = c.tolerances.flow_percent;
  const NumberStyle point{'.'};
  setup.fo2 = HeldFrom(Describe(SetupField::kGas),
                       ParseNumber(FormatFixed(TenthsValue(practical.gas_steps), 1, point), point));
  setup.flow =
      HeldFrom(Describe(SetupField::kFlow),
               ParseNumber(FormatFixed(TenthsValue(practical.flow_steps), 1, point), point));
  setup.cylinder = 30;
  setup.fill = 300;
  setup.reserve = 150;
  setup.bottom_time = c.inputs.t_max / 20 + 1;
  return setup;
}

TEST_P(PracticalPlans, HoldAsPrintedWithTheLowestFlow) {
  const PracticalCase& c = GetParam();
  TMixModel model = c.inputs;
  Recalculate(model);
  const PlanResult plan = Plan(model, c.tolerances);
  const bool warned =
      std::any_of(plan.problems.begin(), plan.problems.end(),
                  [](const PlanProblem& p) { return p.kind == Kind::kNoPracticalPlan; });
  ASSERT_EQ(plan.facts.practical.dosing.has_value(), c.exists);
  EXPECT_EQ(warned, !c.exists);
  if (!c.exists) {
    // Not even at the highest practical flow does a gas on the grid hold.
    const int most = static_cast<int>(kMostPracticalFlow * kFlowStepsPerLitre);
    for (int gas = 1; gas <= 100 * kGasStepsPerPercent; ++gas) {
      ASSERT_FALSE(HoldsAsSet(CheckLoop(c.inputs, OnSteps(most, gas), c.tolerances))) << gas;
    }
    return;
  }
  const PracticalPlan& practical = plan.facts.practical;
  EXPECT_LE(practical.dosing->dosierung, kMostPracticalFlow);
  // What the card and the reports print is what the setup check holds, and it passes.
  const SetupInputs setup = SetupAsPrinted(c, practical);
  EXPECT_EQ(setup.fo2, practical.dosing->fo2_dosiergas);
  EXPECT_EQ(setup.flow, practical.dosing->dosierung);
  ASSERT_FALSE(FirstRefusedField(setup).has_value());
  const std::vector<PlanProblem> problems = CheckSetup(setup).problems;
  std::vector<Kind> kinds;
  for (const PlanProblem& problem : problems) kinds.push_back(problem.kind);
  EXPECT_TRUE(HoldsAsSet(problems)) << testing::PrintToString(kinds);
  // A step less flow holds with no gas on the grid.
  for (int gas = 1; gas <= 100 * kGasStepsPerPercent; ++gas) {
    ASSERT_FALSE(
        HoldsAsSet(CheckLoop(c.inputs, OnSteps(practical.flow_steps - 1, gas), c.tolerances)))
        << gas;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PracticalPlans, testing::ValuesIn(kPracticalCases),
                         [](const testing::TestParamInfo<PracticalCase>& info) {
                           return std::string(info.param.name);
                         });

// The start plan by hand: the gas as it may be analysed (F + 1 point) must stay below
// 1,6 bar at 5 bar, F ≤ 31,0 %; lean and low (F − 1 point at 0,95 Q) the loop at the surface
// at 2,0 l/min must hold 0,2 bar: F ≥ 0,01 + 0,2 + 0,8 × 2,0 / (0,95 Q). Both together ask
// for 0,95 Q ≥ 16, Q ≥ 16,84 l/min: 16,9 l/min, where the gas may lie from 30,97 to 31,0 %.
TEST(PracticalPlan, TheStartPlanIsBoundByTheGasMODAndTheLeanLoopAtTheSurface) {
  TMixModel model{0, 40, 0.3, 2.0, 0.2, 1.6};
  Recalculate(model);
  const PracticalPlan practical = Plan(model).facts.practical;
  ASSERT_TRUE(practical.dosing.has_value());
  EXPECT_EQ(practical.flow_steps, 169);
  EXPECT_EQ(practical.gas_steps, 310);
  EXPECT_EQ(practical.lower, GasBound::kLoopMinimum);
  EXPECT_EQ(practical.upper, GasBound::kDosingGasMod);
}

// Steps are read as the setup check reads them typed: "50.6" and "6.8".
TEST(PracticalPlan, StepsAreHeldAsTyped) {
  const Dosing dosing = OnSteps(68, 506);
  const NumberStyle point{'.'};
  EXPECT_EQ(dosing.dosierung, HeldFrom(Describe(SetupField::kFlow), ParseNumber("6.8", point)));
  EXPECT_EQ(dosing.fo2_dosiergas, HeldFrom(Describe(SetupField::kGas), ParseNumber("50.6", point)));
  EXPECT_EQ(TenthsValue(506), 50.6);
}

}  // namespace
}  // namespace nivalor::mix
