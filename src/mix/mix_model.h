// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace nivalor::mix {

// The six planning inputs of a constant-mass-flow semi-closed rebreather and
// everything derived from them. Plain data: the window writes the inputs and
// calls Recalculate.
struct TMixModel {
  // Inputs.
  double t_min = 0.0;    // minimum operating depth [m]
  double t_max = 0.0;    // maximum operating depth [m]
  double vo2_min = 0.0;  // minimum O2 consumption [l/min]
  double vo2_max = 0.0;  // maximum O2 consumption [l/min]
  double po2_min = 0.0;  // minimum tolerated loop pO2 [bar]
  double po2_max = 0.0;  // maximum tolerated loop pO2 [bar]
  // Derived by Recalculate.
  double p_min = 0.0;          // ambient pressure at t_min [bar]
  double p_max = 0.0;          // ambient pressure at t_max [bar]
  double dosierung = 0.0;      // constant dosing flow [l/min]; kNoSolution when none exists
  double fo2_dosiergas = 0.0;  // O2 fraction of the dosing gas; kNoSolution when undefined
  double pinert_min = 0.0;     // inert pressure at t_max while the loop holds po2_max [bar]
  double pinert_max = 0.0;     // inert pressure at t_max at vo2_max [bar]; 0 when undefined
  double ead_min = 0.0;        // equivalent air depth from pinert_min [m]
  double ead_max = 0.0;        // equivalent air depth from pinert_max [m]
};

// The fourteen fields by name, for whatever lists or checks all of them (the
// JSON report, the finiteness check, tests): the six inputs first, then the
// eight derived values.
struct ModelField {
  const char* name;  // the field's name, which is also its JSON key
  double TMixModel::*field;
  bool derived;  // written by Recalculate
};

inline constexpr std::array<ModelField, 14> kModelFields = {{
    {"t_min", &TMixModel::t_min, false},
    {"t_max", &TMixModel::t_max, false},
    {"vo2_min", &TMixModel::vo2_min, false},
    {"vo2_max", &TMixModel::vo2_max, false},
    {"po2_min", &TMixModel::po2_min, false},
    {"po2_max", &TMixModel::po2_max, false},
    {"p_min", &TMixModel::p_min, true},
    {"p_max", &TMixModel::p_max, true},
    {"dosierung", &TMixModel::dosierung, true},
    {"fo2_dosiergas", &TMixModel::fo2_dosiergas, true},
    {"pinert_min", &TMixModel::pinert_min, true},
    {"pinert_max", &TMixModel::pinert_max, true},
    {"ead_min", &TMixModel::ead_min, true},
    {"ead_max", &TMixModel::ead_max, true},
}};

// Marks a dosing flow or dosing-gas fraction for which the plan has no solution.
inline constexpr double kNoSolution = -1.0;

// Whether the loop reaches a steady state at the highest consumption: the
// dosing flow must exceed vo2_max by more than 0.00001 l/min (a signed test;
// the no-solution marker never passes).
bool ReachesSteadyState(double dosierung, double vo2_max);

// The ambient pressure [bar] at `depth` [m]: 1 bar at the surface, 10 m of water
// per bar; computed at extended precision and rounded once, as Recalculate does.
double AmbientPressure(double depth);

// The plan every run starts from: the inputs at their start positions (0-40 m,
// 0.3-2.0 l/min, 0.2-1.6 bar) and the two ambient pressures, 1 and 5 bar. The
// other derived fields keep what they held: the window's start relies on the
// slider handlers to calculate them.
void SetStartValues(TMixModel& model);

// Derives all eight derived fields from the six inputs. Each step computes at
// extended precision and stores a double before the next step reads it.
// Throws EMathError for an input that is no finite number and where a step
// would overflow or produce a NaN (only reachable with inputs far outside what
// the sliders can hold); the model is then left as it was.
void Recalculate(TMixModel& model);

}  // namespace nivalor::mix
