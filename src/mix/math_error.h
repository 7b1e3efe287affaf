// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace nivalor::mix {

// What went wrong in a calculation.
enum class MathFault {
  kInputNotFinite,  // an input is infinite or NaN
  kInvalid,         // a result would be NaN
  kDivisionByZero,  // a result would be an infinity from a division by zero
  kOverflow,        // a result would leave the double range
};

// The quantity whose calculation failed.
enum class Quantity {
  kInputs,
  kAmbientPressure,
  kDosingFlow,
  kDosingGasFraction,
  kInertPressure,
  kEad,
  kLoopPo2,
  kEndurance,
  kOxygenExposure,
  kWorkload,
  kGasDensity,
};

// A calculation that would have produced an infinity or NaN. The model never
// holds such a value: the step that raised it throws this instead of storing its
// result. what() is for developers; users read the text that the text module
// composes from Fault() and Of().
class EMathError : public std::runtime_error {
 public:
  EMathError(MathFault fault, Quantity quantity);
  MathFault Fault() const { return fault_; }
  Quantity Of() const { return quantity_; }

 private:
  MathFault fault_;
  Quantity quantity_;
};

// Starts a checked calculation: forgets invalid operation, division by zero and
// overflow raised by earlier, unrelated code.
void ClearMathFlags();

// Rounds an extended-precision intermediate to the double that is stored, and
// throws EMathError naming `quantity` when the calculation since ClearMathFlags
// raised invalid operation, division by zero or overflow, or the stored value is
// not finite.
// (For `Ext`, and where both paths are built, for SoftExtended too.)
template <class E>
double StoreChecked(E value, Quantity quantity);

// `value` where it is finite; otherwise throws EMathError (an overflow) naming `quantity`.
double Finite(double value, Quantity quantity);

}  // namespace nivalor::mix
