#pragma once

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

// Marks a dosing flow or dosing-gas fraction for which the plan has no solution.
inline constexpr double kNoSolution = -1.0;

// Whether the loop reaches a steady state at the highest consumption: the
// dosing flow must exceed vo2_max by more than 0.00001 l/min (a signed test;
// the no-solution marker never passes).
bool ReachesSteadyState(double dosierung, double vo2_max);

// The plan every run starts from: 0-40 m, 0.3-2.0 l/min, 0.2-1.6 bar.
void SetStartValues(TMixModel& model);

// Derives all eight derived fields from the six inputs. Each step computes at
// extended precision and stores a double before the next step reads it.
// Throws EMathError for an input that is no finite number and where a step
// would overflow or produce a NaN (only reachable with inputs far outside what
// the sliders can hold); the model is then left as it was.
void Recalculate(TMixModel& model);

}  // namespace nivalor::mix
