// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// A day of dives: each dive from the tissues the one before and its surface
// interval left, held against the second planner (Haldane on air at the surface);
// the CNS falling with its half-time between dives, the OTU adding up; and the
// day's warnings at their edges.

#include "mix/dive_day.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mix/oxygen_exposure.h"
#include "mix/setup_check.h"
#include "reference_planner.h"
#include "support/named_case.h"

namespace nivalor::mix::day_reference {
namespace {

using namespace reference_planner;
using testing_support::PrintTo;

// The equipment of every dive below: 32 % at 12 l/min, 0,5 to 1,5 l/min.
DiveConditions Unit(double gf_low, double gf_high) {
  DiveConditions c;
  c.dosing = {12, 0.32};
  c.vo2_min = 0.5;
  c.vo2_max = 1.5;
  c.gf_low = gf_low;
  c.gf_high = gf_high;
  c.loop_volume = 6;
  c.flushes = 1;
  c.bailout_rmv = 20;
  c.cylinder = 10;
  c.fill = 200;
  c.reserve = 50;
  return c;
}

// The reference diver through `levels` and up: directly where no level stayed
// past its no-stop time and the end lets him, else with the second planner's stops.
void Dive(Diver& diver, const std::vector<DiveLevel>& levels, double fn2, double gf_low,
          double gf_high) {
  bool past = false;
  for (const DiveLevel& level : levels) {
    const double start = diver.runtime;
    diver.Travel(level.depth, level.depth > diver.depth ? kDownRate : kUpRate, fn2);
    const double stay = level.minutes - (diver.runtime - start);
    past = past || stay > NoStopMinutesOf(diver, fn2, gf_high) + 1e-3;
    diver.Stay(stay, fn2);
  }
  if (!past && AscendsDirectly(diver, fn2, gf_high)) {
    diver.Travel(0, kUpRate, fn2);
  } else {
    diver = Ascend(diver, {{fn2, 0}}, gf_low, gf_high, 3).diver;
  }
}

struct DayCase {
  const char* name;
  double gf_low, gf_high;
  std::vector<EarlierDive> earlier;
  std::vector<DiveLevel> checked;
  Surroundings where = {};
};

const DayCase kDays[] = {
    {"18_m_35_min_30_min_18_m", 0.30, 0.75, {{{{18, 35}}, 30}}, {{18, 35}}},
    {"30_m_20_min_with_stops_60_min_25_m", 0.30, 0.75, {{{{30, 20}}, 60}}, {{25, 20}}},
    {"40_m_15_min_120_min_30_m", 0.30, 0.85, {{{{40, 15}}, 120}}, {{30, 15}}},
    {"20_m_40_min_10_min_20_m", 0.30, 0.75, {{{{20, 40}}, 10}}, {{20, 10}}},
    {"three_dives_of_two_levels",
     0.30,
     0.75,
     {{{{25, 20}, {12, 15}}, 45}, {{{22, 15}, {10, 20}}, 90}},
     {{20, 15}}},
    {"12_m_60_min_240_min_35_m_gf_100", 1.00, 1.00, {{{{12, 60}}, 240}}, {{35, 10}}},
    // A mountain lake: saturated at its surface, the intervals breathed there.
    {"lake_at_0_8_bar_18_m_35_min_30_min_18_m",
     0.30,
     0.75,
     {{{{18, 35}}, 30}},
     {{18, 35}},
     {0.8, Water::kFresh}},
    {"sea_at_0_9_bar_30_m_20_min_with_stops_60_min_25_m",
     0.30,
     0.75,
     {{{{30, 20}}, 60}},
     {{25, 20}},
     {0.9, Water::kSalt}},
};

class DayAgainstReference : public testing::TestWithParam<DayCase> {};

TEST_P(DayAgainstReference, EachDiveStartsFromWhatTheDayLeft) {
  const DayCase& d = GetParam();
  DiveConditions c = Unit(d.gf_low, d.gf_high);
  c.levels = d.checked;
  c.where = d.where;
  DayResult day;
  const DiveResult checked = DiveOfDay(c, d.earlier, 1, day);
  ASSERT_EQ(day.earlier.size(), d.earlier.size());
  const double fn2 = 1 - checked.loop_o2_worst;

  Diver diver(d.where.surface_bar, d.where.MetresPerBar());
  double cns = 0, otu = 0;
  for (std::size_t i = 0; i < d.earlier.size(); ++i) {
    SCOPED_TRACE(i + 1);
    Dive(diver, d.earlier[i].levels, fn2, d.gf_low, d.gf_high);
    for (std::size_t k = 0; k < diver.tension.size(); ++k) {
      EXPECT_NEAR(day.earlier[i].surfaced[k], diver.tension[k], 1e-9) << "compartment " << k;
    }
    diver.Stay(d.earlier[i].surface_interval, 0.79);
    diver.runtime = 0;
    cns = (cns + *day.earlier[i].cns_percent) * std::pow(0.5, d.earlier[i].surface_interval / 90);
    otu += day.earlier[i].otu;
  }
  // Down to the checked dive's first level: what is left there before a stop.
  const DiveLevel& first = d.checked.front();
  diver.Travel(first.depth, kDownRate, fn2);
  ASSERT_TRUE(checked.levels.front().no_stop_on_arrival.has_value());
  EXPECT_NEAR(*checked.levels.front().no_stop_on_arrival, NoStopMinutesOf(diver, fn2, d.gf_high),
              2e-3);
  EXPECT_NEAR(day.carried_cns_percent, cns, 1e-9);
  EXPECT_NEAR(*day.cns_percent, cns + *checked.cns_percent, 1e-9);
  EXPECT_NEAR(day.otu, otu + checked.otu, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, DayAgainstReference, testing::ValuesIn(kDays),
                         testing_support::CaseName());

// An earlier dive leaves its nitrogen: the same dive as the day's first has
// more no-stop time than after it, and more after a longer interval.
TEST(DiveDay, TheNoStopTimeGrowsBackWithTheInterval) {
  DiveConditions c = Unit(0.30, 0.75);
  c.levels = {{18, 35}};
  DayResult day;
  const double alone = *DiveOfDay(c, {}, 1, day).levels[0].no_stop_on_arrival;
  EXPECT_TRUE(day.earlier.empty());
  double before = 0;
  for (const double interval : {10.0, 30.0, 120.0, 600.0}) {
    SCOPED_TRACE(interval);
    const double left =
        *DiveOfDay(c, {{{{18, 35}}, interval}}, 1, day).levels[0].no_stop_on_arrival;
    EXPECT_GT(left, before);
    EXPECT_LT(left, alone);
    before = left;
  }
  // After the longest interval the compartments that decide are back where they began.
  EXPECT_NEAR(
      *DiveOfDay(c, {{{{18, 35}}, kLongestSurfaceInterval}}, 1, day).levels[0].no_stop_on_arrival,
      alone, 1e-3);
}

TEST(DiveDay, OxygenOverTheDay) {
  // CNS halves in 90 minutes at the surface; REPEX's daily doses.
  EXPECT_DOUBLE_EQ(CnsAfterSurfaceInterval(40, 90), 20);
  EXPECT_DOUBLE_EQ(CnsAfterSurfaceInterval(40, 180), 10);
  EXPECT_DOUBLE_EQ(CnsAfterSurfaceInterval(40, 0), 40);
  for (const auto& [days, limit] : {std::pair{1, 850.0},
                                    {2, 700.0},
                                    {3, 620.0},
                                    {5, 460.0},
                                    {10, 310.0},
                                    {11, 300.0},
                                    {30, 300.0}}) {
    EXPECT_EQ(DailyOtuLimit(days), limit) << days;
  }
}

// The day's oxygen warnings follow the day's numbers across their edges: the
// CNS carried from dive to dive, the OTU against the dose for the days in a row.
TEST(CheckSetup, WarnsOnTheDaysOxygenExactlyWhereTheDayPassesItsLimits) {
  SetupInputs setup;
  setup.fo2 = 0.8;  // a rich loop, shallow: 1,28 bar at 6 m limits oxygen before nitrogen
  setup.fill = 300;
  setup.cylinder = 20;
  setup.plan = TMixModel{0, 6, 0.5, 1.5, 0.2, 1.6};
  setup.bottom_time = 120;  // 65 % CNS and 175 OTU a dive
  bool seen[2][2] = {};
  for (const int days : {1, 3}) {
    setup.days = days;
    for (std::size_t dives = 0; dives <= 4; ++dives) {
      for (const double interval : {20.0, 60.0, 240.0}) {
        setup.earlier_dives.assign(dives, {{{6, 120}}, interval});
        const SetupResult r = CheckSetup(setup);
        const auto has = [&r](PlanProblemKind kind) {
          return std::any_of(r.problems.begin(), r.problems.end(),
                             [kind](const PlanProblem& p) { return p.kind == kind; });
        };
        SCOPED_TRACE(testing::Message() << days << " days, " << dives << " earlier dives, "
                                        << interval << " min between");
        ASSERT_TRUE(r.day.highest_cns_percent.has_value());
        const bool cns = *r.day.highest_cns_percent > 100;
        const bool otu = r.day.otu > DailyOtuLimit(days);
        EXPECT_EQ(has(PlanProblemKind::kCnsAboveLimit), cns);
        EXPECT_EQ(has(PlanProblemKind::kOtuAboveDailyLimit), otu);
        seen[0][cns] = seen[1][otu] = true;
      }
    }
  }
  EXPECT_TRUE(seen[0][0] && seen[0][1] && seen[1][0] && seen[1][1]);
}

// The day's faults, each at the dive that has it.
TEST(DiveDay, AnEarlierDiveThatIsNoDiveIsNamed) {
  const std::vector<DiveLevel> dive = {{18, 35}};
  EXPECT_EQ(FirstBadEarlierDive({{dive, 30}}), std::nullopt);
  EXPECT_EQ(FirstBadEarlierDive({{dive, kLongestSurfaceInterval}}), std::nullopt);
  const auto fault = [](const std::vector<EarlierDive>& day) {
    const std::optional<BadDay> bad = FirstBadEarlierDive(day);
    return bad ? std::optional(std::pair{bad->fault, bad->dive}) : std::nullopt;
  };
  EXPECT_EQ(fault({{dive, 30}, {{}, 30}}), std::pair(DayFault::kNoLevels, std::size_t{1}));
  EXPECT_EQ(fault({{dive, 0}}), std::pair(DayFault::kSurfaceIntervalOutside, std::size_t{0}));
  EXPECT_EQ(fault({{dive, kLongestSurfaceInterval + 1}}),
            std::pair(DayFault::kSurfaceIntervalOutside, std::size_t{0}));
  EXPECT_EQ(fault({{dive, NAN}}), std::pair(DayFault::kSurfaceIntervalOutside, std::size_t{0}));
  EXPECT_EQ(fault({{dive, 30}, {{{18, 0.1}}, 30}}), std::pair(DayFault::kBadLevel, std::size_t{1}));
  EXPECT_EQ(fault(std::vector<EarlierDive>(kMostDivesADay, {dive, 30})),
            std::pair(DayFault::kTooManyDives, kMostDivesADay - 1));
  EXPECT_EQ(fault(std::vector<EarlierDive>(kMostDivesADay - 1, {dive, 30})), std::nullopt);
}

}  // namespace
}  // namespace nivalor::mix::day_reference
