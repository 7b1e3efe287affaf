// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "mix/deco_schedule.h"
#include "mix/decompression.h"
#include "mix/plan_check.h"

namespace nivalor::mix {

// One level of a dive: a depth [m] and the minutes spent on it, the travel
// from the level before (or from the surface) included.
struct DiveLevel {
  double depth;
  double minutes;
  friend bool operator==(const DiveLevel&, const DiveLevel&) = default;
};
inline constexpr std::size_t kMostDiveLevels = 50;
// No one dives deeper: the deepest dive under pressure reached 701 m (Comex's
// Hydra 10, 1992, in a chamber). A deeper level is refused before any
// computation, whose work grows with the depth.
inline constexpr double kDeepestLevel = 1000.0;

// What makes a list of levels no dive, and the level (from 0).
enum class LevelFault {
  kTooMany,             // more than kMostDiveLevels
  kDepthNotPossible,    // negative or not finite
  kTooDeep,             // deeper than kDeepestLevel
  kMinutesNotPositive,  // zero, negative or not finite
  kShorterThanTravel,   // fewer minutes than the travel to the level takes
};
struct BadLevel {
  LevelFault fault;
  std::size_t index;
  // [min] the way to the level takes, for kMinutesNotPositive and kShorterThanTravel
  double travel;
};
std::optional<BadLevel> FirstBadLevel(const std::vector<DiveLevel>& levels);

// The open-circuit bailout ascent the gas must hold: a minute at the end of the
// deepest level to sort things out, then the ascent on open circuit: with its
// own stops where it needs them, else at 10 m/min with a safety stop of three
// minutes at 5 m.
inline constexpr double kBailoutSortOutMinutes = 1.0;
inline constexpr double kBailoutStopDepth = 5.0;
inline constexpr int kBailoutStopMinutes = 3;

// A cylinder of its own for the bailout: its gas's O2 fraction, volume [l] and fill [bar].
struct BailoutCylinder {
  double fo2;
  double volume;
  double fill;
};

// Everything the dive is computed from.
struct DiveConditions {
  std::vector<DiveLevel> levels;  // at least one, none of them bad
  Dosing dosing;
  Tolerances tolerances;
  double vo2_min, vo2_max;             // [l/min]
  double gf_low, gf_high;              // fractions
  double loop_volume;                  // [l]
  double flushes;                      // loop flushes at the deepest level
  double bailout_rmv;                  // breathing rate on open circuit [l/min at the surface]
  double cylinder, fill, reserve;      // [l], [bar], [bar]; the reserve holds for every cylinder
  double last_stop = kLastStopMetres;  // [m]
  // The bailout's bottom gas from a cylinder of its own; none: the dosing gas
  // from the unit's cylinder, through the bailout valve.
  std::optional<BailoutCylinder> bailout = std::nullopt;
  // A decompression gas for the bailout, switched to at `deco_switch` [m].
  std::optional<BailoutCylinder> deco_gas = std::nullopt;
  double deco_switch = 0;
  // Where it is dived: the surface pressure and the water.
  Surroundings where = {};
  // The tissues on leaving the surface, as the dives before and their surface
  // intervals left them; none for the day's first dive: as the site left them
  // (AtTheSite).
  std::optional<Tissues> start = std::nullopt;
};

struct LevelResult {
  DiveLevel level;
  double travel;  // [min] of the level's minutes spent getting there
  // The loop's pO2 at the level [bar]: lean gas, low flow and the highest
  // consumption; rich gas, high flow and the lowest. None without a steady state.
  std::optional<double> po2_low, po2_high;
  // The minutes that remain at the level on arrival before a direct ascent
  // needs a stop; none where it never will. And the minutes the level stays beyond.
  std::optional<double> no_stop_on_arrival;
  double minutes_past;
  std::optional<double> cns_percent;  // none where the loop passes the ceiling
  double otu;
  double gas_l;  // dosing gas for the level's minutes and the descent fill to it [l]
};

// A stop of the ascent on the loop, with the loop there and what it costs.
struct StopResult {
  DecoStop stop;
  // The loop's pO2 [bar] at the stop at its tolerances (as at a level), and as
  // set: nominal gas and flow at the highest and the lowest consumption.
  std::optional<double> po2_low, po2_high;
  std::optional<double> nominal_low, nominal_high;
  std::optional<double> cns_percent;
  double otu;
  double gas_l;  // dosing gas for the stop's minutes
};

// The ascent on the loop where the dive needs stops: none where it does not.
struct DecoResult {
  std::vector<StopResult> stops;
  double deco_minutes = 0;
  bool reaches_surface = true;
};

// A gas of the bailout ascent: what it needs and, from a cylinder of its own,
// what the cylinder holds above the reserve (none: the unit's cylinder, whose
// gas the dive counts with its own).
struct BailoutGas {
  double fo2;
  double needed_l;
  std::optional<double> available_l;
};

// The open-circuit ascent from the worst moment: the end of the deepest level
// (the last of them where several are as deep), a minute to sort things out,
// then the ascent with its stops.
struct BailoutResult {
  double from_depth;
  double at_runtime;  // [min] when the diver bails out
  AscentSchedule ascent;
  std::vector<BailoutGas> gases;  // the bottom gas, then the deco gas where there is one
  double switch_depth = 0;        // [m] where the deco gas is switched to
};

struct DiveGas {
  double dosing_l;     // the flow with its tolerance over the whole dive
  double descent_l;    // what the automatic diluent valve adds on the way down
  double flush_l;      // the loop flushes at the deepest level
  double bailout_l;    // the open-circuit ascent, where it breathes the dosing gas
  double needed_l;     // their sum
  double available_l;  // volume × (fill − reserve)
  double reserve_l;    // volume × reserve
};

struct DiveResult {
  std::vector<LevelResult> levels;
  // The loop's O2 fraction at its worst for nitrogen: lean gas, low flow and the
  // highest consumption; 0 where that loop has no steady state (it then holds
  // less and less oxygen, and nitrogen is all it has).
  double loop_o2_worst;
  // For a dive of one level: its no-stop bottom time from leaving the surface;
  // none where it has no limit, or for several levels.
  std::optional<double> no_stop_limit;
  bool decompression_required;
  std::size_t worst_level;  // where the dive goes furthest beyond the limit
  DecoResult deco;          // the stops on the loop, where it needs them
  double ascent_minutes;    // from the last level to the surface, the stops included
  double dive_minutes;      // the levels' minutes and the ascent
  // The oxygen exposure of the whole dive, the ascent included; the CNS share
  // has no value where the loop passes the ceiling somewhere.
  std::optional<double> cns_percent;
  double otu;
  double highest_po2;  // the highest loop pO2 of the dive [bar] (rich tolerance)
  double endurance;    // [min] at the flow with its tolerance
  DiveGas gas;
  BailoutResult bailout;
  Tissues surfaced;  // on reaching the surface after the loop's ascent
};

// The dive: nitrogen (ZH-L16C with gradient factors) on the loop at its worst,
// oxygen exposure at its richest, and the gas it takes.
DiveResult DiveOf(const DiveConditions& conditions);

}  // namespace nivalor::mix
