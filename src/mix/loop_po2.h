// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>

#include "mix/mix_model.h"

namespace nivalor::mix {

// Steady-state loop pO2 [bar] of a constant-mass-flow SCR at the given ambient
// pressure and O2 consumption, for a dosing flow and dosing-gas O2 fraction:
// (Q·F − V) / (Q − V) × p. No value when the flow does not exceed the
// consumption (no steady state) or flow or fraction is the no-solution marker.
// Throws EMathError on overflow.
std::optional<double> LoopPO2(double ambient_pressure, double vo2, double dosierung,
                              double fo2_dosiergas);

// One corner of the plan: a depth end combined with a consumption end.
struct PlanCorner {
  double depth;
  double vo2;
  std::optional<double> po2;
};

// The loop pO2 at the four corners of a recalculated plan, in the order
// (t_min, vo2_min), (t_min, vo2_max), (t_max, vo2_min), (t_max, vo2_max).
std::array<PlanCorner, 4> PlanCorners(const TMixModel& model);

}  // namespace nivalor::mix
