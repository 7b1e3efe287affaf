// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// A second planner, written from the equations and in plain doubles, sharing
// nothing with src/mix but the rules it follows: ZH-L16C loading (Haldane at a
// depth, Schreiner on the way), the ceiling under a gradient factor, and the
// ascent with its stops. The tests hold the program's results against it.

#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace nivalor::mix::reference_planner {

// ZH-L16C for nitrogen as Bühlmann published it (Tauchmedizin, 5th ed., Springer
// 2002): half-time [min], a [bar], b.
struct Coefficients {
  double half_time, a, b;
};
constexpr std::array<Coefficients, 16> kReferenceTable = {{
    {5.0, 1.1696, 0.5578},
    {8.0, 1.0000, 0.6514},
    {12.5, 0.8618, 0.7222},
    {18.5, 0.7562, 0.7825},
    {27.0, 0.6200, 0.8126},
    {38.3, 0.5043, 0.8434},
    {54.3, 0.4410, 0.8693},
    {77.0, 0.4000, 0.8910},
    {109.0, 0.3750, 0.9092},
    {146.0, 0.3500, 0.9222},
    {187.0, 0.3295, 0.9319},
    {239.0, 0.3065, 0.9403},
    {305.0, 0.2835, 0.9477},
    {390.0, 0.2610, 0.9544},
    {498.0, 0.2480, 0.9602},
    {635.0, 0.2327, 0.9653},
}};

constexpr double kVapourBar = 0.0627;
constexpr double kDownRate = 20.0;  // [m/min]
constexpr double kUpRate = 10.0;    // [m/min]
constexpr double kGrid = 3.0;       // [m]

inline double RateConstant(const Coefficients& c) { return std::log(2.0) / c.half_time; }

// The diver: his compartments' nitrogen tensions [bar], his depth and runtime,
// and where he dives: the surface's pressure [bar] and the water's metres per
// bar. He starts saturated with air at that surface.
struct Diver {
  std::array<double, 16> tension;
  double depth = 0;
  double runtime = 0;
  double surface = 1.0;
  double metres_per_bar = 10.0;

  Diver() : Diver(1.0, 10.0) {}
  Diver(double surface_bar, double metres) : surface(surface_bar), metres_per_bar(metres) {
    tension.fill((surface - kVapourBar) * 0.79);
  }

  double AmbientBar(double at) const { return surface + at / metres_per_bar; }
  double InspiredN2(double at, double fn2) const { return (AmbientBar(at) - kVapourBar) * fn2; }

  // To `to` at `rate` [m/min]: Schreiner, with the inspired pressure changing
  // linearly from Pi0 at R bar/min: P = Pi0 + R (t − 1/k) − (Pi0 − P0 − R/k) e^(−kt).
  void Travel(double to, double rate, double fn2) {
    const double t = std::fabs(to - depth) / rate;
    if (t == 0) return;
    const double start = InspiredN2(depth, fn2);
    const double r = (InspiredN2(to, fn2) - start) / t;
    for (std::size_t i = 0; i < tension.size(); ++i) {
      const double k = RateConstant(kReferenceTable[i]);
      tension[i] = start + r * (t - 1 / k) - (start - tension[i] - r / k) * std::exp(-k * t);
    }
    depth = to;
    runtime += t;
  }

  // At the depth: Haldane, P = Pi + (P0 − Pi) e^(−kt).
  void Stay(double minutes, double fn2) {
    const double inspired = InspiredN2(depth, fn2);
    for (std::size_t i = 0; i < tension.size(); ++i) {
      const double k = RateConstant(kReferenceTable[i]);
      tension[i] = inspired + (tension[i] - inspired) * std::exp(-k * minutes);
    }
    runtime += minutes;
  }

  // The deepest depth [m] over the compartments at which P_t = P + gf (a + P/b − P),
  // negative where the surface is within reach.
  double RawCeiling(double gf) const {
    double deepest = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < tension.size(); ++i) {
      const Coefficients& c = kReferenceTable[i];
      const double p = (tension[i] - gf * c.a) / (1 - gf + gf / c.b);
      deepest = std::max(deepest, (p - surface) * metres_per_bar);
    }
    return deepest;
  }
  double Ceiling(double gf) const { return std::max(0.0, RawCeiling(gf)); }
};

struct Gas {
  double fn2, from;
};
struct Stop {
  double depth;
  int minutes;
  double runtime;
  std::size_t gas;
};
struct Piece {
  double from, to, minutes;
  std::size_t gas;
};
struct Schedule {
  std::vector<Stop> stops;
  std::vector<Piece> pieces;
  double surfaced = 0;   // the runtime at the surface, or where the schedule ends
  bool finished = true;  // false where a stop would last past a day: it ends there
  // How near [m] a ceiling came to deciding otherwise: to a grid depth where it
  // was rounded, to the next stop where a stop was ended or drawn out.
  double closest_call = std::numeric_limits<double>::infinity();
  Diver diver;  // on reaching the surface, or where the schedule ends
};

