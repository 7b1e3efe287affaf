#pragma once

#include <array>
#include <optional>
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

// An input a problem names, with its value.
struct InputValue {
  InputId input;
  double value;
  friend bool operator==(const InputValue&, const InputValue&) = default;
};

// One problem and what it is about; the text module puts it into words.
struct PlanProblem {
  PlanProblemKind kind;
  // kInputNotPhysical: the input, or the minimum and its maximum.
  // kCornerOutsideLimits: the tolerated pO2, minimum and maximum.
  std::vector<InputValue> inputs = {};
  // kCornerOutsideLimits: the corner.
  std::optional<PlanCorner> corner = {};
};

// The problems of a recalculated plan with its corners (PlanCorners), in the
// order of the kinds above; empty when the plan holds.
std::vector<PlanProblem> CheckPlan(const TMixModel& model,
                                   const std::array<PlanCorner, 4>& corners);

// A short name of the kind for scripts ("no_dosing_flow", ...).
const char* KindName(PlanProblemKind kind);

}  // namespace nivalor::mix
