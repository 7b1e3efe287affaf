#pragma once

#include <array>
#include <string>
#include <vector>

#include "mix/inputs.h"
#include "mix/loop_po2.h"
#include "mix/mix_model.h"

namespace nivalor::mix {

// What can make a calculated plan unfit to dive, even though every result
// reads as a number.
enum class PlanProblemKind {
  kInputNotPhysical,     // a negative depth or consumption, or a minimum above its maximum
  kNoDosingFlow,         // the limits and depths admit no constant flow
  kGasBelowZero,         // dosing gas below 0 % O2
  kGasAboveHundred,      // dosing gas above 100 % O2
  kNoSteadyState,        // flow not above the highest consumption
  kCornerOutsideLimits,  // loop pO2 at a corner of the plan outside the tolerated range
  kEadMinUndefined,      // negative inert pressure at the deepest point
  kEadMaxUndefined,      // no inert pressure without a steady state
};

struct PlanProblem {
  PlanProblemKind kind;
  std::string text;  // one or two German sentences, numbers with the current separator
  std::vector<InputId> inputs = {};  // the inputs it concerns, where it names them
};

// The problems of a recalculated plan with its corners (PlanCorners), in the
// order of the kinds above; empty when the plan holds.
std::vector<PlanProblem> CheckPlan(const TMixModel& model,
                                   const std::array<PlanCorner, 4>& corners);

// A short name of the kind for scripts ("no_dosing_flow", ...).
const char* KindName(PlanProblemKind kind);

}  // namespace nivalor::mix
