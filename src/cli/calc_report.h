#pragma once

#include <string>

#include "mix/mix_model.h"

namespace nivalor::cli {

// A recalculated plan as German text: the inputs and the four results with the
// window's captions, then the loop pO2 at the four corners of the plan.
std::string TextReport(const mix::TMixModel& model);

// The same as one JSON object: the fourteen model fields (17 significant digits,
// so each reads back as the same double), the four result texts under the names
// of the window fields that show them, and the corner pO2 values (null where
// the loop has no steady state).
std::string JsonReport(const mix::TMixModel& model);

}  // namespace nivalor::cli
