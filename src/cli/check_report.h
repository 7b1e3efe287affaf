// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "mix/number_text.h"
#include "mix/setup_check.h"

namespace nivalor::cli {

// A checked setup as one JSON object: "check" with its results (each null where
// it has no value), and "warnings" and "notices" as {"kind", "text"} objects.
std::string CheckJsonReport(const mix::SetupInputs& setup, const mix::SetupResult& result,
                            mix::NumberStyle style);

}  // namespace nivalor::cli
