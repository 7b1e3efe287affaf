// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/practical_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "mix/loop_po2.h"
#include "mix/math_error.h"
#include "mix/number_text.h"
#include "mix/physiology.h"
#include "mix/setup_check.h"
#include "mix/units.h"

namespace nivalor::mix {

namespace {

// How far beyond the interval's ends [a fraction] a gas step is checked as
// well: the ends are worked out in doubles, and the check counts a loop pO2
// within kRoundingBar of a limit as on it; the check decides.
constexpr double kSlackFraction = 1e-7;
constexpr int kMostGasSteps = 100 * kGasStepsPerPercent;

struct Bound {
  GasBound limit;
  double fraction;
};

// The gas fraction F at which a loop of flow `flow` at consumption `vo2`
// holds the O2 fraction `fraction`: (Q·F − V) / (Q − V) = f.
double GasFor(double fraction, double flow, double vo2) {
  return (fraction * (flow - vo2) + vo2) / flow;
}

// What bounds the gas at every flow of one search: the inputs' pressures and
// the tolerances, worked out once.
class GasBounds {
 public:
  GasBounds(const TMixModel& m, const Tolerances& t, const Surroundings& where)
      : m_(m),
        g_(t.gas_points / 100),
        low_(1 - t.flow_percent / 100),
        high_(1 + t.flow_percent / 100),
        p_min_(where.Pressure(m.t_min)),
        p_max_(where.Pressure(std::max(m.t_max, 0.0))),
        floor_(HypoxiaFloorFraction(where)),
        // The densest loop gas: the richest loop as set at the deepest point.
        densest_((kGasDensityLimitGramsPerLitre / p_max_ - kN2GramsPerLitreBar) /
                 (kO2GramsPerLitreBar - kN2GramsPerLitreBar)) {}

  // The bounds at `flow`, each with the limit it stands for; an upper bound at
  // or beyond pure oxygen is pure oxygen.
  std::pair<Bound, Bound> At(double flow) const {
    const double low_flow = flow * low_;
    const double high_flow = flow * high_;
    if (!(low_flow > m_.vo2_max)) {
      return {{GasBound::kSteadyState, 2.0}, {GasBound::kPureOxygen, 1.0}};
    }
    const Bound lower[] = {
        {GasBound::kLoopMinimum, g_ + GasFor(m_.po2_min / p_min_, low_flow, m_.vo2_max)},
        {GasBound::kHypoxiaFloor, g_ + GasFor(floor_, low_flow, m_.vo2_max)},
        {GasBound::kWorkloadMargin,
         g_ + floor_ + (1 - floor_) * kWorkloadMargin * m_.vo2_max / low_flow},
    };
    const Bound upper[] = {
        {GasBound::kLoopMaximum, GasFor(m_.po2_max / p_max_, high_flow, m_.vo2_min) - g_},
        {GasBound::kCeiling, GasFor(kHyperoxiaCeilingBar / p_max_, high_flow, m_.vo2_min) - g_},
        {GasBound::kDosingGasMod, kHyperoxiaCeilingBar / p_max_ - g_},
        {GasBound::kGasDensity, GasFor(densest_, flow, m_.vo2_min)},
        {GasBound::kPureOxygen, 1.0},
    };
    const auto by_fraction = [](const Bound& a, const Bound& b) { return a.fraction < b.fraction; };
    return {*std::max_element(std::begin(lower), std::end(lower), by_fraction),
            *std::min_element(std::begin(upper), std::end(upper), by_fraction)};
  }

