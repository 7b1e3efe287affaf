// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "mix/extended.h"
#include "mix/surroundings.h"

namespace nivalor::mix {

// Limits that hold whatever the user types as tolerated pO2, in bar. Below the
// floor the diver risks losing consciousness without warning (hypoxia); above
// the ceiling, oxygen toxicity of the central nervous system. 1.6 bar is the
// highest pO2 that the NOAA oxygen exposure limits admit at all (45 min), and
// both are the limits that rebreather training teaches.
inline constexpr double kHypoxiaFloorBar = 0.16;
inline constexpr double kHyperoxiaCeilingBar = 1.6;

// The leanest gas that keeps the hypoxia floor at the surface of `where`.
inline double HypoxiaFloorFraction(const Surroundings& where) {
  return kHypoxiaFloorBar / where.surface_bar;
}

// The O2 fraction of air, and its nitrogen fraction as the EAD reckons with it
// (79 %, at extended precision as the calculation divides by it).
inline constexpr double kAirO2Fraction = 0.21;
template <class E = Ext>
inline constexpr E kAirN2Fraction = ExtBits<E>(0x3FFE, 0xCA3D70A3D70A3D71);  // 0.79

// A plan should hold with room to spare on the diver's workload: the loop
// turns hypoxic only from 1.25 times the highest planned O2 consumption on.
// (Manufacturers' tables of constant-mass-flow units run to 2.5 l/min, 1.25
// times the 2.0 l/min that a plan commonly assumes.)
inline constexpr double kWorkloadMargin = 1.25;

// The density of the breathing gas [g/l] above which the work of breathing and
// CO2 retention rise: recommended at most 5.2 g/l, at most 6.2 g/l (Anthony G,
// Mitchell SJ: Respiratory physiology of rebreather diving, 2016).
inline constexpr double kGasDensityRecommendedGramsPerLitre = 5.2;
inline constexpr double kGasDensityLimitGramsPerLitre = 6.2;

// The maximum operating depth [m] of a gas with O2 fraction `fo2` at the pO2
// limit `po2_limit` [bar]: (limit / fraction − 1 bar) × 10 m per bar, or in
// `where`'s surface pressure and water. No value for a gas without oxygen, or
// one so lean that the depth leaves the double range.
std::optional<double> MaximumOperatingDepth(double fo2, double po2_limit,
                                            const Surroundings& where = {});

}  // namespace nivalor::mix
