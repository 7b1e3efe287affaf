// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "mix/extended.h"

namespace nivalor::mix {

// A text that is not a number of the expected kind. The message names the whole
// text; the error report adds the closing full stop. The kind and the quoted
// text are kept apart too, for the texts to put into the user's language.
class EConvertError : public std::runtime_error {
 public:
  enum class Expected { kWhole, kNumber };
  EConvertError(Expected expected, const std::string& quoted, const std::string& message)
      : std::runtime_error(message), expected_(expected), quoted_(quoted) {}

  Expected What() const { return expected_; }
  const std::string& Quoted() const { return quoted_; }

 private:
  Expected expected_;
  std::string quoted_;
};

// A text as conversion messages quote it: in single quotes, with each NUL
// shown as "␀", since an error message ends at its first NUL.
std::string QuotedText(std::string_view text);

// How numbers are written and read: the decimal mark of the user's regional
// settings, which the programs read and pass in. A text keeps the mark it was
// written with.
struct NumberStyle {
  char decimal_mark = '.';
  friend bool operator==(NumberStyle, NumberStyle) = default;
};

// Fixed-point text of `value` with `decimals` places (0 or 1 in the window, up
// to kMaxDecimals) and the style's decimal mark. Rounds in two exact stages: first to 18
// significant digits (ties to even), then halves away from zero on that digit string, so 0.25 gives
// "0.3" and 2.5 with no places "3". A value that rounds to zero has no minus
// sign. Magnitudes from 10^18 on are written as mantissa and exponent: the
// 18-digit mantissa without trailing zeros, then "E", the exponent's sign and
// its digits ("1E+18", "-1,5E+20" under a comma mark). NaN and infinities,
// which no calculation stores, are written "NAN", "INF" and "-INF".
inline constexpr int kMaxDecimals = 15;
std::string FormatFixed(Ext value, int decimals, NumberStyle style);

// A fraction as a percentage with `decimals` places: the fraction times 100
// formed in the extended format and rounded once, in FormatFixed's text, so
// that every architecture writes the same (0.2105 gives "21.0", as its exact
// value 0.210499999… asks). Every percentage a text shows is written by it.
std::string FormatPercent(double fraction, int decimals, NumberStyle style);
// The same percentage as a number (for the JSON reports), rounded once to double.
double PercentOf(double fraction);

// The value in FormatFixed's text with as few decimals as read back as the
// value (within a relative 1e-10, so that a sum such as 0.1 + 0.2 reads 0.3),
// at least one and at most kMaxDecimals: 0.21 gives "0.21", 40 "40.0",
// 0.7999999999999999 "0.8", 1/3 "0.3333333333". For numbers a user typed or
// a spin box holds, in every text that names them.
std::string FormatReadable(double value, NumberStyle style);

// A whole number: leading blanks, then an optional sign and decimal digits in
// the 32-bit range, or a hexadecimal number after "$", "x", "X", "0x" or "0X"
// (up to eight digits, taken as a 32-bit pattern); nothing after the last digit.
// Throws EConvertError "'<text>' ist kein gültiger Integerwert".
std::int32_t ParseWhole(std::string_view text);

// A decimal number with the style's decimal mark: leading blanks, optional sign, digits with an
// optional separator and fraction (a lone separator reads as 0), an optional exponent "E"/"e" with
// optional sign and digits, trailing blanks. Formed at extended precision, correctly rounded; an
// overflow fails. Throws EConvertError "'<text>' ist kein gültiger
// Gleitkommawert". Does not depend on the process's C locale.
Ext ParseNumber(std::string_view text, NumberStyle style);

}  // namespace nivalor::mix
