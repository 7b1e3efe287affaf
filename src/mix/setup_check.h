// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "mix/loop_po2.h"
#include "mix/mix_model.h"
#include "mix/plan_check.h"

namespace nivalor::mix {

// A given dosing setup, checked against a dive: the reverse of the planner's question.
struct SetupInputs {
  double fo2 = 0.32;            // O2 fraction of the dosing gas
  double flow = 12.0;           // nozzle flow [l/min at the surface]
  TMixModel plan;               // depth, consumption and tolerated pO2 ranges (its six inputs)
  double cylinder = 5.0;        // cylinder volume [l]
  double fill = 200.0;          // fill pressure [bar]
  double reserve = 50.0;        // reserve pressure [bar]
  double bottom_time = 60.0;    // [min]
  double gas_tolerance = 1.0;   // the gas analysis, ± percentage points of O2
  double flow_tolerance = 5.0;  // the nozzle flow, ± percent
};

// The fields of a setup that must hold a possible value on their own.
enum class SetupField {
  kGas,            // 0 < gas ≤ 100 %
  kFlow,           // flow > 0
  kCylinder,       // volume > 0
  kFill,           // fill > 0
  kReserve,        // 0 ≤ reserve ≤ fill
  kBottomTime,     // time ≥ 0
  kGasTolerance,   // 0 ≤ tolerance < 100 percentage points
  kFlowTolerance,  // 0 ≤ tolerance < 100 %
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

inline constexpr std::array<SetupFieldDescription, 8> kSetupFields = {{
    {SetupField::kGas, &SetupInputs::fo2, 100, "gas"},
    {SetupField::kFlow, &SetupInputs::flow, 1, "flow"},
    {SetupField::kCylinder, &SetupInputs::cylinder, 1, "cylinder"},
    {SetupField::kFill, &SetupInputs::fill, 1, "fill"},
    {SetupField::kReserve, &SetupInputs::reserve, 1, "reserve"},
    {SetupField::kBottomTime, &SetupInputs::bottom_time, 1, "time"},
    {SetupField::kGasTolerance, &SetupInputs::gas_tolerance, 1, "gas-tolerance"},
    {SetupField::kFlowTolerance, &SetupInputs::flow_tolerance, 1, "flow-tolerance"},
}};

const SetupFieldDescription& Describe(SetupField field);

// A field's value as held, from the value as a user gives it: divided at
// extended precision and rounded once, so that a gas of 33.8 % is held as the
// double nearest to 0.338. GivenOf is the way back, for showing.
double HeldFrom(const SetupFieldDescription& field, long double given);
double GivenOf(const SetupFieldDescription& field, double held);

// The first field that holds an impossible value, if any (every number must be finite).
std::optional<SetupField> FirstImpossibleField(const SetupInputs& setup);

enum class DepthLimit { kLoop, kDosingGas };

struct SetupResult {
  // The dosing the setup gives, for the loop formulas and the plan check.
  TMixModel model;
  // Loop O2 fraction at the lowest and the highest consumption; none without a steady state.
  std::optional<double> loop_fraction_vo2_min, loop_fraction_vo2_max;
  std::array<PlanCorner, 4> corners;
  // The loop's depth window; none where the loop holds nowhere between the limits.
  std::optional<DepthWindow> depth_window;
  // The dosing gas's MOD at the tolerated maximum (capped at the ceiling).
  std::optional<double> dosing_gas_mod;
  // The shallower of the window's deepest point and the MOD, and which of them it is.
  std::optional<double> max_depth;
  DepthLimit max_depth_limited_by = DepthLimit::kLoop;
  double endurance = 0;  // gas endurance [min]
  // The highest loop pO2 of the planned depth range (deepest point, lowest
  // consumption) and the oxygen exposure at it for the bottom time.
  std::optional<double> highest_po2;
  std::optional<double> cns_percent;
  double otu = 0;
  // The depth window with a lean gas and a low flow for the hypoxic side and a
  // rich gas and a high flow for the hyperoxic side, the tolerances at their worst.
  std::optional<DepthWindow> tolerance_window;
  // Warnings and notices, of the same kinds as the plan check's.
  std::vector<PlanProblem> problems;
};

// Checks a setup whose fields are all possible (FirstImpossibleField is empty)
// and whose inputs are finite. Throws EMathError where a number leaves the
// double range (inputs far beyond any dive).
SetupResult CheckSetup(const SetupInputs& setup);

}  // namespace nivalor::mix
