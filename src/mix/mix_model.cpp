// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/mix_model.h"

#include <cmath>
#include <limits>

#include "mix/extended_paths.h"
#include "mix/inputs.h"
#include "mix/math_error.h"
#include "mix/physiology.h"
#include "mix/units.h"

namespace nivalor::mix {

namespace {

template <class E>
constexpr E kThreshold = ExtBits<E>(0x3FEE, 0xA7C5AC471B478423);  // 0.00001

}  // namespace

double AmbientPressure(double depth) {
  return static_cast<double>(Ext{depth} / kMetresPerBar + kSurfaceBar);
}

namespace {

// Out of line, as a call: inlined into the steps it makes GCC spill 80-bit
// intermediates to memory, and Recalculate took 60 % longer.
template <class E>
[[gnu::noinline]] bool ReachesSteadyStateAs(double dosierung, double vo2_max) {
  return !(E{dosierung} - vo2_max < kThreshold<E>);
}

}  // namespace

bool ReachesSteadyState(double dosierung, double vo2_max) {
  return ReachesSteadyStateAs<Ext>(dosierung, vo2_max);
}

namespace {

// The seven steps in their order. Each computes at extended precision and
// `store` rounds its result to the double that is kept, before a later step
// reads it.
template <class Ext, class Store>
void Steps(TMixModel& m, Store store) {
  // 1. Ambient pressures: 1 bar at the surface, 10 m of water per bar.
  m.p_min = store(Ext{m.t_min} / kMetresPerBar + kSurfaceBar, Quantity::kAmbientPressure);
  m.p_max = store(Ext{m.t_max} / kMetresPerBar + kSurfaceBar, Quantity::kAmbientPressure);

  // 2.-3. Dosing flow from the determinant of the two conditions "po2_max at t_max
  //    with vo2_min" and "po2_min at t_min with vo2_max"; the determinant stays an
  //    extended intermediate. When it vanishes the conditions admit no flow.
  const Ext d = Ext{m.po2_min} * m.p_max - Ext{m.po2_max} * m.p_min;
  if (Abs(d) < kThreshold<Ext>) {
    m.dosierung = kNoSolution;
  } else {
    m.dosierung = store((Ext{m.p_max} * (Ext{m.po2_min} * m.vo2_max + Ext{m.p_min} * m.vo2_min -
                                         Ext{m.p_min} * m.vo2_max) -
                         Ext{m.vo2_min} * m.po2_max * m.p_min) /
                            d,
                        Quantity::kDosingFlow);
  }

  // 4. O2 fraction of the dosing gas. Runs on whatever step 3 stored, the
  //    no-solution marker included.
  if (m.dosierung == 0.0 || m.p_max == 0.0) {
    m.fo2_dosiergas = kNoSolution;
  } else {
    const Ext q = m.dosierung;
    m.fo2_dosiergas = store((q - m.vo2_min) * m.po2_max / q / m.p_max + m.vo2_min / q,
                            Quantity::kDosingGasFraction);
  }

  // 5. Inert pressure at t_max while the loop holds po2_max.
  m.pinert_min = store(Ext{m.p_max} - m.po2_max, Quantity::kInertPressure);

  // 6. Inert pressure at t_max at the highest consumption. A flow that does not
  //    exceed the consumption has no steady state (signed test on purpose).
  if (!ReachesSteadyStateAs<Ext>(m.dosierung, m.vo2_max)) {
    m.pinert_max = 0.0;
  } else {
    m.pinert_max = store(
        Ext{m.p_max} * m.dosierung * (1 - Ext{m.fo2_dosiergas}) / (Ext{m.dosierung} - m.vo2_max),
        Quantity::kInertPressure);
  }

  // 7. Equivalent air depths.
  m.ead_min = store((Ext{m.pinert_min} / kAirN2Fraction<Ext> - 1) * kMetresPerBar, Quantity::kEad);
  m.ead_max = store((Ext{m.pinert_max} / kAirN2Fraction<Ext> - 1) * kMetresPerBar, Quantity::kEad);
}

bool FieldsFinite(const TMixModel& m, bool derived) {
  // Unrolled, the table's member pointers become plain offsets: a check of a few
  // nanoseconds on every recalculation.
#pragma GCC unroll 16
  for (const ModelField& field : kModelFields) {
    if (field.derived == derived && !std::isfinite(m.*field.field)) return false;
  }
  return true;
}

}  // namespace

void SetStartValues(TMixModel& model) {
  for (const InputDescription& input : kInputs) {
    model.*input.field = ValueAt(input.scale, input.start_position);
  }
  // The pressures of 0 and 40 m, and on purpose no other derived field: the
  // window's start leaves the rest to the slider handlers it runs.
  model.p_min = 1.0;
  model.p_max = 5.0;
}

template <class E>
void RecalculateAs(TMixModel& m) {
  // An infinite or NaN input could pass the guards unseen and stay in the plan.
  if (!FieldsFinite(m, false)) throw EMathError(MathFault::kInputNotFinite, Quantity::kInputs);
  // With finite inputs no step can divide by zero (the guards keep every
  // divisor away from it) or overflow the extended range (no intermediate
  // exceeds about 1e1300), so an invalid operation, a division by zero or an
  // overflow can only show as an infinite stored double: checking the stored
  // results catches each of them without reading the flags.
  TMixModel result = m;
  Steps<E>(result, [](E value, Quantity) { return static_cast<double>(value); });
  if (!FieldsFinite(result, true)) {
    // Rare: go again step by step, to name the quantity that failed.
    ClearMathFlags();
    result = m;
    Steps<E>(result, [](E value, Quantity quantity) { return StoreChecked(value, quantity); });
  }
  m = result;
}

void Recalculate(TMixModel& m) { RecalculateAs<Ext>(m); }

template void RecalculateAs<Ext>(TMixModel&);
#if NIVALOR_BOTH_EXTENDED_PATHS
template void RecalculateAs<SoftExtended>(TMixModel&);
#endif

}  // namespace nivalor::mix
