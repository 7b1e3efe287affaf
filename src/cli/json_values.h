// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>
#include <vector>

#include "mix/number_text.h"
#include "mix/plan_check.h"

namespace nivalor::cli {

// A number, or null where it has no value.
QJsonValue JsonNumber(const std::optional<double>& value);

// The problems of one level as {"kind", "text"} objects.
QJsonArray JsonProblems(const std::vector<mix::PlanProblem>& problems, mix::Level level,
                        mix::NumberStyle style);

}  // namespace nivalor::cli
