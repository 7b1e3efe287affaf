// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/loop_po2.h"

#include "mix/extended.h"
#include "mix/math_error.h"

namespace nivalor::mix {

// Computes the loop pO2 for one operating point and, through it, for the four corners of a plan,
// giving an empty result where no steady state exists.
std::optional<double> LoopPO2(double ambient_pressure, double vo2, double dosierung,
                              double fo2_dosiergas) {
  if (dosierung == kNoSolution || fo2_dosiergas == kNoSolution || dosierung <= vo2) {
    return std::nullopt;
  }
  // Flags left raised by earlier code would make StoreChecked reject a good result.
  ClearMathFlags();
  // Flow 10, fraction 0.4, consumption 2 and 5 bar give (4 - 2) / 8 × 5 = 1.25 bar.
  return StoreChecked(
      (Ext{dosierung} * fo2_dosiergas - vo2) / (Ext{dosierung} - vo2) * ambient_pressure,
      Quantity::kLoopPo2);
}

std::array<PlanCorner, 4> PlanCorners(const TMixModel& m) {
  const auto corner = [&m](double depth, double pressure, double vo2) {
    return PlanCorner{depth, vo2, LoopPO2(pressure, vo2, m.dosierung, m.fo2_dosiergas)};
  };
  return {corner(m.t_min, m.p_min, m.vo2_min), corner(m.t_min, m.p_min, m.vo2_max),
          corner(m.t_max, m.p_max, m.vo2_min), corner(m.t_max, m.p_max, m.vo2_max)};
}

}  // namespace nivalor::mix
