// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/oxygen_exposure.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/named_case.h"

namespace nivalor::mix {
namespace {

using testing_support::PrintTo;

// Checks oxygen exposure against hand-worked numbers. A table of pO2 values drives one
// parameterised test of the time limit, including pressures with no limit. Separate tests cover
// the CNS share, which builds on those limits, and the OTU formula.
struct NoaaLimitCase {
  const char* name;
  double po2;
  // Empty means a limit must be absent, not zero.
  std::optional<double> minutes;
};

// Both midpoints around 1.5 bar imply 120 minutes there: (150 + 120) / 2 = 135 and (120 + 45) / 2
// = 82.5.
const NoaaLimitCase kLimitCases[] = {
    {"first_row", 0.6, 720},
    {"row_0_7", 0.7, 570},
    {"row_1_0", 1.0, 300},
    {"row_1_4", 1.4, 150},
    {"last_row", 1.6, 45},
    // Linear between neighbouring rows.
    {"between_1_4_and_1_5", 1.45, 135},
    {"between_1_5_and_1_6", 1.55, 82.5},
    {"between_0_6_and_0_7", 0.65, 645},
    // The table starts at 0,6 bar and ends at 1,6 bar.
    {"below_the_table", 0.59, std::nullopt},
    {"above_the_table", 1.61, std::nullopt},
};

class NoaaLimits : public testing::TestWithParam<NoaaLimitCase> {};

TEST_P(NoaaLimits, FollowTheTableRowByRow) {
  const std::optional<double> minutes = NoaaLimitMinutes(GetParam().po2);
  // Stops on a mismatch, so both optionals hold a value when dereferenced below.
  ASSERT_EQ(minutes.has_value(), GetParam().minutes.has_value());
  if (minutes) {
    EXPECT_NEAR(*minutes, *GetParam().minutes, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, NoaaLimits, testing::ValuesIn(kLimitCases),
                         testing_support::CaseName());

TEST(CnsPercent, IsTheShareOfTheLimitUsed) {
  EXPECT_NEAR(*CnsPercent(1.4, 75), 50, 1e-9);
  EXPECT_NEAR(*CnsPercent(1.6, 45), 100, 1e-9);
  // The interpolated limit is 135 minutes, and 27 / 135 = 20 %.
  EXPECT_NEAR(*CnsPercent(1.45, 27), 20, 1e-9);
  EXPECT_EQ(*CnsPercent(0.5, 600), 0);  // below the table: no loading counted
  // Above the table there is no result, whereas below it the share is 0.
  EXPECT_FALSE(CnsPercent(1.7, 1).has_value());
}

TEST(Otu, GrowsWithTheFiveSixthPowerAboveHalfABar) {
  EXPECT_EQ(Otu(0.5, 100), 0);
  // The base would be (0.3 - 0.5) / 0.5 = -0.4, which has no real 5/6 power in floating point.
  EXPECT_EQ(Otu(0.3, 100), 0);
  EXPECT_NEAR(Otu(1.0, 60), 60, 1e-12);                      // (0,5 / 0,5)^(5/6) = 1
  EXPECT_NEAR(Otu(1.5, 60), 60 * 1.7817974362806785, 1e-9);  // 2^(5/6)
  EXPECT_NEAR(Otu(1.3, 30), 30 * 1.4794489554378591, 1e-9);  // 1,6^(5/6)
}

}  // namespace
}  // namespace nivalor::mix
