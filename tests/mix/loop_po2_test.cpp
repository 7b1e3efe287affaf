// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/loop_po2.h"

#include <gtest/gtest.h>

#include "mix/math_error.h"
#include "support/named_case.h"

namespace nivalor::mix {
namespace {

using testing_support::PrintTo;

TMixModel Plan(double t_min, double t_max, double vo2_min, double vo2_max, double po2_min,
               double po2_max) {
  TMixModel m{t_min, t_max, vo2_min, vo2_max, po2_min, po2_max};
  Recalculate(m);
  return m;
}

// The flow and gas are chosen so that the loop holds po2_max at the deepest
// point with the lowest consumption and po2_min at the shallowest point with the
// highest consumption; the other two corners lie between.
TEST(PlanCorners, MeetTheToleratedLimitsWhereThePlanIsPinned) {
  const TMixModel plans[] = {Plan(0, 40, 0.3, 2.0, 0.2, 1.6), Plan(3, 10, 0.6, 1.0, 0.2, 1.2),
                             Plan(10, 10, 0.3, 2.0, 0.4, 1.0), Plan(9, 45, 0.8, 2.3, 0.4, 1.3)};
  for (const TMixModel& m : plans) {
    const auto corners = PlanCorners(m);
    ASSERT_TRUE(corners[0].po2 && corners[1].po2 && corners[2].po2 && corners[3].po2);
    EXPECT_EQ(corners[1].depth, m.t_min);
    EXPECT_EQ(corners[1].vo2, m.vo2_max);
    EXPECT_NEAR(*corners[1].po2, m.po2_min, 1e-12);
    EXPECT_EQ(corners[2].depth, m.t_max);
    EXPECT_EQ(corners[2].vo2, m.vo2_min);
    EXPECT_NEAR(*corners[2].po2, m.po2_max, 1e-12);
    for (const PlanCorner& c : corners) {
      EXPECT_GE(*c.po2, m.po2_min - 1e-12);
      EXPECT_LE(*c.po2, m.po2_max + 1e-12);
    }
  }
}

TEST(PlanCorners, StartValuesGiveTheLoopAtTheOpenCorners) {
  const auto corners = PlanCorners(Plan(0, 40, 0.3, 2.0, 0.2, 1.6));
  // (Q·F − V) / (Q − V) × p with Q = 11.6333…, F = 0.337536…
  EXPECT_NEAR(*corners[0].po2, 0.32, 1e-12);  // 0 m, 0.3 l/min
  EXPECT_NEAR(*corners[3].po2, 1.0, 1e-12);   // 40 m, 2.0 l/min
}

struct NoValueCase {
  const char* name;
  double pressure, vo2, dosierung, fo2;
};

const NoValueCase kNoValueCases[] = {
    {"no_flow_marker", 5, 0.3, kNoSolution, 0.22},
    {"no_gas_marker", 5, 0.3, 11.6, kNoSolution},
    {"flow_equals_consumption", 5, 2.0, 2.0, 0.5},
    {"flow_below_consumption", 5, 2.0, 1.5, 0.5},
};

class LoopPO2NoValue : public testing::TestWithParam<NoValueCase> {};

TEST_P(LoopPO2NoValue, HasNoSteadyState) {
  const NoValueCase& c = GetParam();
  EXPECT_FALSE(LoopPO2(c.pressure, c.vo2, c.dosierung, c.fo2).has_value());
}

INSTANTIATE_TEST_SUITE_P(Table, LoopPO2NoValue, testing::ValuesIn(kNoValueCases),
                         testing_support::CaseName());

TEST(LoopPO2, OverflowIsAnError) { EXPECT_THROW(LoopPO2(1e308, 0.0, 1.0, 100.0), EMathError); }

}  // namespace
}  // namespace nivalor::mix
