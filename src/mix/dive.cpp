// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/dive.h"

#include <algorithm>
#include <cmath>

#include "mix/decompression.h"
#include "mix/loop_po2.h"
#include "mix/math_error.h"
#include "mix/mix_model.h"
#include "mix/oxygen_exposure.h"
#include "mix/units.h"

namespace nivalor::mix {

namespace {

// Pieces a travel is cut into for its oxygen exposure, each at its middle's pO2.
constexpr int kExposurePieces = 64;

struct Exposure {
  std::optional<double> cns_percent = 0.0;
  double otu = 0;

  void Add(double po2, double minutes) {
    const std::optional<double> share = CnsPercent(po2, minutes);
    cns_percent = cns_percent && share ? std::optional(*cns_percent + *share) : std::nullopt;
    otu += Otu(po2, minutes);
  }
  // From `from` to `to` [m] in `minutes`, the loop's O2 fraction `fraction`.
  void AddTravel(double fraction, double from, double to, double minutes,
                 const Surroundings& where) {
    if (minutes <= 0) return;
    const double piece = minutes / kExposurePieces;
    for (int i = 0; i < kExposurePieces; ++i) {
      const double depth = from + (to - from) * (i + 0.5) / kExposurePieces;
      Add(fraction * where.Pressure(depth), piece);
    }
  }
  void Add(const Exposure& other) {
    cns_percent = cns_percent && other.cns_percent
                      ? std::optional(*cns_percent + *other.cns_percent)
                      : std::nullopt;
    otu += other.otu;
  }
};

// The mean ambient pressure [bar] over a piece of the ascent (a steady travel
// or a stop).
double MeanPressure(const AscentPiece& piece, const Surroundings& where) {
  return (where.Pressure(piece.from) + where.Pressure(piece.to)) / 2;
}

// The loop's ascent with its stops: each stop with the loop there, the
// exposure of the whole ascent added to `total`.
DecoResult LoopStops(const AscentSchedule& ascent, const DiveConditions& c, const Dosing& lean,
                     const Dosing& rich, std::optional<double> richest, Exposure& total) {
  DecoResult deco;
  deco.deco_minutes = ascent.deco_minutes;
  deco.reaches_surface = ascent.reaches_surface;
  for (const AscentPiece& piece : ascent.pieces) {
    if (richest) {
      total.AddTravel(*richest, piece.from, piece.to, piece.from == piece.to ? 0 : piece.minutes,
                      c.where);
    } else {
      total.cns_percent.reset();
    }
  }
  for (const DecoStop& stop : ascent.stops) {
    StopResult& s = deco.stops.emplace_back();
    s.stop = stop;
    const double pressure = c.where.Pressure(stop.depth);
    s.po2_low = LoopPO2(pressure, c.vo2_max, lean.dosierung, lean.fo2_dosiergas);
    s.po2_high = LoopPO2(pressure, c.vo2_min, rich.dosierung, rich.fo2_dosiergas);
    s.nominal_low = LoopPO2(pressure, c.vo2_max, c.dosing.dosierung, c.dosing.fo2_dosiergas);
    s.nominal_high = LoopPO2(pressure, c.vo2_min, c.dosing.dosierung, c.dosing.fo2_dosiergas);
    Exposure exposure;
    if (richest) {
      exposure.Add(*richest * pressure, stop.minutes);
    } else {
      exposure.cns_percent.reset();
    }
    s.cns_percent = exposure.cns_percent;
    s.otu = Finite(exposure.otu, Quantity::kOxygenExposure);
    s.gas_l = Finite(rich.dosierung * stop.minutes, Quantity::kEndurance);
    if (richest) total.Add(exposure);
  }
  return deco;
}

// The bailout from `tissues` at the end of the deepest level: on open circuit,
// each gas judged for nitrogen at the lean end of its analysis.
BailoutResult Bailout(const DiveConditions& c, const Tissues& tissues, double depth,
                      double runtime) {
  const double lean_points = c.tolerances.gas_points / 100;
  const double bottom_fo2 = c.bailout ? c.bailout->fo2 : c.dosing.fo2_dosiergas;
  std::vector<AscentGas> gases = {{1 - std::max(0.0, bottom_fo2 - lean_points), depth}};
  BailoutResult r{depth, runtime, {}, {{bottom_fo2, 0, std::nullopt}}, 0};
  if (c.bailout) r.gases[0].available_l = c.bailout->volume * (c.bailout->fill - c.reserve);
  if (c.deco_gas) {
    gases.push_back({1 - std::max(0.0, c.deco_gas->fo2 - lean_points), c.deco_switch});
    r.gases.push_back({c.deco_gas->fo2, 0, c.deco_gas->volume * (c.deco_gas->fill - c.reserve)});
    r.switch_depth = c.deco_switch;
  }
  const Tissues sorted =
      AfterSegment(tissues, gases[0].fn2, depth, depth, kBailoutSortOutMinutes, c.where);
  const double start = runtime + kBailoutSortOutMinutes;
  r.ascent =
      AscendsWithoutStop(sorted, gases[0].fn2, depth, c.gf_high, c.where)
          ? DirectAscent(sorted, depth, start, gases, kBailoutStopDepth, kBailoutStopMinutes,
                         c.where)
          : AscentFrom(sorted, depth, start, gases, {c.gf_low, c.gf_high, c.last_stop, c.where});
  r.gases[0].needed_l =
      c.bailout_rmv * kBailoutSortOutMinutes * c.where.Pressure(depth) / kSurfaceBar;
  for (const AscentPiece& piece : r.ascent.pieces) {
    r.gases[piece.gas].needed_l +=
        c.bailout_rmv * piece.minutes * MeanPressure(piece, c.where) / kSurfaceBar;
  }
  for (BailoutGas& gas : r.gases) {
    gas.needed_l = Finite(gas.needed_l, Quantity::kEndurance);
    if (gas.available_l) gas.available_l = Finite(*gas.available_l, Quantity::kEndurance);
  }
  return r;
}

}  // namespace

std::optional<BadLevel> FirstBadLevel(const std::vector<DiveLevel>& levels) {
  if (levels.size() > kMostDiveLevels) return BadLevel{LevelFault::kTooMany, kMostDiveLevels, 0};
  double before = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const DiveLevel& level = levels[i];
    if (!(level.depth >= 0) || !std::isfinite(level.depth)) {
      return BadLevel{LevelFault::kDepthNotPossible, i, 0};
    }
    if (level.depth > kDeepestLevel) return BadLevel{LevelFault::kTooDeep, i, 0};
    const double travel = TravelMinutes(before, level.depth);
    if (!(level.minutes > 0) || !std::isfinite(level.minutes)) {
      return BadLevel{LevelFault::kMinutesNotPositive, i, travel};
    }
    if (level.minutes < travel) return BadLevel{LevelFault::kShorterThanTravel, i, travel};
    before = level.depth;
  }
  return std::nullopt;
}

