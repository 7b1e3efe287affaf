#pragma once

#include <stdexcept>
#include <string>

namespace nivalor::mix {

// A calculation that would have produced an infinity or NaN (invalid operation,
// division by zero, overflow). The model never holds such a value: the step that
// raised it throws this instead of storing its result.
class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Starts a checked calculation: forgets invalid operation, division by zero and
// overflow raised by earlier, unrelated code.
void ClearMathFlags();

// Rounds an extended-precision intermediate to the double that is stored, and
// throws EMathError naming `quantity` (German, e.g. "der Dosierung") when the
// calculation since ClearMathFlags raised invalid operation, division by zero or
// overflow, or the stored value is not finite.
double StoreChecked(long double value, const char* quantity);

}  // namespace nivalor::mix
