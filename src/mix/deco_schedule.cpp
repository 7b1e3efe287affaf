// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/deco_schedule.h"

#include <algorithm>
#include <cmath>

#include "mix/extended_math.h"
#include "mix/units.h"

namespace nivalor::mix {

namespace {

// The stop depth at or below `depth` on the grid.
double OnGridBelow(double depth) { return std::ceil(depth / kStopGridMetres) * kStopGridMetres; }

// The depth of the stop after the one at `stop`: 3 m shallower, the surface after the last.
double NextStop(double stop, double last_stop) {
  const double next = OnGridBelow(stop) - kStopGridMetres;
  return stop <= last_stop || next < last_stop ? 0 : next;
}

// Walks the ascent: the tissues, the runtime and the pieces, one gas at a time.
class Ascent {
 public:
  Ascent(const Tissues& tissues, double depth, double runtime, const std::vector<AscentGas>& gases,
         const Surroundings& where)
      : tissues_(tissues),
        depth_(depth),
        start_(runtime),
        runtime_(runtime),
        gases_(gases),
        where_(where) {}

  // The gas breathed at `depth`: the last one switched to at or below it.
  std::size_t GasAt(double depth) const {
    std::size_t gas = 0;
    for (std::size_t i = 1; i < gases_.size(); ++i) {
      if (gases_[i].from_depth >= depth) gas = i;
    }
    return gas;
  }

  // Rises to `to`, switching gas where the way passes a switch depth.
  void RiseTo(double to) {
    for (std::size_t i = 1; i < gases_.size(); ++i) {  // the deepest switch first
      const double at = gases_[i].from_depth;
      if (at < depth_ && at > to) Move(at);
    }
    Move(to);
  }

  // Stays a minute where it is.
  void StayMinute() {
    const std::size_t gas = GasAt(depth_);
    tissues_ = AfterSegment(tissues_, gases_[gas].fn2, depth_, depth_, 1.0, where_);
    runtime_ += 1.0;
    if (!schedule_.pieces.empty() && schedule_.pieces.back().from == depth_ &&
        schedule_.pieces.back().to == depth_ && schedule_.pieces.back().gas == gas) {
      schedule_.pieces.back().minutes += 1.0;
    } else {
      schedule_.pieces.push_back({depth_, depth_, 1.0, gas});
    }
  }

  const Tissues& Now() const { return tissues_; }
  double Depth() const { return depth_; }
  double Runtime() const { return runtime_; }
  AscentSchedule& Schedule() { return schedule_; }
  AscentSchedule Finish() {
    schedule_.ascent_minutes = runtime_ - start_;
    return schedule_;
  }

 private:
  void Move(double to) {
    if (to >= depth_) return;
    const std::size_t gas = GasAt(depth_);
    const double minutes = TravelMinutes(depth_, to);
    tissues_ = AfterSegment(tissues_, gases_[gas].fn2, depth_, to, minutes, where_);
    schedule_.pieces.push_back({depth_, to, minutes, gas});
    runtime_ += minutes;
    depth_ = to;
  }

  Tissues tissues_;
  double depth_;
  double start_;
  double runtime_;
  const std::vector<AscentGas>& gases_;
  const Surroundings where_;
  AscentSchedule schedule_;
};

}  // namespace

double Ceiling(const Tissues& tissues, double gf, const Surroundings& where) {
  Ext deepest = 0;
  for (std::size_t i = 0; i < kCompartments; ++i) {
    const Compartment& c = kZhl16c[i];
    const Ext pressure = (Ext{tissues[i]} - Ext{gf} * c.a) / (1 - Ext{gf} + Ext{gf} / c.b);
    deepest = std::max(deepest, (pressure - where.surface_bar) * where.MetresPerBar());
  }
  return static_cast<double>(deepest);
}

AscentSchedule AscentFrom(const Tissues& tissues, double depth, double runtime,
                          const std::vector<AscentGas>& gases, const AscentRules& rules) {
  Ascent ascent(tissues, depth, runtime, gases, rules.where);
  // The first stop: rise to the ceiling under GF low on the grid while it lets the diver.
  for (;;) {
    const double ceiling = Ceiling(ascent.Now(), rules.gf_low, rules.where);
    if (ceiling <= 0) {
      ascent.RiseTo(0);
      return ascent.Finish();
    }
    const double stop = std::max(OnGridBelow(ceiling), rules.last_stop);
    if (stop >= ascent.Depth()) break;
    ascent.RiseTo(stop);
  }
  const double first = ascent.Depth();
  const auto gf_at = [&](double at) {
    return rules.gf_high + (rules.gf_low - rules.gf_high) * at / first;
  };
  int deco_minutes = 0;
  while (ascent.Depth() > 0) {
    const double stop = ascent.Depth();
    const double next = NextStop(stop, rules.last_stop);
    int minutes = 0;
    bool cleared = false;
    while (!cleared && deco_minutes < kLongestDecoMinutes) {
      ascent.StayMinute();
      ++minutes;
      ++deco_minutes;
      cleared = Ceiling(ascent.Now(), gf_at(next), rules.where) <= next;
    }
    ascent.Schedule().stops.push_back({stop, minutes, ascent.Runtime(), ascent.GasAt(stop)});
    if (!cleared) {
      ascent.Schedule().reaches_surface = false;
      break;
    }
    ascent.RiseTo(next);
  }
  ascent.Schedule().deco_minutes = deco_minutes;
  return ascent.Finish();
}

AscentSchedule DirectAscent(const Tissues& tissues, double depth, double runtime,
                            const std::vector<AscentGas>& gases, double stop_depth,
                            int stop_minutes, const Surroundings& where) {
  Ascent ascent(tissues, depth, runtime, gases, where);
  if (stop_depth < depth && stop_minutes > 0) {
    ascent.RiseTo(stop_depth);
    for (int minute = 0; minute < stop_minutes; ++minute) ascent.StayMinute();
    ascent.Schedule().stops.push_back(
        {stop_depth, stop_minutes, ascent.Runtime(), ascent.GasAt(stop_depth)});
    ascent.Schedule().deco_minutes = stop_minutes;
  }
  ascent.RiseTo(0);
  return ascent.Finish();
}

}  // namespace nivalor::mix