DiveResult DiveOf(const DiveConditions& c) {
  DiveResult r;
  const Dosing lean = Leanest(c.dosing, c.tolerances);
  const Dosing rich = Richest(c.dosing, c.tolerances);
  r.loop_o2_worst = std::clamp(
      LoopPO2(kSurfaceBar, c.vo2_max, lean.dosierung, lean.fo2_dosiergas).value_or(0.0), 0.0, 1.0);
  const double fn2 = 1 - r.loop_o2_worst;
  const std::optional<double> richest =
      LoopPO2(kSurfaceBar, c.vo2_min, rich.dosierung, rich.fo2_dosiergas);
  const double high_flow = rich.dosierung;

  Tissues tissues = c.start.value_or(AtTheSite(c.where));
  Tissues at_bailout = tissues;
  double bailout_runtime = 0;
  Exposure total;
  double before = 0, deepest = 0, descended_bar = 0, level_minutes = 0;
  r.decompression_required = false;
  r.worst_level = 0;
  r.highest_po2 = 0;
  for (std::size_t i = 0; i < c.levels.size(); ++i) {
    const DiveLevel& level = c.levels[i];
    LevelResult& l = r.levels.emplace_back();
    l.level = level;
    l.travel = TravelMinutes(before, level.depth);
    const double pressure = c.where.Pressure(level.depth);
    l.po2_low = LoopPO2(pressure, c.vo2_max, lean.dosierung, lean.fo2_dosiergas);
    l.po2_high = LoopPO2(pressure, c.vo2_min, rich.dosierung, rich.fo2_dosiergas);

    tissues = AfterSegment(tissues, fn2, before, level.depth, l.travel, c.where);
    l.no_stop_on_arrival = NoStopMinutes(tissues, fn2, level.depth, c.gf_high, c.where);
    const double stay = level.minutes - l.travel;
    l.minutes_past = l.no_stop_on_arrival ? std::max(0.0, stay - *l.no_stop_on_arrival) : 0.0;
    tissues = AfterSegment(tissues, fn2, level.depth, level.depth, stay, c.where);
    if (l.minutes_past > r.levels[r.worst_level].minutes_past) r.worst_level = i;

    Exposure exposure;
    if (richest) {
      exposure.AddTravel(*richest, before, level.depth, l.travel, c.where);
      exposure.Add(*richest * pressure, stay);
      r.highest_po2 =
          std::max(r.highest_po2, *richest * std::max(pressure, c.where.Pressure(before)));
    } else {
      exposure.cns_percent.reset();
    }
    l.cns_percent = exposure.cns_percent;
    l.otu = Finite(exposure.otu, Quantity::kOxygenExposure);
    total.Add(exposure);

    const double descent_bar = std::max(0.0, pressure - c.where.Pressure(before));
    descended_bar += descent_bar;
    l.gas_l = Finite(high_flow * level.minutes + c.loop_volume * descent_bar / kSurfaceBar,
                     Quantity::kEndurance);
    level_minutes += level.minutes;
    if (level.depth >= deepest) {
      at_bailout = tissues;
      bailout_runtime = level_minutes;
    }
    deepest = std::max(deepest, level.depth);
    before = level.depth;
  }
  // A dive that ends where a direct ascent needs a stop has passed its limit,
  // whatever its levels' minutes said on their way.
  r.decompression_required = r.levels[r.worst_level].minutes_past > 0 ||
                             !AscendsWithoutStop(tissues, fn2, before, c.gf_high, c.where);
  if (c.levels.size() == 1 && r.levels[0].no_stop_on_arrival) {
    r.no_stop_limit = r.levels[0].travel + *r.levels[0].no_stop_on_arrival;
  }

  // The loop's stops where the dive needs them; else the direct ascent.
  const AscentSchedule ascent =
      r.decompression_required
          ? AscentFrom(tissues, before, level_minutes, {{fn2, before}},
                       {c.gf_low, c.gf_high, c.last_stop, c.where})
          : DirectAscent(tissues, before, level_minutes, {{fn2, before}}, 0, 0, c.where);
  r.deco = LoopStops(ascent, c, lean, rich, richest, total);
  r.surfaced = tissues;
  for (const AscentPiece& piece : ascent.pieces) {
    r.surfaced = AfterSegment(r.surfaced, fn2, piece.from, piece.to, piece.minutes, c.where);
  }
  r.ascent_minutes = ascent.ascent_minutes;
  r.dive_minutes = level_minutes + r.ascent_minutes;
  r.cns_percent = total.cns_percent;
  if (r.cns_percent) Finite(*r.cns_percent, Quantity::kOxygenExposure);
  r.otu = Finite(total.otu, Quantity::kOxygenExposure);

  DiveGas& gas = r.gas;
  gas.dosing_l = high_flow * r.dive_minutes;
  gas.descent_l = c.loop_volume * descended_bar / kSurfaceBar;
  gas.flush_l = c.flushes * c.loop_volume * c.where.Pressure(deepest) / kSurfaceBar;
  r.bailout = Bailout(c, at_bailout, deepest, bailout_runtime);
  gas.bailout_l = c.bailout ? 0.0 : r.bailout.gases.front().needed_l;
  gas.needed_l =
      Finite(gas.dosing_l + gas.descent_l + gas.flush_l + gas.bailout_l, Quantity::kEndurance);
  gas.available_l = Finite(c.cylinder * (c.fill - c.reserve), Quantity::kEndurance);
  gas.reserve_l = Finite(c.cylinder * c.reserve, Quantity::kEndurance);
  r.endurance = Finite(gas.available_l / high_flow, Quantity::kEndurance);
  return r;
}

}  // namespace nivalor::mix
