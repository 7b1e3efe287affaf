// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/plan.h"

#include <algorithm>

namespace nivalor::mix {

namespace {

// Whether the six inputs can be a dive at all: no practical plan is looked for
// where the plan's own check already finds that they cannot.
bool InputsAreADive(const std::vector<PlanProblem>& problems) {
  return std::none_of(problems.begin(), problems.end(), [](const PlanProblem& p) {
    return p.kind == PlanProblemKind::kInputNotPhysical ||
           p.kind == PlanProblemKind::kLimitOutsidePhysiology ||
           p.kind == PlanProblemKind::kConsumptionRangeEmpty;
  });
}

}  // namespace

PlanResult Plan(const TMixModel& model, const Tolerances& tolerances) {
  PlanResult result{model, PlanCorners(model), FactsOf(model, tolerances), {}};
  result.problems = CheckPlan(model, result.corners, result.facts);
  if (!InputsAreADive(result.problems)) return result;
  // Checked again, now that the suggestions its problems offer are known.
  AddSuggestions(model, result.facts);
  result.problems = CheckPlan(model, result.corners, result.facts);
  const PracticalPlan& practical = result.facts.practical;
  if (!practical.dosing) {
    result.problems.push_back(MakeProblem<PlanProblemKind::kNoPracticalPlan>(
        {practical.lower, practical.upper, kMostPracticalFlow}));
    SortByKind(result.problems);
  }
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