 private:
  const TMixModel& m_;
  double g_, low_, high_, p_min_, p_max_, floor_, densest_;
};

enum class Verdict { kHolds, kFails, kNoDive };

// Whether the loop of `dosing` holds; a loop whose numbers leave the double
// range (inputs far beyond any dive) does not. Where the six inputs themselves
// are no dive, no gas and flow mends them.
Verdict Judge(const TMixModel& m, const Tolerances& t, const Surroundings& where,
              const Dosing& dosing) {
  std::vector<PlanProblem> problems;
  try {
    problems = CheckLoop(m, dosing, t, where);
  } catch (const EMathError&) {
    return Verdict::kFails;
  }
  const bool no_dive = std::any_of(problems.begin(), problems.end(), [](const PlanProblem& p) {
    return p.kind == PlanProblemKind::kInputNotPhysical ||
           p.kind == PlanProblemKind::kLimitOutsidePhysiology;
  });
  if (no_dive) return Verdict::kNoDive;
  return HoldsAsSet(problems) ? Verdict::kHolds : Verdict::kFails;
}

// The first gas step from the middle of [first, last] outwards whose loop
// holds, if any; or that the inputs are no dive.
struct Found {
  std::optional<int> gas_steps;
  bool no_dive = false;
};
Found HoldingGas(const TMixModel& m, const Tolerances& t, const Surroundings& where, int flow_steps,
                 int first, int last) {
  const int middle = first + (last - first) / 2;
  for (int distance = 0; distance <= last - first; ++distance) {
    for (const int steps : {middle - distance, middle + distance + 1}) {
      if (steps < first || steps > last) continue;
      switch (Judge(m, t, where, OnSteps(flow_steps, steps))) {
        case Verdict::kHolds:
          return {steps};
        case Verdict::kNoDive:
          return {std::nullopt, true};
        case Verdict::kFails:
          break;
      }
    }
  }
  return {};
}

// The text of `steps` tenths, as a user types it: "133" gives "13.3".
std::string TenthsText(int steps) {
  return std::to_string(steps / 10) + "." + std::to_string(steps % 10);
}

}  // namespace

bool HoldsAsSet(const std::vector<PlanProblem>& problems) {
  return std::none_of(problems.begin(), problems.end(), [](const PlanProblem& p) {
    return LevelOf(p.kind) == Level::kWarning || p.kind == PlanProblemKind::kSmallWorkloadMargin ||
           p.kind == PlanProblemKind::kToleranceNarrowsWindow;
  });
}

std::vector<PlanProblem> CheckLoop(const TMixModel& inputs, const Dosing& dosing,
                                   const Tolerances& tolerances, const Surroundings& where) {
  const TMixModel m = GivenDosingModel(inputs, dosing, where);
  return CheckGivenDosing(m, PlanCorners(m), FactsOf(m, tolerances, where));
}

std::vector<PlanProblem> CheckLoopWithSuggestions(const TMixModel& inputs, const Dosing& dosing,
                                                  const Tolerances& tolerances,
                                                  const Surroundings& where) {
  const TMixModel m = GivenDosingModel(inputs, dosing, where);
  PlanFacts facts = FactsOf(m, tolerances, where);
  AddSuggestions(inputs, facts);
  return CheckGivenDosing(m, PlanCorners(m), facts);
}

Dosing OnSteps(int flow_steps, int gas_steps) {
  static_assert(kGasStepsPerPercent == 10 && kFlowStepsPerLitre == 10, "steps are tenths");
  const NumberStyle point{'.'};
  return {HeldFrom(Describe(SetupField::kFlow), ParseNumber(TenthsText(flow_steps), point)),
          HeldFrom(Describe(SetupField::kGas), ParseNumber(TenthsText(gas_steps), point))};
}

double TenthsValue(int steps) { return steps / 10.0; }

void AddSuggestions(const TMixModel& inputs, PlanFacts& facts) {
  facts.practical = PracticalPlanOf(inputs, facts.tolerances, facts.where);
  TMixModel flush = inputs;
  flush.vo2_min = 0.0;
  facts.flush_safe = PracticalPlanOf(flush, facts.tolerances, facts.where);
}

PracticalPlan PracticalPlanOf(const TMixModel& m, const Tolerances& t, const Surroundings& where) {
  const int most_flow_steps = static_cast<int>(kMostPracticalFlow * kFlowStepsPerLitre);
  PracticalPlan plan;
  const GasBounds bounds(m, t, where);
  for (int flow_steps = 1; flow_steps <= most_flow_steps; ++flow_steps) {
    // The bounds need the flow only to their slack; the check takes it as typed.
    const auto [lower, upper] = bounds.At(TenthsValue(flow_steps));
    plan.lower = lower.limit;
    plan.upper = upper.limit;
    if (lower.limit == GasBound::kSteadyState ||
        !(std::isfinite(lower.fraction) && std::isfinite(upper.fraction))) {
      continue;
    }
    const auto step = [](double steps) {
      return static_cast<int>(std::clamp(steps, 0.0, kMostGasSteps + 1.0));
    };
    const int first =
        std::max(1, step(std::ceil((lower.fraction - kSlackFraction) * kMostGasSteps)));
    const int last = std::min(kMostGasSteps,
                              step(std::floor((upper.fraction + kSlackFraction) * kMostGasSteps)));
    if (first > last) continue;
    const Found found = HoldingGas(m, t, where, flow_steps, first, last);
    if (found.no_dive) return plan;
    if (found.gas_steps) {
      plan.dosing = OnSteps(flow_steps, *found.gas_steps);
      plan.flow_steps = flow_steps;
      plan.gas_steps = *found.gas_steps;
      return plan;
    }
  }
  return plan;
}

}  // namespace nivalor::mix
