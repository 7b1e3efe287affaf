#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace nivalor::mix {

// A number that reads correctly but does not fit a slider bound.
class ERangeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A bound typed in tenths-of-a-unit sliders (consumption, pO2): the number
// with the current separator, times ten at extended precision, rounded to the
// nearest whole number with ties to even ("0,25" gives 2, "0,35" gives 4).
// Throws EConvertError for a text that is no number and ERangeError
// "'<text>' liegt außerhalb des zulässigen Bereichs" when the result lies
// outside the 32-bit range that slider bounds have.
std::int32_t TenthsFromText(std::string_view text);

}  // namespace nivalor::mix
