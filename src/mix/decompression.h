// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "mix/surroundings.h"

namespace nivalor::mix {

// Bühlmann's ZH-L16C for nitrogen, with gradient factors: the sixteen
// compartments' half-times [min] and M-value coefficients a [bar] and b
// (Bühlmann AA, Völlm EB, Nussberger P: Tauchmedizin, 5th ed., Springer 2002).
// A compartment tolerates the tension a + P / b at the ambient pressure P.
struct Compartment {
  double half_time;
  double a;
  double b;
};
inline constexpr std::size_t kCompartments = 16;
inline constexpr std::array<Compartment, kCompartments> kZhl16c = {{
    {5.0, 1.1696, 0.5578},
    {8.0, 1.0000, 0.6514},
    {12.5, 0.8618, 0.7222},
    {18.5, 0.7562, 0.7825},
    {27.0, 0.6200, 0.8126},
    {38.3, 0.5043, 0.8434},
    {54.3, 0.4410, 0.8693},
    {77.0, 0.4000, 0.8910},
    {109.0, 0.3750, 0.9092},
    {146.0, 0.3500, 0.9222},
    {187.0, 0.3295, 0.9319},
    {239.0, 0.3065, 0.9403},
    {305.0, 0.2835, 0.9477},
    {390.0, 0.2610, 0.9544},
    {498.0, 0.2480, 0.9602},
    {635.0, 0.2327, 0.9653},
}};

// The water vapour in the lungs [bar], taken from the inspired pressure.
inline constexpr double kWaterVapourBar = 0.0627;
// Descent and ascent rates [m/min].
inline constexpr double kDescentMetresPerMinute = 20.0;
inline constexpr double kAscentMetresPerMinute = 10.0;

// The nitrogen tension [bar] of each compartment.
using Tissues = std::array<double, kCompartments>;

// Tissues saturated with air at the surface: (its pressure − water vapour) × 0,79.
Tissues SaturatedWithAir(const Surroundings& where = {});
// The tissues on leaving the surface for the day's first dive at `where`:
// saturated there, or for a recent arrival saturated at sea level (the standard
// atmosphere's) and then the minutes since at the site, breathing air.
Tissues AtTheSite(const Surroundings& where);

// The tissues after `minutes` breathing a gas of nitrogen fraction `fn2` while
// the depth changes at a constant rate from `from` to `to` [m] (Schreiner's
// equation; at a constant depth Haldane's). The depths are in `where`, as
// every depth below.
Tissues AfterSegment(const Tissues& tissues, double fn2, double from, double to, double minutes,
                     const Surroundings& where = {});

// The tissues after `minutes` at the surface breathing air.
Tissues AfterSurfaceInterval(const Tissues& tissues, double minutes,
                             const Surroundings& where = {});

// The minutes [min] to travel from one depth to another at the rates above.
double TravelMinutes(double from, double to);

// The tension a compartment tolerates at the ambient pressure `ambient` [bar]
// under the gradient factor `gf` (a fraction): P + gf × (a + P / b − P).
double ToleratedTension(const Compartment& compartment, double ambient, double gf);

// Whether a direct ascent from `depth` to the surface at 10 m/min, breathing
// `fn2`, stays within `gf_high` in every compartment. The margin of a
// compartment is largest where the ascent begins or where it ends, so those
// two points decide it.
bool AscendsWithoutStop(const Tissues& tissues, double fn2, double depth, double gf_high,
                        const Surroundings& where = {});

// The minutes that can still be spent at `depth` breathing `fn2`, from
// `tissues`, before a direct ascent needs a stop under `gf_high`: 0 where it
// needs one already; none where it never will. In closed form: a tension at a
// constant depth approaches the inspired pressure exponentially, and the tension
// on arrival at the surface is affine in the tension on leaving.
std::optional<double> NoStopMinutes(const Tissues& tissues, double fn2, double depth,
                                    double gf_high, const Surroundings& where = {});

}  // namespace nivalor::mix
