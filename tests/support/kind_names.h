// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

#include "mix/plan_check.h"

namespace nivalor::mix {

// Problem kinds by their names in test failures.
inline void PrintTo(PlanProblemKind kind, std::ostream* out) { *out << KindName(kind); }

}  // namespace nivalor::mix
