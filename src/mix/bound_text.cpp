#include "mix/bound_text.h"

#include <cmath>
#include <limits>
#include <string>

#include "mix/number_text.h"

namespace nivalor::mix {

std::int32_t TenthsFromText(std::string_view text) {
  // Rounds under the default mode, to nearest with ties to even.
  const long double tenths = std::nearbyint(ParseNumber(text) * 10.0L);
  if (tenths < std::numeric_limits<std::int32_t>::min() ||
      tenths > std::numeric_limits<std::int32_t>::max()) {
    throw ERangeError(QuotedText(text) + " liegt außerhalb des zulässigen Bereichs");
  }
  return static_cast<std::int32_t>(tenths);
}

}  // namespace nivalor::mix
