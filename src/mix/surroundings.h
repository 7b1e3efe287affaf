// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>

#include "mix/extended.h"
#include "mix/units.h"

namespace nivalor::mix {

// The water a dive is in, by its weight: the planner's convention of 10 m per
// bar, or sea or fresh water by their densities.
enum class Water { kNominal, kSalt, kFresh };
// Each water's name in nivalor-calc's JSON and in the settings file, in the order of Water.
inline constexpr std::array<const char*, 3> kWaterNames = {"nominal", "salt", "fresh"};

// Metres of water per bar: 1 bar (10⁵ Pa) over the water's density times
// standard gravity (9.80665 m/s², 3rd CGPM 1901). Sea water 1025 kg/m³ (salinity
// 35 at 20 °C gives 1024.8 kg/m³ by the UNESCO 1981 equation of state); fresh
// water 1000 kg/m³ (its densest, at 4 °C, 999.97 kg/m³; warmer water is lighter,
// and a lighter water's depth reads as more pressure than it is, on the side
// of caution for a gauge that reads it).
inline constexpr double kStandardGravity = 9.80665;
inline constexpr double kSeaWaterDensity = 1025.0;
inline constexpr double kFreshWaterDensity = 1000.0;
inline constexpr double kPascalPerBar = 1e5;
inline constexpr double kSeaWaterMetresPerBar =
    kPascalPerBar / (kSeaWaterDensity * kStandardGravity);
inline constexpr double kFreshWaterMetresPerBar =
    kPascalPerBar / (kFreshWaterDensity * kStandardGravity);

// The altitudes [m] a dive site can lie at: from the Dead Sea's shore (−430 m)
// to the highest lakes dived (Licancabur's crater lake, 5 916 m); and the
// surface pressures [bar] a diver may give, a little wider than those.
inline constexpr double kLowestAltitude = -500.0;
inline constexpr double kHighestAltitude = 6000.0;
inline constexpr double kLowestSurfaceBar = 0.45;
inline constexpr double kHighestSurfaceBar = 1.1;

// The surface pressure [bar] at `altitude` [m] by the international barometric
// formula of the standard atmosphere (ISO 2533, ICAO Doc 7488):
// 1.01325 bar × (1 − 0.0065 K/m × h / 288.15 K)^5.25588.
double SurfaceBarAt(double altitude);

// Where a dive is dived: the pressure at its surface and its water. Made with
// no arguments, the planner's convention: 1 bar and 10 m per bar.
struct Surroundings {
  double surface_bar = kSurfaceBar;
  Water water = Water::kNominal;
  // The altitude [m] the surface pressure was worked out from, where it was.
  std::optional<double> altitude = std::nullopt;
  // The minutes the diver has been at the site before the day's first dive,
  // having come from sea level; none: a day or longer, saturated there.
  std::optional<double> arrived = std::nullopt;

  double MetresPerBar() const;
  // The ambient pressure [bar] at `depth` [m], and the depth at `pressure`.
  double Pressure(double depth) const {
    return static_cast<double>(Ext{depth} / MetresPerBar() + surface_bar);
  }
  double Depth(double pressure) const { return (pressure - surface_bar) * MetresPerBar(); }
  // Whether these are the planner's convention.
  bool Nominal() const {
    return surface_bar == kSurfaceBar && water == Water::kNominal && !arrived;
  }
  friend bool operator==(const Surroundings&, const Surroundings&) = default;
};

}  // namespace nivalor::mix
