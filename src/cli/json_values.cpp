// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/json_values.h"

#include <QString>

#include "texts/catalogue.h"

namespace nivalor::cli {

QJsonValue JsonNumber(const std::optional<double>& value) {
  return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonArray JsonProblems(const std::vector<mix::PlanProblem>& problems, mix::Level level,
                        mix::NumberStyle style) {
  QJsonArray entries;
  for (const mix::PlanProblem& problem : problems) {
    if (mix::LevelOf(problem.kind) != level) continue;
    entries.append(
        QJsonObject{{"kind", QString::fromLatin1(mix::KindName(problem.kind))},
                    {"text", QString::fromStdString(texts::German().ProblemText(problem, style))}});
  }
  return entries;
}

}  // namespace nivalor::cli
