// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/math_error.h"

#include <cfenv>
#include <cmath>
#include <string>

#include "mix/extended_paths.h"

namespace nivalor::mix {

namespace {

// Turns floating-point exception flags into typed errors. A calculation calls ClearMathFlags,
// computes, and hands its result to StoreChecked, which throws when a flag or the rounded value
// shows a fault. The flags belong to the thread, so anything computed between the two calls counts
// too.
constexpr int kTrappedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Several flags can be up at once, so the order decides: invalid first, then division by zero,
// with overflow for the rest.
MathFault FaultOf(int raised, double stored) {
  if (raised & FE_INVALID || std::isnan(stored)) return MathFault::kInvalid;
  if (raised & FE_DIVBYZERO) return MathFault::kDivisionByZero;
  return MathFault::kOverflow;
}

std::string Describe(MathFault fault, Quantity quantity) {
  return "floating-point fault " + std::to_string(static_cast<int>(fault)) + " in quantity " +
         std::to_string(static_cast<int>(quantity));
}

}  // namespace

EMathError::EMathError(MathFault fault, Quantity quantity)
    : std::runtime_error(Describe(fault, quantity)), fault_(fault), quantity_(quantity) {}

void ClearMathFlags() { std::feclearexcept(kTrappedFlags); }

template <class E>
double StoreChecked(E value, Quantity quantity) {
  // This rounding can itself overflow: 1e400 fits the extended range but becomes an infinite
  // double.
  double stored = static_cast<double>(value);
  // Make sure the rounding above has happened before the flags are read.
  asm volatile("" : "+m"(stored));
  const int raised = std::fetestexcept(kTrappedFlags);
  if (raised != 0 || !std::isfinite(stored)) {
    ClearMathFlags();
    throw EMathError(FaultOf(raised, stored), quantity);
  }
  return stored;
}

template double StoreChecked<Ext>(Ext, Quantity);
#if NIVALOR_BOTH_EXTENDED_PATHS
template double StoreChecked<SoftExtended>(SoftExtended, Quantity);
#endif

double Finite(double value, Quantity quantity) {
  if (!std::isfinite(value)) {
    throw EMathError(std::isnan(value) ? MathFault::kInvalid : MathFault::kOverflow, quantity);
  }
  return value;
}

}  // namespace nivalor::mix
