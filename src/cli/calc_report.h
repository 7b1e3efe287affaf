// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "mix/mix_model.h"
#include "mix/number_text.h"
#include "mix/plan_check.h"

namespace nivalor::cli {

// A recalculated plan as one JSON object: the fourteen model fields (each reads
// back as the same double), "texts" with the four result texts under the names
// of the window fields that show them, "loop_po2" with the corner pO2 values
// (null where the loop has no steady state), "warnings" and "notices", the
// plan's problems as {"kind", "text"} objects, and the numbers the safety
// checks rest on: "loop_po2_surface", "dosing_gas_mod_m" and "flush_safe" (the
// flow and gas with a lowest consumption of 0), each null where it has no value.
std::string JsonReport(const mix::TMixModel& model, const std::vector<mix::PlanProblem>& problems,
                       mix::NumberStyle style);

}  // namespace nivalor::cli
