// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers of a loop with a given flow and gas that the checks rest on:
// its pO2 at the surface, the gas's MODs, the workload at which it turns
// hypoxic, the loop under the worst tolerances, the depth windows, the
// tolerant plan and the gas density.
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

// The loop's O2 fraction at consumption `vo2` (its pO2 at the surface).
std::optional<double> LoopFraction(double flow, double fo2, double vo2) {
  return LoopPO2(kSurfaceBar, vo2, flow, fo2);
}

// The depth [m] at which a loop of O2 fraction `fraction` reaches `po2` [bar].
double DepthAt(double po2, double fraction) {
  return (po2 / fraction - kSurfaceBar) * kMetresPerBar;
}

// Where a loop, leanest at `lean` and richest at `rich` (its fractions at the
// highest and the lowest consumption), stays between `low` and `high` bar.
std::optional<DepthWindow> WindowOf(std::optional<double> lean, std::optional<double> rich,
                                    double low, double high) {
  if (!lean || !rich || !(*lean > 0)) return std::nullopt;
  const double shallowest = std::max(0.0, DepthAt(low, *lean));
  const double deepest = DepthAt(high, *rich);
  if (!Finite({shallowest, deepest}) || deepest < shallowest) return std::nullopt;
  return DepthWindow{shallowest, deepest};
}

// The consumption [l/min] at which a loop of `flow` and `fo2` falls to the
// hypoxia floor at the surface: Q·(F − 0,16) / (1 − 0,16), at least 0.
double HypoxicFrom(double flow, double fo2) {
  return Finite(static_cast<double>(std::max(Ext{0}, Ext{flow} * (fo2 - Ext{kHypoxiaFloorBar}) /
                                                         (1 - Ext{kHypoxiaFloorBar}))),
                Quantity::kWorkload);
}

bool GasExists(double fo2) { return fo2 >= -kRoundingFraction && fo2 <= 1 + kRoundingFraction; }

std::optional<Dosing> FlushSafe(const TMixModel& m) {
  TMixModel flush = m;
  flush.vo2_min = 0.0;
  try {
    Recalculate(flush);
  } catch (const EMathError&) {
    return std::nullopt;  // a plan beyond the double range has no flush-safe form either
  }
  if (flush.dosierung == kNoSolution || !ReachesSteadyState(flush.dosierung, flush.vo2_max) ||
      !GasExists(flush.fo2_dosiergas)) {
    return std::nullopt;
  }
  return Dosing{flush.dosierung, flush.fo2_dosiergas};
}

}  // namespace

Dosing Leanest(const Dosing& d, const Tolerances& t) {
  return {d.dosierung * (1 - t.flow_percent / 100), d.fo2_dosiergas - t.gas_points / 100};
}

Dosing Richest(const Dosing& d, const Tolerances& t) {
  return {d.dosierung * (1 + t.flow_percent / 100),
          std::min(1.0, d.fo2_dosiergas + t.gas_points / 100)};
}

std::optional<Dosing> TolerantPlan(const TMixModel& m, const Tolerances& t) {
  // The hyperoxic corner (deepest, lowest consumption) on po2_max with rich gas
  // and high flow, the hypoxic one (shallowest, highest consumption) on po2_min
  // with lean gas and low flow: with a = po2_max / p_max, b = po2_min / p_min,
  // the loop fraction (Q·F − V) / (Q − V) = a gives F + g = a + (1 − a)·Vmin / (Q·(1 + q)),
  // and = b gives F − g = b + (1 − b)·Vmax / (Q·(1 − q)); their difference is 2g.
  const Ext p_min = AmbientPressure(m.t_min);
  const Ext p_max = AmbientPressure(m.t_max);
  if (!(p_min > 0 && p_max > 0)) return std::nullopt;
  const Ext a = m.po2_max / p_max;
  const Ext b = m.po2_min / p_min;
  const Ext g = Ext{t.gas_points} / 100;
  const Ext q = Ext{t.flow_percent} / 100;
  const Ext denominator = 2 * g - a + b;
  if (Abs(denominator) < ExtBits(0x3FD7, 0x8CBCCC096F5088CC)) return std::nullopt;  // 1e-12
  const Ext flow = ((1 - a) * m.vo2_min / (1 + q) - (1 - b) * m.vo2_max / (1 - q)) / denominator;
  if (!(flow > 0)) return std::nullopt;
  const Ext fo2 = a + (1 - a) * m.vo2_min / (flow * (1 + q)) - g;
  const Dosing plan{static_cast<double>(flow), static_cast<double>(fo2)};
  if (!Finite({plan.dosierung, plan.fo2_dosiergas})) return std::nullopt;
  // A gas that exists at both ends of its tolerance, a steady state with the
  // least flow, and every corner inside the limits (which the two binding ones
  // imply for a sound plan; checked, for inputs that are not).
  const Dosing lean = Leanest(plan, t);
  const Dosing rich = Richest(plan, t);
  if (lean.fo2_dosiergas < -kRoundingFraction || plan.fo2_dosiergas + g > 1 + kRoundingFraction) {
    return std::nullopt;
  }
  for (const auto& [depth, vo2] : {std::pair{m.t_min, m.vo2_min}, std::pair{m.t_min, m.vo2_max},
                                   std::pair{m.t_max, m.vo2_min}, std::pair{m.t_max, m.vo2_max}}) {
    const double pressure = AmbientPressure(depth);
    const std::optional<double> low = LoopPO2(pressure, vo2, lean.dosierung, lean.fo2_dosiergas);
    const std::optional<double> high = LoopPO2(pressure, vo2, rich.dosierung, rich.fo2_dosiergas);
    if (!low || !high || *low < m.po2_min - kRoundingBar || *high > m.po2_max + kRoundingBar) {
      return std::nullopt;
    }
  }
  return plan;
}

