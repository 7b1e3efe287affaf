// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/plan.h"

#include <algorithm>

namespace nivalor::mix {

PlanResult Plan(const TMixModel& model, const Tolerances& tolerances) {
  PlanResult result{model, PlanCorners(model), FactsOf(model, tolerances), {}};
  result.problems = CheckPlan(model, result.corners, result.facts);
  return result;
}

bool HasWarning(const std::vector<PlanProblem>& problems) {
  return std::any_of(problems.begin(), problems.end(), [](const PlanProblem& problem) {
    return LevelOf(problem.kind) == Level::kWarning;
  });
}

bool Answers(const PlanResult& plan) {
  return std::none_of(plan.problems.begin(), plan.problems.end(),
                      [](const PlanProblem& problem) { return LeavesNoPlan(problem.kind); });
}

}  // namespace nivalor::mix
