// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "mix/mix_model.h"
#include "mix/plan_check.h"

namespace nivalor::mix {

// The highest flow a practical plan or a suggestion may ask for [l/min at the
// surface]: the constant-mass-flow nozzles in use deliver about 3 to 25 l/min,
// and a cylinder of a few litres feeds more only for minutes.
inline constexpr double kMostPracticalFlow = 30.0;

// The steps in which a diver mixes and sets: the gas to 0,1 % O2, the flow to
// 0,1 l/min, each as many steps per percent and per l/min.
inline constexpr int kGasStepsPerPercent = 10;
inline constexpr int kFlowStepsPerLitre = 10;

// Whether a loop with these problems holds as it is set: no warning, the four
// corners inside the tolerated limits under the worst tolerances (no
// narrowed window) and a margin on the workload.
bool HoldsAsSet(const std::vector<PlanProblem>& problems);

// The loop's own problems, as the setup check finds them, when `dosing` feeds
// a loop over the six inputs of `inputs` under `tolerances`.
std::vector<PlanProblem> CheckLoop(const TMixModel& inputs, const Dosing& dosing,
                                   const Tolerances& tolerances, const Surroundings& where = {});

// CheckLoop's problems as a report shows them: their details offer the
// suggestions (AddSuggestions) for the six inputs of `inputs`.
std::vector<PlanProblem> CheckLoopWithSuggestions(const TMixModel& inputs, const Dosing& dosing,
                                                  const Tolerances& tolerances,
                                                  const Surroundings& where = {});

// The gas and flow a diver can mix and set for the six inputs of `inputs`:
// for each flow step from the lowest up, every condition is linear in the
// gas, which gives an interval of gases; the gases on the grid in and around
// it are checked by CheckLoop, from its middle outwards, until one holds.
PracticalPlan PracticalPlanOf(const TMixModel& inputs, const Tolerances& tolerances,
                              const Surroundings& where = {});

// The suggestions a plan or a setup offers, each a practical plan: for the six
// inputs of `inputs`, and for the same with a lowest consumption of 0, which a
// loop flush can take; under `facts`' tolerances and where they are dived, into `facts`.
void AddSuggestions(const TMixModel& inputs, PlanFacts& facts);

// The flow and gas of `flow_steps` and `gas_steps` steps, held exactly as the
// setup check holds them when they are typed with one decimal ("13.3", "32.0").
Dosing OnSteps(int flow_steps, int gas_steps);

// The value of `steps` tenths as a number: the double nearest to it ("32.0", "13.3").
double TenthsValue(int steps);

}  // namespace nivalor::mix
