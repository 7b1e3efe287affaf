// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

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

// The open-circuit bailout ascent the cylinder must hold: a minute at the
// deepest level to sort things out, the ascent at 10 m/min with a stop of three
// minutes at 5 m.
inline constexpr double kBailoutSortOutMinutes = 1.0;
inline constexpr double kBailoutStopDepth = 5.0;
inline constexpr double kBailoutStopMinutes = 3.0;

// Everything the dive is computed from.
struct DiveConditions {
  std::vector<DiveLevel> levels;  // at least one, none of them bad
  Dosing dosing;
  Tolerances tolerances;
  double vo2_min, vo2_max;         // [l/min]
  double gf_low, gf_high;          // fractions
  double loop_volume;              // [l]
  double flushes;                  // loop flushes at the deepest level
  double bailout_rmv;              // breathing rate on open circuit [l/min at the surface]
  double cylinder, fill, reserve;  // [l], [bar], [bar]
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

struct DiveGas {
  double dosing_l;     // the flow with its tolerance over the whole dive
  double descent_l;    // what the automatic diluent valve adds on the way down
  double flush_l;      // the loop flushes at the deepest level
  double bailout_l;    // the open-circuit ascent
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
  double ascent_minutes;    // from the last level to the surface
  double dive_minutes;      // the levels' minutes and the ascent
  // The oxygen exposure of the whole dive, the ascent included; the CNS share
  // has no value where the loop passes the ceiling somewhere.
  std::optional<double> cns_percent;
  double otu;
  double highest_po2;  // the highest loop pO2 of the dive [bar] (rich tolerance)
  double endurance;    // [min] at the flow with its tolerance
  DiveGas gas;
};

// The dive: nitrogen (ZH-L16C with gradient factors) on the loop at its worst,
// oxygen exposure at its richest, and the gas it takes.
DiveResult DiveOf(const DiveConditions& conditions);

}  // namespace nivalor::mix
