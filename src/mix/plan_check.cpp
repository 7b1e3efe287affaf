#include "mix/plan_check.h"

#include <utility>

namespace nivalor::mix {

namespace {

// Loop pO2 within this of a limit counts as on it: the plan pins two corners to
// the limits, up to rounding.
constexpr double kRoundingBar = 1e-9;
// Dosing-gas fractions within this of 0 or 1 are rounding, not an impossible gas.
constexpr double kRoundingFraction = 1e-9;

InputValue ValueOf(InputId input, const TMixModel& m) { return {input, m.*Describe(input).field}; }

// Inputs that no dive can have. A consumption of exactly 0 is allowed: it plans
// the gas that a loop flush can take.
void CheckInputs(const TMixModel& m, std::vector<PlanProblem>& problems) {
  for (const InputId input : {InputId::kTMin, InputId::kTMax, InputId::kVo2Min, InputId::kVo2Max}) {
    if (ValueOf(input, m).value < 0) {
      problems.push_back({PlanProblemKind::kInputNotPhysical, {ValueOf(input, m)}});
    }
  }
  const std::pair<InputId, InputId> ranges[] = {{InputId::kTMin, InputId::kTMax},
                                                {InputId::kVo2Min, InputId::kVo2Max},
                                                {InputId::kPo2Min, InputId::kPo2Max}};
  for (const auto& [low, high] : ranges) {
    if (ValueOf(low, m).value > ValueOf(high, m).value) {
      problems.push_back({PlanProblemKind::kInputNotPhysical, {ValueOf(low, m), ValueOf(high, m)}});
    }
  }
}

}  // namespace

std::vector<PlanProblem> CheckPlan(const TMixModel& m, const std::array<PlanCorner, 4>& corners) {
  std::vector<PlanProblem> problems;
  const bool has_flow = m.dosierung != kNoSolution;
  const bool steady = ReachesSteadyState(m.dosierung, m.vo2_max);

  CheckInputs(m, problems);
  if (!has_flow) problems.push_back({PlanProblemKind::kNoDosingFlow});
  if (m.fo2_dosiergas < -kRoundingFraction) problems.push_back({PlanProblemKind::kGasBelowZero});
  if (m.fo2_dosiergas > 1 + kRoundingFraction) {
    problems.push_back({PlanProblemKind::kGasAboveHundred});
  }
  if (has_flow && !steady) problems.push_back({PlanProblemKind::kNoSteadyState});
  if (has_flow && steady) {
    for (const PlanCorner& corner : corners) {
      if (corner.po2 &&
          (*corner.po2 < m.po2_min - kRoundingBar || *corner.po2 > m.po2_max + kRoundingBar)) {
        problems.push_back({PlanProblemKind::kCornerOutsideLimits,
                            {ValueOf(InputId::kPo2Min, m), ValueOf(InputId::kPo2Max, m)},
                            corner});
      }
    }
  }
  if (m.pinert_min < 0) problems.push_back({PlanProblemKind::kEadMinUndefined});
  if (!steady) problems.push_back({PlanProblemKind::kEadMaxUndefined});
  return problems;
}

const char* KindName(PlanProblemKind kind) {
  switch (kind) {
    case PlanProblemKind::kInputNotPhysical:
      return "input_not_physical";
    case PlanProblemKind::kNoDosingFlow:
      return "no_dosing_flow";
    case PlanProblemKind::kGasBelowZero:
      return "gas_below_0_percent";
    case PlanProblemKind::kGasAboveHundred:
      return "gas_above_100_percent";
    case PlanProblemKind::kNoSteadyState:
      return "no_steady_state";
    case PlanProblemKind::kCornerOutsideLimits:
      return "corner_outside_limits";
    case PlanProblemKind::kEadMinUndefined:
      return "ead_min_undefined";
    case PlanProblemKind::kEadMaxUndefined:
      return "ead_max_undefined";
  }
  return "unknown";
}

}  // namespace nivalor::mix
