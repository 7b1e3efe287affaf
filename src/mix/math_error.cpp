#include "mix/math_error.h"

#include <cfenv>
#include <cmath>

namespace nivalor::mix {

namespace {

constexpr int kTrappedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

const char* Describe(int raised, double stored) {
  if (raised & FE_INVALID || std::isnan(stored)) return "Ungültige Gleitkommaoperation";
  if (raised & FE_DIVBYZERO) return "Gleitkommadivision durch Null";
  return "Gleitkommaüberlauf";
}

}  // namespace

void ClearMathFlags() { std::feclearexcept(kTrappedFlags); }

double StoreChecked(long double value, const char* quantity) {
  double stored = static_cast<double>(value);
  // Make sure the rounding above has happened before the flags are read.
  asm volatile("" : "+m"(stored));
  const int raised = std::fetestexcept(kTrappedFlags);
  if (raised != 0 || !std::isfinite(stored)) {
    ClearMathFlags();
    throw EMathError(std::string(Describe(raised, stored)) + " bei der Berechnung " + quantity);
  }
  return stored;
}

}  // namespace nivalor::mix
