// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/decompression.h"

#include <algorithm>
#include <cmath>

#include "mix/extended_math.h"
#include "mix/mix_model.h"
#include "mix/physiology.h"
#include "mix/units.h"

namespace nivalor::mix {

namespace {

Ext RateConstant(const Compartment& compartment) { return kExtLn2 / compartment.half_time; }

// The nitrogen pressure [bar] breathed in at `depth`.
Ext Inspired(double depth, double fn2, const Surroundings& where) {
  return (Ext{where.Pressure(depth)} - kWaterVapourBar) * fn2;
}

// The tension after a segment, as offset + factor × the tension before it:
// Schreiner's P(t) = Pi + R·(t − 1/k) − (Pi − P0 − R/k)·e^(−kt), with the
// inspired pressure Pi at the start and its rate of change R.
struct Affine {
  Ext offset;
  Ext factor;
  Ext operator()(Ext before) const { return offset + factor * before; }
};

Affine Segment(const Compartment& compartment, double fn2, double from, double to, double minutes,
               const Surroundings& where) {
  if (minutes <= 0) return {0, 1};
  const Ext k = RateConstant(compartment);
  const Ext start = Inspired(from, fn2, where);
  const Ext decay = Exp(-k * minutes);
  const Ext rate = (Inspired(to, fn2, where) - start) / minutes;
  return {start + rate * (minutes - 1 / k) - (start - rate / k) * decay, decay};
}

// The ascent from `depth` to the surface is checked at every metre of it (and
// at both ends). A tension follows Schreiner's curve, not a line, so between
// two checks it may bow toward its tolerated tension; over the 6 seconds of a
// metre that bow is below 1e-4 bar for every compartment.
constexpr double kAscentCheckMetres = 1.0;

// Calls `check(reached, tension)` for each point of the ascent, with the
// tension there as a function of the tension on leaving `depth`.
template <class Check>
bool EveryAscentPoint(const Compartment& compartment, double fn2, double depth,
                      const Surroundings& where, Check check) {
  const int steps = std::max(1, static_cast<int>(std::ceil(depth / kAscentCheckMetres)));
  for (int step = 0; step <= steps; ++step) {
    const double reached = depth * (steps - step) / steps;
    if (!check(reached,
               Segment(compartment, fn2, depth, reached, TravelMinutes(depth, reached), where))) {
      return false;
    }
  }
  return true;
}

}  // namespace

Tissues SaturatedWithAir(const Surroundings& where) {
  Tissues tissues;
  tissues.fill(static_cast<double>((Ext{where.surface_bar} - kWaterVapourBar) * kAirN2Fraction<>));
  return tissues;
}

Tissues AtTheSite(const Surroundings& where) {
  if (!where.arrived) return SaturatedWithAir(where);
  const Surroundings sea_level{SurfaceBarAt(0)};
  return AfterSurfaceInterval(SaturatedWithAir(sea_level), *where.arrived, where);
}

Tissues AfterSurfaceInterval(const Tissues& tissues, double minutes, const Surroundings& where) {
  return AfterSegment(tissues, static_cast<double>(kAirN2Fraction<>), 0, 0, minutes, where);
}

double TravelMinutes(double from, double to) {
  const double rate = to > from ? kDescentMetresPerMinute : kAscentMetresPerMinute;
  return std::fabs(to - from) / rate;
}

Tissues AfterSegment(const Tissues& tissues, double fn2, double from, double to, double minutes,
                     const Surroundings& where) {
  Tissues after;
  for (std::size_t i = 0; i < kCompartments; ++i) {
    after[i] = static_cast<double>(Segment(kZhl16c[i], fn2, from, to, minutes, where)(tissues[i]));
  }
  return after;
}

double ToleratedTension(const Compartment& c, double ambient, double gf) {
  return static_cast<double>(Ext{ambient} + gf * (c.a + Ext{ambient} / c.b - ambient));
}

bool AscendsWithoutStop(const Tissues& tissues, double fn2, double depth, double gf_high,
                        const Surroundings& where) {
  for (std::size_t i = 0; i < kCompartments; ++i) {
    const Compartment& c = kZhl16c[i];
    const bool within =
        EveryAscentPoint(c, fn2, depth, where, [&](double reached, const Affine& tension) {
          return tension(tissues[i]) <= ToleratedTension(c, where.Pressure(reached), gf_high);
        });
    if (!within) return false;
  }
  return true;
}

std::optional<double> NoStopMinutes(const Tissues& tissues, double fn2, double depth,
                                    double gf_high, const Surroundings& where) {
  std::optional<double> shortest;
  for (std::size_t i = 0; i < kCompartments; ++i) {
    const Compartment& c = kZhl16c[i];
    // The highest tension on leaving `depth` with which every point of the
    // ascent stays within the gradient factor.
    Ext limit = ToleratedTension(c, where.Pressure(depth), gf_high);
    EveryAscentPoint(c, fn2, depth, where, [&](double reached, const Affine& tension) {
      limit =
          std::min(limit, (ToleratedTension(c, where.Pressure(reached), gf_high) - tension.offset) /
                              tension.factor);
      return true;
    });
    const Ext now = tissues[i];
    const Ext inspired = Inspired(depth, fn2, where);
    if (now > limit) return 0.0;      // a stop is needed already
    if (inspired <= limit) continue;  // this compartment never asks for a stop here
    const Ext minutes = Log((inspired - now) / (inspired - limit)) / RateConstant(c);
    if (!shortest || minutes < *shortest) shortest = static_cast<double>(minutes);
  }
  return shortest;
}

}  // namespace nivalor::mix
