#pragma once

#include <ostream>
#include <span>
#include <string>

#include "mix/number_text.h"

namespace nivalor::cli {

// Exit statuses of nivalor-calc.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitPlanProblem = 3;  // the report was written, but the plan does not hold

// Runs nivalor-calc on its arguments (without the program name): reads the
// inputs, recalculates, and writes the report to `out`, its numbers in `style`.
// On bad input or a calculation error writes one line to `err`, nothing to
// `out`, and returns kExitBadInput. A plan with problems is reported with its
// warnings and returns kExitPlanProblem.
int RunCalc(std::span<const std::string> args, mix::NumberStyle style, std::ostream& out,
            std::ostream& err);

}  // namespace nivalor::cli
