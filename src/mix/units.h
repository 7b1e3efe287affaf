// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The planner's physical conventions, one home for all of them.
namespace nivalor::mix {

// Ambient pressure at the surface [bar]: 1 bar, whatever the weather or the lake's altitude.
inline constexpr double kSurfaceBar = 1.0;

// Metres of water per bar of pressure: 10 m, sea and fresh water alike.
inline constexpr double kMetresPerBar = 10.0;

// The density [g/l] of oxygen and of nitrogen at 20 °C, taken per bar of
// partial pressure: the tabulated densities at 1 atm (31.999 and 28.013 g/mol
// over 24.04 l/mol). Per bar they read 1.3 % high, on the side of caution,
// and they are the figures the gas density limits are quoted with.
inline constexpr double kO2GramsPerLitreBar = 1.331;
inline constexpr double kN2GramsPerLitreBar = 1.165;

// A nozzle delivers its set mass flow only while the flow through it is
// choked: while the pressure after it (ambient) stays below 0.528 of the
// absolute pressure before it (the critical pressure ratio of a diatomic gas,
// (2 / (γ + 1))^(γ / (γ - 1)) with γ = 1.4).
inline constexpr double kChokedPressureRatio = 0.528;

// The units a diver may give a value in by mistake: a pound per square inch is
// 6894.757 Pa (NIST SP 811), a cubic foot 0.3048³ m³ exactly.
inline constexpr double kBarPerPsi = 0.06894757;
inline constexpr double kLitresPerCubicFoot = 28.316846592;
inline constexpr double kSecondsPerMinute = 60.0;

// What the checks count as rounding, not as crossing an edge: a loop pO2 [bar]
// within this of a limit is on it (a plan pins two corners to the limits); a
// fraction within this of a bound (0, 1, air); a depth [m] within this of the
// planned range covers it (the windows' edges come from rounded fractions).
inline constexpr double kRoundingBar = 1e-9;
inline constexpr double kRoundingFraction = 1e-9;
inline constexpr double kRoundingMetres = 1e-6;

}  // namespace nivalor::mix
