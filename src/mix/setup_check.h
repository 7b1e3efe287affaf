// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "mix/loop_po2.h"
#include "mix/mix_model.h"
#include "mix/plan.h"
#include "mix/plan_check.h"

namespace nivalor::mix {

// A given dosing setup, checked against a dive: the reverse of the planner's question.
struct SetupInputs {
  double fo2 = 0.32;          // O2 fraction of the dosing gas
  double flow = 12.0;         // nozzle flow [l/min at the surface]
  TMixModel plan;             // depth, consumption and tolerated pO2 ranges (its six inputs)
  double cylinder = 5.0;      // cylinder volume [l]
  double fill = 200.0;        // fill pressure [bar]
  double reserve = 50.0;      // reserve pressure [bar]
  double bottom_time = 60.0;  // [min]
  double gas_tolerance = Tolerances{}.gas_points;     // the gas analysis, ± percentage points
  double flow_tolerance = Tolerances{}.flow_percent;  // the nozzle flow, ± percent
  // The nozzle's intermediate pressure [bar over ambient at the surface]; 0 where
  // it is not known, and the nozzle is not checked.
  double intermediate_pressure = 0.0;
};

// The fields of a setup that must hold a possible value on their own.
enum class SetupField {
  kGas,                   // 0 < gas ≤ 100 %
  kFlow,                  // flow > 0
  kCylinder,              // volume > 0
  kFill,                  // fill > 0
  kReserve,               // 0 ≤ reserve ≤ fill
  kBottomTime,            // time ≥ 0
  kGasTolerance,          // 0 ≤ tolerance < 100 percentage points
  kFlowTolerance,         // 0 ≤ tolerance < 100 %
  kIntermediatePressure,  // ≥ 0 (0: not checked)
};

// How each field is given: its member, how many of the units a user gives make
// one unit held (the gas is given in percent and held as a fraction: 100), and
// nivalor-calc's option (without the dashes).
struct SetupFieldDescription {
  SetupField id;
  double SetupInputs::*member;
  double given_per_held;
  const char* option;
};

inline constexpr std::array<SetupFieldDescription, 9> kSetupFields = {{
    {SetupField::kGas, &SetupInputs::fo2, 100, "gas"},
    {SetupField::kFlow, &SetupInputs::flow, 1, "flow"},
    {SetupField::kCylinder, &SetupInputs::cylinder, 1, "cylinder"},
    {SetupField::kFill, &SetupInputs::fill, 1, "fill"},
    {SetupField::kReserve, &SetupInputs::reserve, 1, "reserve"},
    {SetupField::kBottomTime, &SetupInputs::bottom_time, 1, "time"},
    {SetupField::kGasTolerance, &SetupInputs::gas_tolerance, 1, "gas-tolerance"},
    {SetupField::kFlowTolerance, &SetupInputs::flow_tolerance, 1, "flow-tolerance"},
    {SetupField::kIntermediatePressure, &SetupInputs::intermediate_pressure, 1, "ip"},
}};

const SetupFieldDescription& Describe(SetupField field);

// A field's value as held, from the value as a user gives it: divided at
// extended precision and rounded once, so that a gas of 33.8 % is held as the
// double nearest to 0.338. GivenOf is the way back, for showing.
double HeldFrom(const SetupFieldDescription& field, long double given);
double GivenOf(const SetupFieldDescription& field, double held);

// The first field that holds an impossible value, if any (every number must be finite).
std::optional<SetupField> FirstImpossibleField(const SetupInputs& setup);

// The tolerances that a setup's fields give.
Tolerances TolerancesOf(const SetupInputs& setup);

// The depth [m] down to which a nozzle at `intermediate_pressure` [bar over
// ambient at the surface] stays choked and keeps its flow:
// (0.528 × (IP + 1 bar) − 1 bar) × 10 m.
double ChokedToDepth(double intermediate_pressure);

enum class DepthLimit { kLoop, kDosingGas, kNozzle };

struct SetupResult {
  // The dosing the setup gives, for the loop formulas and the plan check.
  TMixModel model;
  // The loop's facts: its fractions (its pO2 at the surface), depth windows as
  // set and at the worst tolerances, workload, density.
  PlanFacts facts;
  std::array<PlanCorner, 4> corners;
  // The dosing gas's MOD at the tolerated maximum (capped at the ceiling).
  std::optional<double> dosing_gas_mod;
  // The depth to which the nozzle stays choked, where its intermediate pressure is known.
  std::optional<double> nozzle_depth;
  // The shallowest of the window's deepest point, the MOD and the nozzle's
  // depth, and which of them it is.
  std::optional<double> max_depth;
  DepthLimit max_depth_limited_by = DepthLimit::kLoop;
  double endurance = 0;  // gas endurance [min]
  // The highest loop pO2 of the planned depth range (deepest point, lowest
  // consumption) and the oxygen exposure at it for the bottom time.
  std::optional<double> highest_po2;
  std::optional<double> cns_percent;
  double otu = 0;
  // Warnings and notices, of the same kinds as the plan check's.
  std::vector<PlanProblem> problems;
};

// A plan's setup: `setup` with the plan's inputs and tolerances, and its flow
// and gas rounded to the fewest decimals (up to kMostPlanDecimals) with which
// the check of the setup finds what the plan's own check found (the plan pins
// its loop to the limits, so a rounder gas or flow crosses one of them by a
// hair). Where the plan has no flow and gas, `setup`'s own.
inline constexpr int kMostPlanDecimals = 12;
SetupInputs SetupOfPlan(const PlanResult& plan, SetupInputs setup);

// Checks a setup whose fields are all possible (FirstImpossibleField is empty)
// and whose inputs are finite. Throws EMathError where a number leaves the
// double range (inputs far beyond any dive).
SetupResult CheckSetup(const SetupInputs& setup);

}  // namespace nivalor::mix
