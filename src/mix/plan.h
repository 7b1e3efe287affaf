// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <vector>

#include "mix/loop_po2.h"
#include "mix/mix_model.h"
#include "mix/plan_check.h"
#include "mix/practical_plan.h"

namespace nivalor::mix {

// Everything a recalculated plan gives, computed once: what the window, the
// reports, the chart and the card show read it and never compute it again.
struct PlanResult {
  TMixModel model;
  std::array<PlanCorner, 4> corners;
  PlanFacts facts;
  std::vector<PlanProblem> problems;
};

// The result of a model that Recalculate has just derived, its loop checked
// under `tolerances`. Throws EMathError where a number leaves the double range
// (inputs far beyond any dive).
PlanResult Plan(const TMixModel& model, const Tolerances& tolerances = {});

// Whether the plan has a warning: then it is not to be dived.
bool HasWarning(const std::vector<PlanProblem>& problems);

// Whether the plan's flow and gas answer its question: a steady state with a
// real gas and the loop inside the tolerated pO2 at all four corners. Such a
// plan may still have warnings.
bool Answers(const PlanResult& plan);

}  // namespace nivalor::mix