PlanFacts FactsOf(const TMixModel& m, const Tolerances& t) {
  PlanFacts facts;
  facts.tolerances = t;
  facts.tolerant_plan = TolerantPlan(m, t);
  facts.flush_safe = FlushSafe(m);
  const double flow = m.dosierung;
  const double fo2 = m.fo2_dosiergas;
  const bool dosed = flow != kNoSolution && fo2 != kNoSolution;
  facts.surface_po2_vo2_min = LoopFraction(flow, fo2, m.vo2_min);
  facts.surface_po2_vo2_max = LoopFraction(flow, fo2, m.vo2_max);
  if (dosed) {
    facts.dosing_gas_mod = MaximumOperatingDepth(fo2, m.po2_max);
    facts.dosing_gas_mod_ceiling = MaximumOperatingDepth(fo2, kHyperoxiaCeilingBar);
  }
  const Dosing lean = Leanest({flow, fo2}, t);
  const Dosing rich = Richest({flow, fo2}, t);
  if (dosed) {
    facts.rich_dosing_gas_mod_ceiling =
        MaximumOperatingDepth(rich.fo2_dosiergas, kHyperoxiaCeilingBar);
  }
  if (dosed && flow > 0 && GasExists(fo2)) {
    facts.hypoxic_from_vo2 = HypoxicFrom(flow, fo2);
    facts.lean_hypoxic_from_vo2 = HypoxicFrom(lean.dosierung, lean.fo2_dosiergas);
    facts.anoxic_from_vo2 = Finite(static_cast<double>(Ext{flow} * fo2), Quantity::kWorkload);
  }
  const std::pair<double, double> corners[] = {
      {m.t_min, m.vo2_min}, {m.t_min, m.vo2_max}, {m.t_max, m.vo2_min}, {m.t_max, m.vo2_max}};
  for (std::size_t i = 0; i < facts.tolerance_corners.size(); ++i) {
    const auto [depth, vo2] = corners[i];
    const double pressure = AmbientPressure(depth);
    facts.tolerance_corners[i] = {
        depth, vo2,
        dosed ? LoopPO2(pressure, vo2, lean.dosierung, lean.fo2_dosiergas) : std::nullopt,
        dosed ? LoopPO2(pressure, vo2, rich.dosierung, rich.fo2_dosiergas) : std::nullopt};
  }

  if (dosed) {
    facts.lean_surface_po2 = LoopFraction(lean.dosierung, lean.fo2_dosiergas, m.vo2_max);
    const double deepest = std::max(m.t_max, 0.0);
    facts.rich_deepest_po2 =
        LoopPO2(AmbientPressure(deepest), m.vo2_min, rich.dosierung, rich.fo2_dosiergas);
  }

  const double low = std::max(m.po2_min, kHypoxiaFloorBar);
  const double high = std::min(m.po2_max, kHyperoxiaCeilingBar);
  facts.depth_window = WindowOf(facts.surface_po2_vo2_max, facts.surface_po2_vo2_min, low, high);
  if (dosed) {
    facts.tolerance_window =
        WindowOf(LoopFraction(lean.dosierung, lean.fo2_dosiergas, m.vo2_max),
                 LoopFraction(rich.dosierung, rich.fo2_dosiergas, m.vo2_min), low, high);
  }

  // The densest loop gas: the deepest point of the planned range, the richest loop.
  const std::optional<double> richest =
      facts.surface_po2_vo2_min && facts.surface_po2_vo2_max
          ? std::optional(std::max(*facts.surface_po2_vo2_min, *facts.surface_po2_vo2_max))
          : std::nullopt;
  facts.densest_depth = std::max({m.t_min, m.t_max, 0.0});
  if (richest && GasExists(*richest)) {
    const Ext pressure = AmbientPressure(facts.densest_depth);
    facts.loop_density =
        Finite(static_cast<double>(pressure * (*richest * Ext{kO2GramsPerLitreBar} +
                                               (1 - Ext{*richest}) * kN2GramsPerLitreBar)),
               Quantity::kGasDensity);
  }
  return facts;
}

}  // namespace nivalor::mix
