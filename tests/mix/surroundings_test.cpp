// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Altitude and water: the standard atmosphere and the water's weight, the
// no-stop limits at 0,8 and 0,9 bar held against the second planner, and the
// setup check's loop under a thinner surface.

#include "mix/surroundings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mix/dive.h"
#include "mix/dive_day.h"
#include "mix/mix_model.h"
#include "mix/setup_check.h"
#include "reference_planner.h"
#include "support/named_case.h"

namespace nivalor::mix {
namespace {

TEST(Surroundings, TheStandardAtmosphereAndTheWatersWeight) {
  // ISO 2533's table [hPa]; the formula with its rounded exponent keeps within 0,3 hPa of it.
  for (const auto& [altitude, hpa] : {std::pair{0.0, 1013.25},
                                      {1000.0, 898.76},
                                      {2000.0, 795.01},
                                      {3000.0, 701.21},
                                      {5000.0, 540.48}}) {
    EXPECT_NEAR(SurfaceBarAt(altitude), hpa / 1000, 0.0005) << altitude;
  }
  // A bar of water at standard gravity: 10⁵ Pa / (ρ · 9,80665 m/s²).
  EXPECT_NEAR((Surroundings{1, Water::kSalt}.MetresPerBar()), 9.9485, 1e-4);
  EXPECT_NEAR((Surroundings{1, Water::kFresh}.MetresPerBar()), 10.1972, 1e-4);
  // The planner's convention, to the last bit: the main window's numbers stay as they were.
  const Surroundings nominal;
  EXPECT_TRUE(nominal.Nominal());
  for (const double depth : {0.0, 0.1, 3.0, 18.0, 33.3, 100.0, 999.9}) {
    EXPECT_EQ(nominal.Pressure(depth), AmbientPressure(depth)) << depth;
  }
  EXPECT_FALSE((Surroundings{SurfaceBarAt(0)}.Nominal()));
  EXPECT_FALSE((Surroundings{1, Water::kFresh}.Nominal()));
}

// The no-stop limit of a single level where it is dived: air and two loops
// (their leanest, as the dive breathes them) at 0,8, 0,9 and 1,0 bar.
struct AltitudeCase {
  const char* name;
  double depth;
  Dosing dosing;  // none (a flow of 0): air, breathed on open circuit
  double vo2_max;
  double gf_high;
};

const AltitudeCase kAltitudeCases[] = {
    {"air_18_m", 18, {0, 0}, 0, 0.75},
    {"air_30_m_gf_85", 30, {0, 0}, 0, 0.85},
    {"loop_32_percent_12_l_min_25_m", 25, {12, 0.32}, 1.5, 0.75},
    {"loop_50_percent_6_l_min_18_m", 18, {6, 0.50}, 2.0, 0.75},
};

class NoStopAtAltitude : public testing::TestWithParam<AltitudeCase> {};

// Own reasoning: a thinner surface tolerates less (a + P/b falls by Δp/b, more
// than the 0,79·Δp the saturated tissues lose), so the limit shortens with the
// altitude; the second planner, from the equations, agrees to the second.
TEST_P(NoStopAtAltitude, AgreesWithTheSecondPlannerAndShortensWithTheAltitude) {
  const AltitudeCase& a = GetParam();
  double longer = 1e9;
  for (const double surface : {1.0, 0.9, 0.8}) {
    SCOPED_TRACE(surface);
    const Surroundings where{surface, surface == 1.0 ? Water::kNominal : Water::kFresh};
    DiveConditions c;
    c.levels = {{a.depth, 200}};
    c.dosing = a.dosing;
    c.vo2_min = 0.5;
    c.vo2_max = a.vo2_max;
    c.gf_low = 0.3;
    c.gf_high = a.gf_high;
    c.loop_volume = 6;
    c.flushes = 1;
    c.bailout_rmv = 20;
    c.cylinder = 10;
    c.fill = 200;
    c.reserve = 50;
    c.where = where;
    const bool air = a.dosing.dosierung == 0;
    const double fn2 = air ? 0.79 : 1 - DiveOf(c).loop_o2_worst;
    Tissues tissues = SaturatedWithAir(where);
    tissues = AfterSegment(tissues, fn2, 0, a.depth, a.depth / kDescentMetresPerMinute, where);
    const std::optional<double> limit = NoStopMinutes(tissues, fn2, a.depth, a.gf_high, where);
    ASSERT_TRUE(limit.has_value());

    reference_planner::Diver diver(where.surface_bar, where.MetresPerBar());
    diver.Travel(a.depth, reference_planner::kDownRate, fn2);
    EXPECT_NEAR(*limit, reference_planner::NoStopMinutesOf(diver, fn2, a.gf_high), 2e-3);
    if (!air) {
      EXPECT_NEAR(*DiveOf(c).levels[0].no_stop_on_arrival, *limit, 1e-9);
    }
    EXPECT_LT(*limit, longer);
    longer = *limit;
  }
}

// A diver who has just come up from the coast carries the coast's nitrogen: the
// second planner's diver, saturated at sea level, breathes air at the lake's
// surface for the minutes since, then dives; the limit grows back towards the
// lake's own as he stays.
TEST(RecentArrival, CarriesTheCoastsNitrogen) {
  const double fn2 = 0.79, depth = 18, gf_high = 0.75;
  Surroundings lake{0.8, Water::kFresh};
  const auto limit = [&](const Surroundings& where) {
    const Tissues arrived =
        AfterSegment(AtTheSite(where), fn2, 0, depth, depth / kDescentMetresPerMinute, where);
    return *NoStopMinutes(arrived, fn2, depth, gf_high, where);
  };
  const double settled = limit(lake);
  double before = 0;
  for (const double minutes : {30.0, 120.0, 600.0}) {
    SCOPED_TRACE(minutes);
    lake.arrived = minutes;
    reference_planner::Diver diver(SurfaceBarAt(0), lake.MetresPerBar());
    diver.surface = lake.surface_bar;
    diver.Stay(minutes, fn2);
    diver.Travel(depth, reference_planner::kDownRate, fn2);
    EXPECT_NEAR(limit(lake), reference_planner::NoStopMinutesOf(diver, fn2, gf_high), 2e-3);
    EXPECT_LT(limit(lake), settled);
    EXPECT_GT(limit(lake), before);
    before = limit(lake);
  }
  lake.arrived = kLongestSurfaceInterval;
  EXPECT_NEAR(limit(lake), settled, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Table, NoStopAtAltitude, testing::ValuesIn(kAltitudeCases),
                         testing_support::CaseName());

// The review's setup (50 %, 6 l/min, 0,5 to 2,0 l/min, 18 m for 35 min): its
// loop is 25,0 % at the highest consumption, 21,4 % with lean gas and low flow.
SetupInputs ReviewSetup(double altitude) {
  SetupInputs setup;
  setup.fo2 = 0.5;
  setup.flow = 6;
  setup.plan = TMixModel{18, 18, 0.5, 2.0, 0.2, 1.4};
  setup.cylinder = 10;
  setup.bottom_time = 35;
  setup.intermediate_pressure = 10;
  setup.where = {SurfaceBarAt(altitude), Water::kFresh, altitude};
  return setup;
}

bool Has(const SetupResult& r, PlanProblemKind kind) {
  return std::any_of(r.problems.begin(), r.problems.end(),
                     [kind](const PlanProblem& p) { return p.kind == kind; });
}

// The surface pO2 is the loop's fraction times the surface pressure:
// 0,214 × 0,805 bar = 0,172 bar at 1 900 m, above the floor; 0,150 bar at
// 3 000 m with the tolerances; the loop as set, 0,25 × 0,577 bar = 0,144 bar,
// at 4 500 m (which says it all: the tolerances' warning is left out then).
TEST(CheckSetupAtAltitude, TheSurfaceTurnsHypoxicAsTheAirThins) {
  struct Expected {
    double altitude;
    bool within_tolerance, as_set;
  };
  for (const Expected& e : {Expected{-400, false, false}, Expected{1900, false, false},
                            Expected{3000, true, false}, Expected{4500, false, true}}) {
    SCOPED_TRACE(e.altitude);
    const SetupResult r = CheckSetup(ReviewSetup(e.altitude));
    const double surface = SurfaceBarAt(e.altitude);
    EXPECT_NEAR(*r.facts.surface_po2_vo2_max, 0.25 * surface, 1e-12);
    EXPECT_NEAR(*r.facts.lean_surface_po2, (5.7 * 0.49 - 2.0) / 3.7 * surface, 1e-12);
    EXPECT_EQ(Has(r, PlanProblemKind::kHypoxicWithinTolerance), e.within_tolerance);
    EXPECT_EQ(Has(r, PlanProblemKind::kHypoxicAtSurface), e.as_set);
    EXPECT_TRUE(Has(r, PlanProblemKind::kConditionsDiffer));
    // The loop's fraction stays 25 %, richer than air, however thin the air above it.
    EXPECT_FALSE(Has(r, PlanProblemKind::kLoopLeanerThanAir));
  }
  EXPECT_FALSE(Has(CheckSetup(SetupInputs{}), PlanProblemKind::kConditionsDiffer));
}

// Every depth the check gives is a pressure in the lake: the MOD where the gas
// reaches its limit, the nozzle's where the ambient reaches 0,528 of its
// supply, the windows' edges where the loop reaches the ceiling.
TEST(CheckSetupAtAltitude, EveryDepthIsWhereItsPressureIs) {
  const SetupInputs setup = ReviewSetup(1900);
  const Surroundings& where = setup.where;
  const SetupResult r = CheckSetup(setup);
  EXPECT_NEAR(where.Pressure(*r.dosing_gas_mod), 1.4 / 0.5, 1e-12);
  EXPECT_NEAR(where.Pressure(*r.facts.rich_dosing_gas_mod_ceiling), 1.6 / 0.51, 1e-12);
  EXPECT_NEAR(where.Pressure(*r.nozzle_depth), 0.528 * (10 + where.surface_bar), 1e-12);
  EXPECT_NEAR(where.Pressure(r.facts.depth_window->max) * (6 * 0.5 - 0.5) / 5.5, 1.4, 1e-12);
  // The leanest loop as set keeps 0,25 × 0,805 = 0,201 bar at the surface, above the 0,2 bar
  // tolerated: the window reaches up to it.
  EXPECT_EQ(r.facts.depth_window->min, 0);
  // Against the shore of the sea: the MOD lies deeper up here, where the
  // surface gives less of the limit's pressure; the no-stop limit is shorter.
  const SetupResult sea = CheckSetup(ReviewSetup(0));
  EXPECT_GT(*r.dosing_gas_mod, *sea.dosing_gas_mod);
  EXPECT_LT(*r.dive.no_stop_limit, *sea.dive.no_stop_limit);
}

// What the check suggests up there holds up there.
TEST(CheckSetupAtAltitude, TheSuggestionHoldsWhereItIsDived) {
  SetupInputs setup = ReviewSetup(3000);
  const SetupResult r = CheckSetup(setup);
  ASSERT_TRUE(r.facts.practical.dosing.has_value());
  setup.flow = r.facts.practical.dosing->dosierung;
  setup.fo2 = r.facts.practical.dosing->fo2_dosiergas;
  const SetupResult checked = CheckSetup(setup);
  for (const PlanProblem& problem : checked.problems) {
    if (FoundByBothLoopChecks(problem.kind)) {
      EXPECT_NE(LevelOf(problem.kind), Level::kWarning) << KindName(problem.kind);
    }
  }
  EXPECT_GE(*checked.facts.lean_surface_po2, 0.16);
}

}  // namespace
}  // namespace nivalor::mix