// The gas breathed from `depth` up: the last one whose switch depth it is at or above.
inline std::size_t GasAt(const std::vector<Gas>& gases, double depth) {
  std::size_t chosen = 0;
  for (std::size_t i = 1; i < gases.size(); ++i) {
    if (depth <= gases[i].from) chosen = i;
  }
  return chosen;
}

inline Schedule Ascend(Diver diver, const std::vector<Gas>& gases, double gf_low, double gf_high,
                       double last_stop) {
  Schedule s;
  const auto note = [&](double distance) {
    s.closest_call = std::min(s.closest_call, std::fabs(distance));
  };
  // Up to `to`, split where a gas is switched to.
  const auto rise_to = [&](double to) {
    while (diver.depth > to) {
      double end = to;
      for (std::size_t i = 1; i < gases.size(); ++i) {
        if (gases[i].from < diver.depth && gases[i].from > end) end = gases[i].from;
      }
      const std::size_t gas = GasAt(gases, diver.depth);
      const Piece piece{diver.depth, end, (diver.depth - end) / kUpRate, gas};
      diver.Travel(end, kUpRate, gases[gas].fn2);
      s.pieces.push_back(piece);
    }
  };
  // The ceiling under GF low, rounded down to the grid.
  const auto rounded_ceiling = [&] {
    const double raw = diver.RawCeiling(gf_low);
    note(raw - std::round(raw / kGrid) * kGrid);
    return std::ceil(std::max(0.0, raw) / kGrid) * kGrid;
  };

  // A rounded ceiling at the surface lets the diver rise to the surface: from the
  // bottom, or from where he has risen to on the way to a first stop.
  for (;;) {
    const double ceiling = rounded_ceiling();
    if (ceiling == 0) {
      rise_to(0);
      s.surfaced = diver.runtime;
      s.diver = diver;
      return s;
    }
    const double target = std::max(ceiling, last_stop);
    if (target >= diver.depth) break;
    rise_to(target);
  }
  const double first = diver.depth;
  for (double stop = first; stop > 0;) {
    const double next = stop > last_stop ? stop - kGrid : 0.0;
    const double gf = gf_high + (gf_low - gf_high) * next / first;
    const std::size_t gas = GasAt(gases, stop);
    int minutes = 0;
    bool cleared = false;
    while (!cleared && minutes < 24 * 60) {
      diver.Stay(1, gases[gas].fn2);
      ++minutes;
      const double raw = diver.RawCeiling(gf);
      note(raw - next);
      cleared = raw <= next;
    }
    s.stops.push_back({stop, minutes, diver.runtime, gas});
    s.pieces.push_back({stop, stop, static_cast<double>(minutes), gas});
    if (!cleared) {
      s.finished = false;
      break;
    }
    rise_to(next);
    stop = next;
  }
  s.surfaced = diver.runtime;
  s.diver = diver;
  return s;
}

// Whether a direct ascent at 10 m/min from where the diver is keeps every
// compartment within `gf_high`, looked at every 10 cm of the way.
inline bool AscendsDirectly(Diver diver, double fn2, double gf_high) {
  if (diver.RawCeiling(gf_high) > diver.depth) return false;
  while (diver.depth > 0) {
    diver.Travel(std::max(0.0, diver.depth - 0.1), kUpRate, fn2);
    if (diver.RawCeiling(gf_high) > diver.depth + 1e-9) return false;
  }
  return true;
}

// The minutes the reference diver may stay where he is before a direct ascent
// needs a stop, to a thousandth of a minute.
inline double NoStopMinutesOf(const Diver& diver, double fn2, double gf_high) {
  double low = 0, high = 24 * 60;
  if (!AscendsDirectly(diver, fn2, gf_high)) return 0;
  while (high - low > 1e-3) {
    const double middle = (low + high) / 2;
    Diver stayed = diver;
    stayed.Stay(middle, fn2);
    (AscendsDirectly(stayed, fn2, gf_high) ? low : high) = middle;
  }
  return low;
}

// A single-level dive: down at 20 m/min, at the depth until `bottom_time` after
// leaving the surface, from `diver` (at the surface, saturated where he is).
inline Diver AtTheBottom(double depth, double bottom_time, double fn2, Diver diver = {}) {
  diver.Travel(depth, kDownRate, fn2);
  diver.Stay(bottom_time - diver.runtime, fn2);
  return diver;
}

}  // namespace nivalor::mix::reference_planner
