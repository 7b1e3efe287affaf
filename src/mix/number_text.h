#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nivalor::mix {

// A text that is not a number of the expected kind. The message names the whole
// text; the error report adds the closing full stop.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text as conversion messages quote it: in single quotes, with each NUL
// shown as "␀", since an error message ends at its first NUL.
std::string QuotedText(std::string_view text);

// The decimal separator used by FormatFixed and ParseNumber: "." until the
// program sets the user's one. Texts already shown keep the separator they were
// written with.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Fixed-point text of `value` with `decimals` places (0 or 1 in the window, up
// to kMaxDecimals). Rounds in two exact stages: first to 18 significant digits
// (ties to even), then halves away from zero on that digit string, so 0.25 gives
// "0.3" and 2.5 with no places "3". A value that rounds to zero has no minus
// sign. Magnitudes from 10^18 on are written as mantissa and exponent: the
// 18-digit mantissa without trailing zeros, then "E", the exponent's sign and
// its digits ("1E+18", "-1,5E+20" under a comma separator). NaN and infinities,
// which no calculation stores, are written "NAN", "INF" and "-INF".
inline constexpr int kMaxDecimals = 15;
std::string FormatFixed(long double value, int decimals);

// FormatFixed with `max_decimals` places, less the trailing zeros beyond
// `min_decimals`: 0.21 gives "0.21" and 40 "40.0" with one to six places.
std::string FormatTrimmed(long double value, int min_decimals, int max_decimals);

// A whole number: leading blanks, then an optional sign and decimal digits in
// the 32-bit range, or a hexadecimal number after "$", "x", "X", "0x" or "0X"
// (up to eight digits, taken as a 32-bit pattern); nothing after the last digit.
// Throws EConvertError "'<text>' ist kein gültiger Integerwert".
std::int32_t ParseWhole(std::string_view text);

// A decimal number with the current separator (or the given one): leading
// blanks, optional sign, digits with an optional separator and fraction (a lone
// separator reads as 0), an optional exponent "E"/"e" with optional sign and
// digits, trailing blanks. Formed at extended precision, correctly rounded; an
// overflow fails. Throws EConvertError "'<text>' ist kein gültiger
// Gleitkommawert". Does not depend on the process's C locale.
long double ParseNumber(std::string_view text);
long double ParseNumber(std::string_view text, char separator);

}  // namespace nivalor::mix
