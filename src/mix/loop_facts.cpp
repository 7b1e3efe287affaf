// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers of a loop with a given flow and gas that the checks rest on:
// its pO2 at the surface, the gas's MODs, the workload at which it turns
// hypoxic, the loop under the worst tolerances, the depth windows and the gas
// density.
#include <algorithm>
#include <cmath>

#include "mix/extended.h"
#include "mix/math_error.h"
#include "mix/physiology.h"
#include "mix/plan_check.h"
#include "mix/units.h"

namespace nivalor::mix {

namespace {

bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The loop's O2 fraction at consumption `vo2` (its pO2 at 1 bar).
std::optional<double> LoopFraction(double flow, double fo2, double vo2) {
  return LoopPO2(kSurfaceBar, vo2, flow, fo2);
}

// The loop's pO2 at the surface of `where` [bar], from its fraction.
std::optional<double> AtSurface(std::optional<double> fraction, const Surroundings& where) {
  if (!fraction) return std::nullopt;
  return *fraction * where.surface_bar;
}

// The depth [m] at which a loop of O2 fraction `fraction` reaches `po2` [bar].
double DepthAt(double po2, double fraction, const Surroundings& where) {
  return where.Depth(po2 / fraction);
}

// Where a loop, leanest at `lean` and richest at `rich` (its fractions at the
// highest and the lowest consumption), stays between `low` and `high` bar.
std::optional<DepthWindow> WindowOf(std::optional<double> lean, std::optional<double> rich,
                                    double low, double high, const Surroundings& where) {
  if (!lean || !rich || !(*lean > 0)) return std::nullopt;
  const double shallowest = std::max(0.0, DepthAt(low, *lean, where));
  const double deepest = DepthAt(high, *rich, where);
  if (!Finite({shallowest, deepest}) || deepest < shallowest) return std::nullopt;
  return DepthWindow{shallowest, deepest};
}

// The consumption [l/min] at which a loop of `flow` and `fo2` falls to the
// hypoxia floor at the surface: Q·(F − f) / (1 − f) with the floor's fraction
// there, f = 0,16 bar / the surface pressure; at least 0.
double HypoxicFrom(double flow, double fo2, const Surroundings& where) {
  const Ext floor = HypoxiaFloorFraction(where);
  return Finite(static_cast<double>(std::max(Ext{0}, Ext{flow} * (fo2 - floor) / (1 - floor))),
                Quantity::kWorkload);
}

bool GasExists(double fo2) { return fo2 >= -kRoundingFraction && fo2 <= 1 + kRoundingFraction; }

}  // namespace

Dosing Leanest(const Dosing& d, const Tolerances& t) {
  return {d.dosierung * (1 - t.flow_percent / 100), d.fo2_dosiergas - t.gas_points / 100};
}

Dosing Richest(const Dosing& d, const Tolerances& t) {
  return {d.dosierung * (1 + t.flow_percent / 100),
          std::min(1.0, d.fo2_dosiergas + t.gas_points / 100)};
}

PlanFacts FactsOf(const TMixModel& m, const Tolerances& t, const Surroundings& where) {
  PlanFacts facts;
  facts.where = where;
  facts.tolerances = t;
  const double flow = m.dosierung;
  const double fo2 = m.fo2_dosiergas;
  const bool dosed = flow != kNoSolution && fo2 != kNoSolution;
  facts.loop_o2_vo2_min = LoopFraction(flow, fo2, m.vo2_min);
  facts.loop_o2_vo2_max = LoopFraction(flow, fo2, m.vo2_max);
  facts.surface_po2_vo2_min = AtSurface(facts.loop_o2_vo2_min, where);
  facts.surface_po2_vo2_max = AtSurface(facts.loop_o2_vo2_max, where);
  if (dosed) {
    facts.dosing_gas_mod = MaximumOperatingDepth(fo2, m.po2_max, where);
    facts.dosing_gas_mod_ceiling = MaximumOperatingDepth(fo2, kHyperoxiaCeilingBar, where);
  }
  const Dosing lean = Leanest({flow, fo2}, t);
  const Dosing rich = Richest({flow, fo2}, t);
  if (dosed) {
    facts.rich_dosing_gas_mod_ceiling =
        MaximumOperatingDepth(rich.fo2_dosiergas, kHyperoxiaCeilingBar, where);
  }
  if (dosed && flow > 0 && GasExists(fo2)) {
    facts.hypoxic_from_vo2 = HypoxicFrom(flow, fo2, where);
    facts.lean_hypoxic_from_vo2 = HypoxicFrom(lean.dosierung, lean.fo2_dosiergas, where);
    facts.anoxic_from_vo2 = Finite(static_cast<double>(Ext{flow} * fo2), Quantity::kWorkload);
  }
  const std::pair<double, double> corners[] = {
      {m.t_min, m.vo2_min}, {m.t_min, m.vo2_max}, {m.t_max, m.vo2_min}, {m.t_max, m.vo2_max}};
  for (std::size_t i = 0; i < facts.tolerance_corners.size(); ++i) {
    const auto [depth, vo2] = corners[i];
    const double pressure = where.Pressure(depth);
    facts.tolerance_corners[i] = {
        depth, vo2,
        dosed ? LoopPO2(pressure, vo2, lean.dosierung, lean.fo2_dosiergas) : std::nullopt,
        dosed ? LoopPO2(pressure, vo2, rich.dosierung, rich.fo2_dosiergas) : std::nullopt};
  }

  if (dosed) {
    facts.lean_surface_po2 =
        AtSurface(LoopFraction(lean.dosierung, lean.fo2_dosiergas, m.vo2_max), where);
    const double deepest = std::max(m.t_max, 0.0);
    facts.rich_deepest_po2 =
        LoopPO2(where.Pressure(deepest), m.vo2_min, rich.dosierung, rich.fo2_dosiergas);
  }

  const double low = std::max(m.po2_min, kHypoxiaFloorBar);
  const double high = std::min(m.po2_max, kHyperoxiaCeilingBar);
  facts.depth_window = WindowOf(facts.loop_o2_vo2_max, facts.loop_o2_vo2_min, low, high, where);
  if (dosed) {
    facts.tolerance_window =
        WindowOf(LoopFraction(lean.dosierung, lean.fo2_dosiergas, m.vo2_max),
                 LoopFraction(rich.dosierung, rich.fo2_dosiergas, m.vo2_min), low, high, where);
  }

  // The densest loop gas: the deepest point of the planned range, the richest loop.
  const std::optional<double> richest =
      facts.loop_o2_vo2_min && facts.loop_o2_vo2_max
          ? std::optional(std::max(*facts.loop_o2_vo2_min, *facts.loop_o2_vo2_max))
          : std::nullopt;
  facts.densest_depth = std::max({m.t_min, m.t_max, 0.0});
  if (richest && GasExists(*richest)) {
    const Ext pressure = where.Pressure(facts.densest_depth);
    facts.loop_density =
        Finite(static_cast<double>(pressure * (*richest * Ext{kO2GramsPerLitreBar} +
                                               (1 - Ext{*richest}) * kN2GramsPerLitreBar)),
               Quantity::kGasDensity);
  }
  return facts;
}

}  // namespace nivalor::mix
