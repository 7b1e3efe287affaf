// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/plan_check.h"

#include <algorithm>
#include <utility>

#include "mix/physiology.h"
#include "mix/units.h"

namespace nivalor::mix {

namespace {

InputValue ValueOf(InputId input, const TMixModel& m) { return {input, m.*Describe(input).field}; }

// Inputs that no dive can have. A consumption of exactly 0 is allowed: it plans
// the gas that a loop flush can take.
void CheckInputs(const TMixModel& m, std::vector<PlanProblem>& problems) {
  for (const InputId input : {InputId::kTMin, InputId::kTMax, InputId::kVo2Min, InputId::kVo2Max}) {
    if (ValueOf(input, m).value < 0) {
      problems.push_back(MakeProblem<PlanProblemKind::kInputNotPhysical>({{ValueOf(input, m)}}));
    }
  }
  const std::pair<InputId, InputId> ranges[] = {{InputId::kTMin, InputId::kTMax},
                                                {InputId::kVo2Min, InputId::kVo2Max},
                                                {InputId::kPo2Min, InputId::kPo2Max}};
  for (const auto& [low, high] : ranges) {
    if (ValueOf(low, m).value > ValueOf(high, m).value) {
      problems.push_back(
          MakeProblem<PlanProblemKind::kInputNotPhysical>({{ValueOf(low, m), ValueOf(high, m)}}));
    }
  }
}

// Tolerated limits that no typed value may move past the physiological ones.
void CheckLimits(const TMixModel& m, std::vector<PlanProblem>& problems) {
  for (const InputId limit : {InputId::kPo2Min, InputId::kPo2Max}) {
    const InputValue value = ValueOf(limit, m);
    if (value.value < kHypoxiaFloorBar || value.value > kHyperoxiaCeilingBar) {
      problems.push_back(MakeProblem<PlanProblemKind::kLimitOutsidePhysiology>({{value}}));
    }
  }
}

bool GasExists(double fo2) { return fo2 >= -kRoundingFraction && fo2 <= 1 + kRoundingFraction; }

// The loop pO2 that the physiological limits bound: at 0 m with the highest
// consumption, where every ascent ends and the loop is leanest, and at the
// deepest point with the consumption that gives the richest loop.
void CheckLoopAgainstPhysiology(const TMixModel& m, const PlanFacts& facts,
                                std::vector<PlanProblem>& problems) {
  if (facts.surface_po2_vo2_max && *facts.surface_po2_vo2_max < kHypoxiaFloorBar - kRoundingBar) {
    problems.push_back(MakeProblem<PlanProblemKind::kHypoxicAtSurface>(
        {PlanCorner{0.0, m.vo2_max, facts.surface_po2_vo2_max}}));
  }
  if (!facts.loop_o2_vo2_min || !facts.loop_o2_vo2_max) return;
  const bool richer_at_min = *facts.loop_o2_vo2_min >= *facts.loop_o2_vo2_max;
  const double vo2 = richer_at_min ? m.vo2_min : m.vo2_max;
  const double fraction = richer_at_min ? *facts.loop_o2_vo2_min : *facts.loop_o2_vo2_max;
  const double deepest = std::max(m.t_max, 0.0);
  const double po2 = fraction * (deepest == m.t_max ? m.p_max : facts.where.surface_bar);
  if (po2 > kHyperoxiaCeilingBar + kRoundingBar) {
    problems.push_back(
        MakeProblem<PlanProblemKind::kLoopPo2AboveCeiling>({PlanCorner{deepest, vo2, po2}}));
  }
}

// The loop under the worst tolerances against the physiological limits, where
// it holds as set; and against the tolerated ones, where only those break.
void CheckTolerances(const TMixModel& m, const PlanFacts& facts,
                     std::vector<PlanProblem>& problems) {
  bool warned = false;
  if (!facts.lean_surface_po2 || *facts.lean_surface_po2 < kHypoxiaFloorBar - kRoundingBar) {
    problems.push_back(MakeProblem<PlanProblemKind::kHypoxicWithinTolerance>(
        {PlanCorner{0.0, m.vo2_max, facts.lean_surface_po2}, facts.tolerances, facts.practical}));
    warned = true;
  }
  if (facts.rich_deepest_po2 && *facts.rich_deepest_po2 > kHyperoxiaCeilingBar + kRoundingBar) {
    problems.push_back(MakeProblem<PlanProblemKind::kHyperoxicWithinTolerance>(
        {PlanCorner{std::max(m.t_max, 0.0), m.vo2_min, facts.rich_deepest_po2}, facts.tolerances,
         facts.practical}));
    warned = true;
  }
  const auto covers = [&m](const std::optional<DepthWindow>& window) {
    return window && window->min <= m.t_min + kRoundingMetres &&
           window->max >= m.t_max - kRoundingMetres;
  };
  // Where the loop does not hold over the planned range even as set, the corners say so.
  if (!warned && covers(facts.depth_window) && !covers(facts.tolerance_window)) {
    problems.push_back(MakeProblem<PlanProblemKind::kToleranceNarrowsWindow>(
        {facts.tolerance_window, facts.practical}));
  }
}

// The dosing gas breathed straight, at the deepest point: beyond its MOD at the
// ceiling, as it may be within its analysis tolerance, it is a warning; as
// analysed beyond the tolerated maximum, a notice.
void CheckDosingGas(const TMixModel& m, const PlanFacts& facts,
                    std::vector<PlanProblem>& problems) {
  const double gas_po2 = m.fo2_dosiergas * m.p_max;
  const double rich_po2 =
      Richest({m.dosierung, m.fo2_dosiergas}, facts.tolerances).fo2_dosiergas * m.p_max;
  const PlanCorner at{m.t_max, 0.0, gas_po2};
  if (rich_po2 > kHyperoxiaCeilingBar + kRoundingBar) {
    problems.push_back(MakeProblem<PlanProblemKind::kDosingGasAboveMod>(
        {PlanCorner{m.t_max, 0.0, rich_po2}, facts.dosing_gas_mod_ceiling,
         facts.rich_dosing_gas_mod_ceiling, facts.tolerances.gas_points, facts.flush_safe}));
  } else if (gas_po2 > m.po2_max + kRoundingBar) {
    problems.push_back(MakeProblem<PlanProblemKind::kDosingGasAboveLimit>(
        {ValueOf(InputId::kPo2Max, m), at, facts.dosing_gas_mod, facts.flush_safe}));
  }
}

void CheckBreathing(const TMixModel& m, const PlanFacts& facts,
                    std::vector<PlanProblem>& problems) {
  if (facts.loop_density) {
    const DensityDetails density{*facts.loop_density, facts.densest_depth};
    if (*facts.loop_density > kGasDensityLimitGramsPerLitre) {
      problems.push_back(MakeProblem<PlanProblemKind::kGasDensityAboveLimit>(density));
    } else if (*facts.loop_density > kGasDensityRecommendedGramsPerLitre) {
      problems.push_back(MakeProblem<PlanProblemKind::kGasDensityHigh>(density));
    }
  }
  if (facts.loop_o2_vo2_max && *facts.loop_o2_vo2_max < kAirO2Fraction - kRoundingFraction) {
    problems.push_back(MakeProblem<PlanProblemKind::kLoopLeanerThanAir>({*facts.loop_o2_vo2_max}));
  }
  // Judged with lean gas and low flow: the loop as it may be.
  if (facts.lean_hypoxic_from_vo2 && *facts.lean_hypoxic_from_vo2 < kWorkloadMargin * m.vo2_max) {
    problems.push_back(MakeProblem<PlanProblemKind::kSmallWorkloadMargin>(
        {*facts.hypoxic_from_vo2, *facts.lean_hypoxic_from_vo2, m.vo2_max}));
  }
}

}  // namespace

namespace {

enum class DosingOrigin { kCalculated, kGiven };

std::vector<PlanProblem> CheckDosing(const TMixModel& m, const std::array<PlanCorner, 4>& corners,
                                     const PlanFacts& facts, DosingOrigin origin) {
  std::vector<PlanProblem> problems;
  const bool calculated = origin == DosingOrigin::kCalculated;
  const bool has_flow = m.dosierung != kNoSolution;
  const bool steady = ReachesSteadyState(m.dosierung, m.vo2_max);
  const bool gas_exists = GasExists(m.fo2_dosiergas);
  // Equal consumptions pin both corners of the formula to one consumption: the
  // plan gives the consumption as its flow, and no steady state. That is the
  // fault to name, not its consequence.
  const bool range_empty = calculated && m.vo2_min == m.vo2_max;

  CheckInputs(m, problems);
  CheckLimits(m, problems);
  if (range_empty) {
    problems.push_back(MakeProblem<PlanProblemKind::kConsumptionRangeEmpty>(
        {{ValueOf(InputId::kVo2Min, m), ValueOf(InputId::kVo2Max, m)}}));
  }
  if (calculated) {
    if (!has_flow) problems.push_back(MakeProblem<PlanProblemKind::kNoDosingFlow>());
    if (m.fo2_dosiergas < -kRoundingFraction) {
      problems.push_back(MakeProblem<PlanProblemKind::kGasBelowZero>());
    }
    if (m.fo2_dosiergas > 1 + kRoundingFraction) {
      problems.push_back(MakeProblem<PlanProblemKind::kGasAboveHundred>());
    }
  }
  if (has_flow && !steady && !range_empty) {
    problems.push_back(MakeProblem<PlanProblemKind::kNoSteadyState>());
  }
  if (has_flow && steady) {
    for (auto corner_at = corners.begin(); corner_at != corners.end(); ++corner_at) {
      const PlanCorner& corner = *corner_at;
      // A depth range of one depth has its corners twice: each is one warning.
      const bool seen = std::any_of(corners.begin(), corner_at, [&corner](const PlanCorner& c) {
        return c.depth == corner.depth && c.vo2 == corner.vo2;
      });
      if (!seen && corner.po2 &&
          (*corner.po2 < m.po2_min - kRoundingBar || *corner.po2 > m.po2_max + kRoundingBar)) {
        problems.push_back(MakeProblem<PlanProblemKind::kCornerOutsideLimits>(
            {ValueOf(InputId::kPo2Min, m), ValueOf(InputId::kPo2Max, m), corner}));
      }
    }
  }
  if (calculated) {
    if (m.pinert_min < 0) problems.push_back(MakeProblem<PlanProblemKind::kEadMinUndefined>());
    if (!steady) problems.push_back(MakeProblem<PlanProblemKind::kEadMaxUndefined>());
  }
  // The loop's own pO2, the tolerances, the gas and the breathing only mean
  // something for a loop that exists.
  if (has_flow && steady && gas_exists) {
    const std::size_t before = problems.size();
    CheckLoopAgainstPhysiology(m, facts, problems);
    if (problems.size() == before) CheckTolerances(m, facts, problems);
    CheckDosingGas(m, facts, problems);
    CheckBreathing(m, facts, problems);
  }
  SortByKind(problems);
  return problems;
}

}  // namespace

std::vector<PlanProblem> CheckPlan(const TMixModel& m, const std::array<PlanCorner, 4>& corners,
                                   const PlanFacts& facts) {
  return CheckDosing(m, corners, facts, DosingOrigin::kCalculated);
}

TMixModel GivenDosingModel(const TMixModel& inputs, const Dosing& dosing,
                           const Surroundings& where) {
  TMixModel m = inputs;
  m.p_min = where.Pressure(m.t_min);
  m.p_max = where.Pressure(m.t_max);
  m.dosierung = dosing.dosierung;
  m.fo2_dosiergas = dosing.fo2_dosiergas;
  m.pinert_min = m.pinert_max = m.ead_min = m.ead_max = 0.0;
  return m;
}

std::vector<PlanProblem> CheckGivenDosing(const TMixModel& m,
                                          const std::array<PlanCorner, 4>& corners,
                                          const PlanFacts& facts) {
  return CheckDosing(m, corners, facts, DosingOrigin::kGiven);
}

void SortByKind(std::vector<PlanProblem>& problems) {
  // Warnings first, then in the order of the kinds.
  std::stable_sort(problems.begin(), problems.end(),
                   [](const PlanProblem& a, const PlanProblem& b) {
                     return std::pair{LevelOf(a.kind), a.kind} < std::pair{LevelOf(b.kind), b.kind};
                   });
}

void SortBySeverity(std::vector<PlanProblem>& problems) {
  SortByKind(problems);
  std::stable_sort(problems.begin(), problems.end(),
                   [](const PlanProblem& a, const PlanProblem& b) {
                     return SeverityRank(a.kind) < SeverityRank(b.kind);
                   });
}

}  // namespace nivalor::mix
