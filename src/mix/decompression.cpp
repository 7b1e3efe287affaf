// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/decompression.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mix/mix_model.h"
#include "mix/physiology.h"
#include "mix/units.h"

namespace nivalor::mix {

namespace {

using Ext = long double;

Ext RateConstant(const Compartment& compartment) {
  return std::numbers::ln2_v<Ext> / compartment.half_time;
}

// The nitrogen pressure [bar] breathed in at `depth`.
Ext Inspired(double depth, double fn2) {
  return (Ext{AmbientPressure(depth)} - kWaterVapourBar) * fn2;
}

// The tension after a segment, as offset + factor × the tension before it:
// Schreiner's P(t) = Pi + R·(t − 1/k) − (Pi − P0 − R/k)·e^(−kt), with the
// inspired pressure Pi at the start and its rate of change R.
struct Affine {
  Ext offset;
  Ext factor;
  Ext operator()(Ext before) const { return offset + factor * before; }
};

Affine Segment(const Compartment& compartment, double fn2, double from, double to, double minutes) {
  if (minutes <= 0) return {0, 1};
  const Ext k = RateConstant(compartment);
  const Ext start = Inspired(from, fn2);
  const Ext decay = std::exp(-k * minutes);
  const Ext rate = (Inspired(to, fn2) - start) / minutes;
  return {start + rate * (minutes - 1 / k) - (start - rate / k) * decay, decay};
}

}  // namespace

Tissues SaturatedWithAir() {
  Tissues tissues;
  tissues.fill(static_cast<double>((Ext{kSurfaceBar} - kWaterVapourBar) * kAirN2Fraction));
  return tissues;
}

double TravelMinutes(double from, double to) {
  const double rate = to > from ? kDescentMetresPerMinute : kAscentMetresPerMinute;
  return std::fabs(to - from) / rate;
}

Tissues AfterSegment(const Tissues& tissues, double fn2, double from, double to, double minutes) {
  Tissues after;
  for (std::size_t i = 0; i < kCompartments; ++i) {
    after[i] = static_cast<double>(Segment(kZhl16c[i], fn2, from, to, minutes)(tissues[i]));
  }
  return after;
}

double ToleratedTension(const Compartment& c, double ambient, double gf) {
  return static_cast<double>(Ext{ambient} + gf * (c.a + Ext{ambient} / c.b - ambient));
}

bool AscendsWithoutStop(const Tissues& tissues, double fn2, double depth, double gf_high) {
  const double ascent = TravelMinutes(depth, 0);
  for (std::size_t i = 0; i < kCompartments; ++i) {
    const Compartment& c = kZhl16c[i];
    const Ext arrival = Segment(c, fn2, depth, 0, ascent)(tissues[i]);
    if (tissues[i] > ToleratedTension(c, AmbientPressure(depth), gf_high) ||
        arrival > ToleratedTension(c, kSurfaceBar, gf_high)) {
      return false;
    }
  }
  return true;
}

std::optional<double> NoStopMinutes(const Tissues& tissues, double fn2, double depth,
                                    double gf_high) {
  const double ascent = TravelMinutes(depth, 0);
  std::optional<double> shortest;
  for (std::size_t i = 0; i < kCompartments; ++i) {
    const Compartment& c = kZhl16c[i];
    const Affine to_surface = Segment(c, fn2, depth, 0, ascent);
    // The highest tension on leaving `depth` with which both the start and the
    // end of the ascent stay within the gradient factor.
    const Ext limit = std::min(
        Ext{ToleratedTension(c, AmbientPressure(depth), gf_high)},
        (ToleratedTension(c, kSurfaceBar, gf_high) - to_surface.offset) / to_surface.factor);
    const Ext now = tissues[i];
    const Ext inspired = Inspired(depth, fn2);
    if (now > limit) return 0.0;      // a stop is needed already
    if (inspired <= limit) continue;  // this compartment never asks for a stop here
    const Ext minutes = std::log((inspired - now) / (inspired - limit)) / RateConstant(c);
    if (!shortest || minutes < *shortest) shortest = static_cast<double>(minutes);
  }
  return shortest;
}

}  // namespace nivalor::mix
