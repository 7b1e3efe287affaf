// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/physiology.h"

#include <cmath>

namespace nivalor::mix {

std::optional<double> MaximumOperatingDepth(double fo2, double po2_limit,
                                            const Surroundings& where) {
  if (!(fo2 > 0)) return std::nullopt;
  const double depth =
      static_cast<double>((Ext{po2_limit} / fo2 - where.surface_bar) * where.MetresPerBar());
  if (!std::isfinite(depth)) return std::nullopt;
  return depth;
}

}  // namespace nivalor::mix
