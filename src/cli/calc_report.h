#pragma once

#include <string>
#include <vector>

#include "mix/mix_model.h"
#include "mix/plan_check.h"

namespace nivalor::cli {

// A recalculated plan as German text: the inputs and the four results with the
// window's captions, the loop pO2 at the four corners of the plan, and the
// plan's problems, if any.
std::string TextReport(const mix::TMixModel& model, const std::vector<mix::PlanProblem>& problems);

// The same as one JSON object: the fourteen model fields (17 significant digits,
// so each reads back as the same double), the four result texts under the names
// of the window fields that show them, and the corner pO2 values (null where
// the loop has no steady state), and "warnings", the plan's problems as
// {"kind", "text"} objects.
std::string JsonReport(const mix::TMixModel& model, const std::vector<mix::PlanProblem>& problems);

}  // namespace nivalor::cli
