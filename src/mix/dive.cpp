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
  void AddTravel(double fraction, double from, double to, double minutes) {
    if (minutes <= 0) return;
    const double piece = minutes / kExposurePieces;
    for (int i = 0; i < kExposurePieces; ++i) {
      const double depth = from + (to - from) * (i + 0.5) / kExposurePieces;
      Add(fraction * AmbientPressure(depth), piece);
    }
  }
  void Add(const Exposure& other) {
    cns_percent = cns_percent && other.cns_percent
                      ? std::optional(*cns_percent + *other.cns_percent)
                      : std::nullopt;
    otu += other.otu;
  }
};

// The open-circuit ascent from `deepest` [m]: surface litres at `rmv` [l/min].
double BailoutLitres(double deepest, double rmv) {
  const auto travel = [](double from, double to) {
    // The mean pressure of a steady ascent times its minutes.
    return TravelMinutes(from, to) * (AmbientPressure(from) + AmbientPressure(to)) / 2;
  };
  double bar_minutes = kBailoutSortOutMinutes * AmbientPressure(deepest);
  if (deepest > kBailoutStopDepth) {
    bar_minutes += travel(deepest, kBailoutStopDepth) +
                   kBailoutStopMinutes * AmbientPressure(kBailoutStopDepth) +
                   travel(kBailoutStopDepth, 0);
  } else {
    bar_minutes += travel(deepest, 0);
  }
  return rmv * bar_minutes / kSurfaceBar;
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

  Tissues tissues = SaturatedWithAir();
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
    const double pressure = AmbientPressure(level.depth);
    l.po2_low = LoopPO2(pressure, c.vo2_max, lean.dosierung, lean.fo2_dosiergas);
    l.po2_high = LoopPO2(pressure, c.vo2_min, rich.dosierung, rich.fo2_dosiergas);

    tissues = AfterSegment(tissues, fn2, before, level.depth, l.travel);
    l.no_stop_on_arrival = NoStopMinutes(tissues, fn2, level.depth, c.gf_high);
    const double stay = level.minutes - l.travel;
    l.minutes_past = l.no_stop_on_arrival ? std::max(0.0, stay - *l.no_stop_on_arrival) : 0.0;
    tissues = AfterSegment(tissues, fn2, level.depth, level.depth, stay);
    if (l.minutes_past > r.levels[r.worst_level].minutes_past) r.worst_level = i;

    Exposure exposure;
    if (richest) {
      exposure.AddTravel(*richest, before, level.depth, l.travel);
      exposure.Add(*richest * pressure, stay);
      r.highest_po2 =
          std::max(r.highest_po2, *richest * std::max(pressure, AmbientPressure(before)));
    } else {
      exposure.cns_percent.reset();
    }
    l.cns_percent = exposure.cns_percent;
    l.otu = Finite(exposure.otu, Quantity::kOxygenExposure);
    total.Add(exposure);

    const double descent_bar = std::max(0.0, pressure - AmbientPressure(before));
    descended_bar += descent_bar;
    l.gas_l = Finite(high_flow * level.minutes + c.loop_volume * descent_bar / kSurfaceBar,
                     Quantity::kEndurance);
    level_minutes += level.minutes;
    deepest = std::max(deepest, level.depth);
    before = level.depth;
  }
  // A dive that ends where a direct ascent needs a stop has passed its limit,
  // whatever its levels' minutes said on their way.
  r.decompression_required = r.levels[r.worst_level].minutes_past > 0 ||
                             !AscendsWithoutStop(tissues, fn2, before, c.gf_high);
  if (c.levels.size() == 1 && r.levels[0].no_stop_on_arrival) {
    r.no_stop_limit = r.levels[0].travel + *r.levels[0].no_stop_on_arrival;
  }

  r.ascent_minutes = TravelMinutes(before, 0);
  r.dive_minutes = level_minutes + r.ascent_minutes;
  if (richest) {
    total.AddTravel(*richest, before, 0, r.ascent_minutes);
  } else {
    total.cns_percent.reset();
  }
  r.cns_percent = total.cns_percent;
  if (r.cns_percent) Finite(*r.cns_percent, Quantity::kOxygenExposure);
  r.otu = Finite(total.otu, Quantity::kOxygenExposure);

  DiveGas& gas = r.gas;
  gas.dosing_l = high_flow * r.dive_minutes;
  gas.descent_l = c.loop_volume * descended_bar / kSurfaceBar;
  gas.flush_l = c.flushes * c.loop_volume * AmbientPressure(deepest) / kSurfaceBar;
  gas.bailout_l = BailoutLitres(deepest, c.bailout_rmv);
  gas.needed_l =
      Finite(gas.dosing_l + gas.descent_l + gas.flush_l + gas.bailout_l, Quantity::kEndurance);
  gas.available_l = Finite(c.cylinder * (c.fill - c.reserve), Quantity::kEndurance);
  gas.reserve_l = Finite(c.cylinder * c.reserve, Quantity::kEndurance);
  r.endurance = Finite(gas.available_l / high_flow, Quantity::kEndurance);
  return r;
}

}  // namespace nivalor::mix
