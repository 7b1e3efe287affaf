// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/setup_check.h"

#include <algorithm>
#include <cmath>

#include "mix/math_error.h"
#include "mix/oxygen_exposure.h"
#include "mix/physiology.h"
#include "mix/units.h"

namespace nivalor::mix {

namespace {

// Depths within this of the planned range count as covering it: the window's
// edges are computed from rounded fractions.
constexpr double kRoundingMetres = 1e-6;

bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The depth [m] at which a loop of O2 fraction `fraction` reaches `po2` [bar].
double DepthAt(double po2, double fraction) { return (po2 / fraction - 1) * kMetresPerBar; }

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

std::optional<double> LoopFraction(double flow, double fo2, double vo2) {
  return LoopPO2(kSurfaceBar, vo2, flow, fo2);
}

void CheckSupply(const SetupInputs& setup, const SetupResult& result,
                 std::vector<PlanProblem>& problems) {
  if (result.endurance < setup.bottom_time) {
    problems.push_back(MakeProblem<PlanProblemKind::kEnduranceBelowBottomTime>(
        {result.endurance, setup.bottom_time}));
  }
  if (result.cns_percent && *result.cns_percent > 100) {
    problems.push_back(MakeProblem<PlanProblemKind::kCnsAboveLimit>(
        {PlanCorner{setup.plan.t_max, setup.plan.vo2_min, result.highest_po2}, *result.cns_percent,
         setup.bottom_time}));
  }
  const auto covers = [&setup](const std::optional<DepthWindow>& window) {
    return window && window->min <= setup.plan.t_min + kRoundingMetres &&
           window->max >= setup.plan.t_max - kRoundingMetres;
  };
  // Where the loop does not hold over the planned range even as set, the corners say so.
  if (covers(result.depth_window) && !covers(result.tolerance_window)) {
    problems.push_back(
        MakeProblem<PlanProblemKind::kToleranceNarrowsWindow>({result.tolerance_window}));
  }
}

constexpr bool ListedInIdOrder() {
  for (std::size_t i = 0; i < kSetupFields.size(); ++i) {
    if (kSetupFields[i].id != static_cast<SetupField>(i)) return false;
  }
  return true;
}
static_assert(ListedInIdOrder(), "Describe() finds a field at the place of its id");

}  // namespace

const SetupFieldDescription& Describe(SetupField field) {
  return kSetupFields[static_cast<std::size_t>(field)];
}

double HeldFrom(const SetupFieldDescription& field, long double given) {
  return static_cast<double>(given / field.given_per_held);
}

double GivenOf(const SetupFieldDescription& field, double held) {
  return static_cast<double>(held * static_cast<long double>(field.given_per_held));
}

std::optional<SetupField> FirstImpossibleField(const SetupInputs& s) {
  const auto percentage_point_range = [](double v) { return v >= 0 && v < 100; };
  if (!(s.fo2 > 0 && s.fo2 <= 1)) return SetupField::kGas;
  if (!(s.flow > 0) || !std::isfinite(s.flow)) return SetupField::kFlow;
  if (!(s.cylinder > 0) || !std::isfinite(s.cylinder)) return SetupField::kCylinder;
  if (!(s.fill > 0) || !std::isfinite(s.fill)) return SetupField::kFill;
  if (!(s.reserve >= 0 && s.reserve <= s.fill)) return SetupField::kReserve;
  if (!(s.bottom_time >= 0) || !std::isfinite(s.bottom_time)) return SetupField::kBottomTime;
  if (!percentage_point_range(s.gas_tolerance)) return SetupField::kGasTolerance;
  if (!percentage_point_range(s.flow_tolerance)) return SetupField::kFlowTolerance;
  return std::nullopt;
}

SetupResult CheckSetup(const SetupInputs& s) {
  SetupResult r;
  TMixModel& m = r.model;
  m = s.plan;
  m.p_min = AmbientPressure(m.t_min);
  m.p_max = AmbientPressure(m.t_max);
  m.dosierung = s.flow;
  m.fo2_dosiergas = s.fo2;
  m.pinert_min = m.pinert_max = m.ead_min = m.ead_max = 0.0;

  r.loop_fraction_vo2_min = LoopFraction(s.flow, s.fo2, m.vo2_min);
  r.loop_fraction_vo2_max = LoopFraction(s.flow, s.fo2, m.vo2_max);
  r.corners = PlanCorners(m);
  const double low = std::max(m.po2_min, kHypoxiaFloorBar);
  const double high = std::min(m.po2_max, kHyperoxiaCeilingBar);
  r.depth_window = WindowOf(r.loop_fraction_vo2_max, r.loop_fraction_vo2_min, low, high);
  r.dosing_gas_mod = MaximumOperatingDepth(s.fo2, high);
  if (r.depth_window) {
    const bool gas_binds = r.dosing_gas_mod && *r.dosing_gas_mod < r.depth_window->max;
    r.max_depth = gas_binds ? *r.dosing_gas_mod : r.depth_window->max;
    r.max_depth_limited_by = gas_binds ? DepthLimit::kDosingGas : DepthLimit::kLoop;
  }
  r.endurance = Finite(s.cylinder * (s.fill - s.reserve) / s.flow, Quantity::kEndurance);

  for (const PlanCorner& corner : r.corners) {
    if (corner.po2 && (!r.highest_po2 || *corner.po2 > *r.highest_po2)) r.highest_po2 = corner.po2;
  }
  if (r.highest_po2) {
    r.cns_percent = CnsPercent(*r.highest_po2, s.bottom_time);
    if (r.cns_percent) Finite(*r.cns_percent, Quantity::kOxygenExposure);
    r.otu = Finite(Otu(*r.highest_po2, s.bottom_time), Quantity::kOxygenExposure);
  }

  // The tolerances at their worst: a lean gas with a low flow for the hypoxic
  // side, a rich gas with a high flow for the hyperoxic side.
  const double gas_tolerance = s.gas_tolerance / 100;
  const double flow_tolerance = s.flow_tolerance / 100;
  r.tolerance_window = WindowOf(
      LoopFraction(s.flow * (1 - flow_tolerance), s.fo2 - gas_tolerance, m.vo2_max),
      LoopFraction(s.flow * (1 + flow_tolerance), std::min(1.0, s.fo2 + gas_tolerance), m.vo2_min),
      low, high);

  r.problems = CheckGivenDosing(m, r.corners, FactsOf(m));
  CheckSupply(s, r, r.problems);
  SortByKind(r.problems);
  return r;
}

}  // namespace nivalor::mix
