// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "mix/decompression.h"

namespace nivalor::mix {

// The grid the stops lie on [m], and the shallowest stop a schedule may end
// with (3 m; 6 m where the diver wants to avoid the swell).
inline constexpr double kStopGridMetres = 3.0;
inline constexpr double kLastStopMetres = 3.0;
inline constexpr double kDeepLastStopMetres = 6.0;

// No ascent is planned whose stops take longer than a day: a breathed gas that
// never lets the tissues clear the next stop (a loop without oxygen) ends its
// schedule there, unfinished.
inline constexpr int kLongestDecoMinutes = 24 * 60;

// A gas breathed on the ascent: its nitrogen fraction, from the depth [m] where
// the diver switches to it up to the surface. The first gas of a list is
// breathed from the bottom; each further one from its switch depth, shallower
// than the one before.
struct AscentGas {
  double fn2;
  double from_depth;
};

// How the ascent is made: the gradient factors (fractions), the last stop's
// depth [m], and where (the depths are in its water, under its surface).
struct AscentRules {
  double gf_low;
  double gf_high;
  double last_stop = kLastStopMetres;
  Surroundings where = {};
};

struct DecoStop {
  double depth;     // [m]
  int minutes;      // whole minutes at the stop, the travel to it not included
  double runtime;   // [min] on leaving it, from leaving the surface
  std::size_t gas;  // the ascent gas breathed there (an index into the list)
};

// One piece of the ascent, for the gas, the oxygen exposure and the profile:
// from `from` to `to` [m] in `minutes`, on one gas; a stop where both depths agree.
struct AscentPiece {
  double from, to;
  double minutes;
  std::size_t gas;
};

struct AscentSchedule {
  std::vector<DecoStop> stops;  // deepest first; none for a direct ascent
  std::vector<AscentPiece> pieces;
  double deco_minutes = 0;    // the stops' minutes
  double ascent_minutes = 0;  // from leaving the bottom to the surface, stops included
  // False where the stops would take more than kLongestDecoMinutes in all: the
  // schedule ends at the stop where they would.
  bool reaches_surface = true;
};

// The ceiling [m] (0 at or above the surface) of `tissues` under the gradient factor `gf`.
double Ceiling(const Tissues& tissues, double gf, const Surroundings& where = {});

// The ascent from `depth` [m], `runtime` [min] after leaving the surface, with
// `tissues` as they are there, on `gases` (the first breathed from the bottom):
//   - at 10 m/min to the first stop: up to the ceiling under GF low, rounded to
//     the stop grid downwards (deeper); the ceiling is worked out again there, and
//     the diver rises on as long as it lets him;
//   - stops every 3 m from there, the last at `rules.last_stop`; the gradient
//     factor rises linearly from GF low at the first stop to GF high at the surface;
//   - at each stop whole minutes, at least one (the travel to the next stop not
//     counted in it), until the ceiling under the next stop's gradient factor lies
//     at or above the next stop;
//   - a gas is switched to where the ascent reaches its depth.
// Where the ceiling under GF low lies at the surface, at the bottom or where the
// diver has risen to on the way to a first stop, he rises on to the surface.
AscentSchedule AscentFrom(const Tissues& tissues, double depth, double runtime,
                          const std::vector<AscentGas>& gases, const AscentRules& rules);

// The ascent from `depth` that needs no stop, with a stop of `stop_minutes` at
// `stop_depth` on the way where it lies above `depth` (a safety stop), on `gases`
// as above.
AscentSchedule DirectAscent(const Tissues& tissues, double depth, double runtime,
                            const std::vector<AscentGas>& gases, double stop_depth,
                            int stop_minutes, const Surroundings& where = {});

}  // namespace nivalor::mix
