// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "mix/number_text.h"
#include "mix/plan.h"

namespace nivalor::cli {

// A recalculated plan as one JSON object: the fourteen model fields (each reads
// back as the same double), the JSON entries of every row of the plan ("texts"
// with the four result texts under the names of the window fields that show
// them, "loop_po2" with the corner pO2 values, "loop_po2_surface",
// "dosing_gas_mod_m", "flush_safe", each null where it has no value), and
// "warnings" and "notices", the plan's problems as {"kind", "text"} objects.
std::string JsonReport(const mix::PlanResult& plan, mix::NumberStyle style);

}  // namespace nivalor::cli
