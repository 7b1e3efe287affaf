// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/decompression.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/named_case.h"

namespace nivalor::mix {
namespace {

constexpr double kAir = 0.79;

// A square dive on air: down to `depth` at 20 m/min, then there until `minutes`
// after leaving the surface.
Tissues SquareDive(double depth, double minutes, double fn2 = kAir) {
  const double descent = TravelMinutes(0, depth);
  return AfterSegment(AfterSegment(SaturatedWithAir(), fn2, 0, depth, descent), fn2, depth, depth,
                      minutes - descent);
}

// 20 min on air at 30 m, worked by hand. Inspired at the surface (1 − 0,0627) × 0,79 =
// 0,740467 bar, at 30 m 3,110467 bar; the descent takes 1,5 min at 1,58 bar/min.
// Schreiner: P = Pi0 + R(t − 1/k) − (Pi0 − P0 − R/k) e^(−kt), then Haldane for 18,5 min:
// P = Pi + (P0 − Pi) e^(−kt), with k = ln 2 / half-time.
struct TensionCase {
  const char* name;
  std::size_t compartment;
  double after_descent, after_dive;
};

const TensionCase kTensions[] = {
    // 5 min: k = 0,138629; after 1,5 min 0,970653; 18,5 min is 3,7 half-times.
    {"fastest_5_min", 0, 0.9706529599, 2.9458157437},
    {"medium_27_min", 4, 0.7855190477, 1.6645214413},
    {"slowest_635_min", 15, 0.7424062078, 0.7897473365},
};

class SquareDiveTensions : public testing::TestWithParam<TensionCase> {};

TEST_P(SquareDiveTensions, AreTheHandWorkedOnes) {
  const TensionCase& c = GetParam();
  EXPECT_NEAR(SaturatedWithAir()[c.compartment], 0.740467, 1e-12);
  EXPECT_NEAR(AfterSegment(SaturatedWithAir(), kAir, 0, 30, 1.5)[c.compartment], c.after_descent,
              1e-9);
  EXPECT_NEAR(SquareDive(30, 20)[c.compartment], c.after_dive, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, SquareDiveTensions, testing::ValuesIn(kTensions),
                         testing_support::CaseName());

TEST(ToleratedTension, IsTheMValueScaledByTheGradientFactor) {
  const Compartment& fastest = kZhl16c[0];
  // M at the surface: 1,1696 + 1 / 0,5578 = 2,962357 bar.
  EXPECT_NEAR(ToleratedTension(fastest, 1.0, 1.0), 2.9623572607, 1e-9);
  // With GF 0,75: 1 + 0,75 × 1,962357 = 2,471768 bar.
  EXPECT_NEAR(ToleratedTension(fastest, 1.0, 0.75), 2.4717679455, 1e-9);
  EXPECT_EQ(ToleratedTension(fastest, 4.0, 0.0), 4.0);
}

// No-stop limits from leaving the surface, for air and for a loop of 30 % O2.
struct LimitCase {
  const char* name;
  double fn2, depth, gf_high;
  // A published limit for air it should lie near, as [low, high] minutes; 0 where
  // no table gives one (nitrox loops, gradient factors).
  double low, high;
  // The model's own limit, to a thousandth of a minute: what docs/user-guide.md lists, and
  // what no change to the model may move without saying so.
  double model;
};

// Air with GF 100: US Navy (Rev. 6, 2008) 63 min at 60 ft, 25 at 100 ft, 12 at 130 ft; PADI's
// RDP 56, 20 and 9 min at 18, 30 and 40 m; Bühlmann's own tables 51, 17 and 9 min. The ranges
// hold all of them and the model's own value, which differs in its rates and its water vapour.
const LimitCase kLimits[] = {
    {"air_18_m_gf_100", kAir, 18, 1.0, 50, 65, 62.0207},
    {"air_30_m_gf_100", kAir, 30, 1.0, 16, 25, 20.3411},
    {"air_40_m_gf_100", kAir, 40, 1.0, 9, 13, 11.8236},
    {"air_18_m_gf_75", kAir, 18, 0.75, 0, 0, 36.8442},
    {"air_30_m_gf_75", kAir, 30, 0.75, 0, 0, 12.2344},
    {"air_40_m_gf_75", kAir, 40, 0.75, 0, 0, 7.6296},
    {"loop_30_percent_18_m_gf_100", 0.70, 18, 1.0, 0, 0, 94.9658},
    {"loop_30_percent_30_m_gf_100", 0.70, 30, 1.0, 0, 0, 29.6562},
    {"loop_30_percent_30_m_gf_75", 0.70, 30, 0.75, 0, 0, 17.8640},
    {"loop_30_percent_40_m_gf_75", 0.70, 40, 0.75, 0, 0, 10.1682},
};

class NoStopLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(NoStopLimits, AreWhereADirectAscentStartsToNeedAStop) {
  const LimitCase& c = GetParam();
  const double descent = TravelMinutes(0, c.depth);
  const std::optional<double> remaining =
      NoStopMinutes(SquareDive(c.depth, descent, c.fn2), c.fn2, c.depth, c.gf_high);
  ASSERT_TRUE(remaining.has_value());
  const double limit = descent + *remaining;
  // The definition: a hundredth of a minute before the limit the ascent needs no stop,
  // a hundredth after it does.
  EXPECT_TRUE(
      AscendsWithoutStop(SquareDive(c.depth, limit - 0.01, c.fn2), c.fn2, c.depth, c.gf_high));
  EXPECT_FALSE(
      AscendsWithoutStop(SquareDive(c.depth, limit + 0.01, c.fn2), c.fn2, c.depth, c.gf_high));
  EXPECT_NEAR(limit, c.model, 1e-3);
  if (c.high > 0) {
    EXPECT_GE(limit, c.low);
    EXPECT_LE(limit, c.high);
  }
  // Less nitrogen, or a higher gradient factor, allows more time.
  const std::optional<double> leaner =
      NoStopMinutes(SquareDive(c.depth, descent, c.fn2 - 0.1), c.fn2 - 0.1, c.depth, c.gf_high);
  EXPECT_TRUE(!leaner || *leaner > *remaining);
}

INSTANTIATE_TEST_SUITE_P(Table, NoStopLimits, testing::ValuesIn(kLimits),
                         testing_support::CaseName());

TEST(NoStopMinutes, AShallowDiveOnAirHasNoLimitAtGf100ButOneAtGf75) {
  // At 6 m the slowest compartment saturates at (1,6 − 0,0627) × 0,79 = 1,214467 bar; it
  // tolerates 0,2327 + 1 / 0,9653 = 1,268647 bar at the surface, 1,201486 bar with GF 0,75.
  const Tissues arrived = SquareDive(6, TravelMinutes(0, 6));
  EXPECT_FALSE(NoStopMinutes(arrived, kAir, 6, 1.0).has_value());
  const std::optional<double> limited = NoStopMinutes(arrived, kAir, 6, 0.75);
  ASSERT_TRUE(limited.has_value());
  EXPECT_GT(*limited, 300);
}

TEST(NoStopMinutes, IsZeroOnceAStopIsNeeded) {
  const Tissues long_dive = SquareDive(30, 60);
  EXPECT_FALSE(AscendsWithoutStop(long_dive, kAir, 30, 0.75));
  EXPECT_EQ(NoStopMinutes(long_dive, kAir, 30, 0.75), 0.0);
}

TEST(TravelMinutes, GoesDownAt20AndUpAt10MetresAMinute) {
  EXPECT_EQ(TravelMinutes(0, 30), 1.5);
  EXPECT_EQ(TravelMinutes(30, 0), 3.0);
  EXPECT_EQ(TravelMinutes(20, 20), 0.0);
}

}  // namespace
}  // namespace nivalor::mix
