// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "mix/extended_paths.h"

namespace nivalor::mix {

namespace {

// Converts numbers to text and back without using the process's locale. Formatting first reduces a
// value to 18 significant decimal digits and then rounds those digits as text, while parsing
// gathers digits and a power of ten and scales them once at the end. FormatReadable joins both
// directions by reading its own output back. Text that cannot be read ends in an EConvertError
// carrying the quoted input.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Only the space character is skipped, so a tab makes either parser fail.
std::size_t SkipBlanks(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// The 18 significant digits of a finite value, correctly rounded (ties to even),
// and the decimal exponent of the first one: value = ±d.ddd… × 10^exponent.
struct Digits18 {
  bool negative;
  std::string digits;
  int exponent;
};

template <class E>
Digits18 ToDigits18(E value) {
  Digits18 out{SignBit(value), {}, 0};
  out.digits = SignificantDigits(value, 18, out.exponent);
  return out;
}

// Trailing zeros are dropped, and the mark goes with them when one digit is left: 1.5 × 10^20
// becomes 1.5E+20, but 10^20 becomes 1E+20.
std::string ExponentForm(const Digits18& d, char mark) {
  const std::size_t last = d.digits.find_last_not_of('0');
  std::string text = d.negative ? "-" : "";
  text += d.digits[0];
  if (last != std::string::npos && last > 0) {
    text += mark;
    text.append(d.digits, 1, last);
  }
  text += d.exponent < 0 ? "E-" : "E+";
  text += std::to_string(std::abs(d.exponent));
  return text;
}

// Keeps the digits up to `decimals` places after the point, rounding half away
// from zero on the dropped digits; returns the kept whole number of units of the
// last place, as decimal digits.
std::string RoundHalfAway(const Digits18& d, int decimals) {
  // The number of leading digits that survive: 12.345 has exponent 1, so two decimals keep 1 + 1 +
  // 2 = 4 digits, and the 5 after 1234 rounds it up to 1235.
  const int kept = d.exponent + 1 + decimals;
  // Below zero, even the first digit lies at least one place past the rounding digit, so the value
  // is under a tenth of a unit. At exactly zero the first digit still decides: 0.06 to one decimal
  // becomes 1 unit.
  if (kept < 0) return "0";
  if (kept >= static_cast<int>(d.digits.size())) {
    return d.digits + std::string(kept - d.digits.size(), '0');
  }
  std::string units = d.digits.substr(0, kept);
  if (d.digits[kept] >= '5') {
    int i = kept - 1;
    // The carry runs left through nines. For 9.96 to one decimal, 99 turns into 00 and the
    // inserted 1 makes 100, which is later written as 10.0.
    for (; i >= 0 && units[i] == '9'; --i) units[i] = '0';
    if (i >= 0) {
      ++units[i];
    } else {
      units.insert(units.begin(), '1');
    }
  }
  return units.empty() ? "0" : units;
}

[[noreturn]] void FailWhole(std::string_view text) {
  const std::string quoted = QuotedText(text);
  throw EConvertError(EConvertError::Expected::kWhole, quoted,
                      quoted + " ist kein gültiger Integerwert");
}

[[noreturn]] void FailNumber(std::string_view text) {
  const std::string quoted = QuotedText(text);
  throw EConvertError(EConvertError::Expected::kNumber, quoted,
                      quoted + " ist kein gültiger Gleitkommawert");
}

std::int32_t ParseHexPattern(std::string_view text, std::size_t i) {
  const std::size_t count = text.size() - i;
  // Eight hex digits fill 32 bits, so the shifts below lose nothing.
  if (count == 0 || count > 8) FailWhole(text);
  std::uint32_t pattern = 0;
  for (; i < text.size(); ++i) {
    const int digit = HexDigitValue(text[i]);
    if (digit < 0) FailWhole(text);
    pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
  }
  // The bits are taken as two's complement: $FFFFFFFF gives -1.
  return static_cast<std::int32_t>(pattern);
}

// Correctly rounded extended value of digits × 10^exponent (digits without
// leading zeros), independent of the process's locale.
template <class E>
E ScaleDecimal(const std::string& digits, long long exponent, std::string_view text) {
  // Bounds of the extended format, with margin: beyond them the value is
  // certainly infinite or certainly zero.
  constexpr long long kMaxWholeDigits = kExtMaxExponent10 + 1;
  constexpr long long kMinWholeDigits = kExtMinExponent10 - 40;
  // Places before the decimal point: digits 25 with exponent -1 give 1. Testing this sum rather
  // than the exponent alone lets a long digit string offset a very negative exponent.
  const long long whole_digits = static_cast<long long>(digits.size()) + exponent;
  if (whole_digits > kMaxWholeDigits) FailNumber(text);
  if (whole_digits < kMinWholeDigits) return E{0};
  const E value = FromDecimal<E>(digits, exponent);
  // The bound above has a margin, so a value slightly beyond the range can still come this far.
  if (IsInf(value)) FailNumber(text);
  return value;
}

}  // namespace

std::string QuotedText(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    // A raw NUL would cut the message short wherever it is read as a C string.
    if (c == '\0') {
      quoted += "\u2400";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

template <class E>
std::string FormatFixedAs(E value, int decimals, NumberStyle style) {
  if (decimals < 0 || decimals > kMaxDecimals) {
    throw std::invalid_argument("FormatFixed: decimals out of range");
  }
  if (IsNan(value)) return "NAN";
  if (IsInf(value)) return SignBit(value) ? "-INF" : "INF";

  const Digits18 d = ToDigits18(value);
  // From 10^18 on, a number has more whole digits than the 18 known ones, so it takes the exponent
  // form and `decimals` has no effect.
  if (d.exponent >= 18) return ExponentForm(d, style.decimal_mark);

  std::string units = RoundHalfAway(d, decimals);
  const bool is_zero = units.find_first_not_of('0') == std::string::npos;
  // Pads so that at least one digit stands before the mark: 5 units at two decimals become 005,
  // hence 0.05.
  if (units.size() <= static_cast<std::size_t>(decimals)) {
    units.insert(0, decimals + 1 - units.size(), '0');
  }
  // A negative value that rounds to zero loses its sign: -0.001 at two decimals is 0.00.
  std::string text = d.negative && !is_zero ? "-" : "";
  text.append(units, 0, units.size() - decimals);
  if (decimals > 0) {
    text += style.decimal_mark;
    text.append(units, units.size() - decimals);
  }
  return text;
}

template <class E>
std::string FormatPercentAs(double fraction, int decimals, NumberStyle style) {
  // The product stays in extended precision, so no rounding to double comes before the decimal
  // rounding.
  return FormatFixedAs(E{fraction} * E{100.0}, decimals, style);
}

std::string FormatFixed(Ext value, int decimals, NumberStyle style) {
  return FormatFixedAs(value, decimals, style);
}

std::string FormatPercent(double fraction, int decimals, NumberStyle style) {
  return FormatPercentAs<Ext>(fraction, decimals, style);
}

double PercentOf(double fraction) { return static_cast<double>(Ext{fraction} * Ext{100.0}); }

// Tries one decimal, then more, until the text reads back within a relative 1e-10. For 0.21 the
// text 0.2 is too far off and 0.21 is returned.
std::string FormatReadable(double value, NumberStyle style) {
  constexpr Ext kClose = ExtBits(0x3FDD, 0xDBE6FECEBDEDD5BF);  // 1e-10
  // ParseNumber would throw on the text of an infinity or NaN.
  if (!std::isfinite(value)) return FormatFixed(value, 1, style);
  for (int decimals = 1; decimals < kMaxDecimals; ++decimals) {
    const std::string text = FormatFixed(value, decimals, style);
    // The comparison must include equality, since for zero both sides are 0.
    if (Abs(ParseNumber(text, style) - Ext{value}) <= kClose * Abs(Ext{value})) return text;
  }
  return FormatFixed(value, kMaxDecimals, style);
}

std::int32_t ParseWhole(std::string_view text) {
  std::size_t i = SkipBlanks(text, 0);
  if (i == text.size()) FailWhole(text);
  // Hex prefixes are tested before any sign, so a signed pattern such as -$10 fails as a decimal
  // number.
  if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') return ParseHexPattern(text, i + 1);
  if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    return ParseHexPattern(text, i + 2);
  }

  const bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  if (i == text.size()) FailWhole(text);
  // Magnitude up to 2^31, the most a negative number may have.
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) FailWhole(text);
    magnitude = magnitude * 10 + (text[i] - '0');
    // Checking after each digit keeps the 64-bit magnitude from overflowing on long input.
    if (magnitude > kLimit) FailWhole(text);
  }
  // 2^31 itself is allowed only with a minus sign: -2147483648 passes, 2147483648 fails.
  if (!negative && magnitude == kLimit) FailWhole(text);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

template <class E>
E ParseNumberAs(std::string_view text, NumberStyle style) {
  std::size_t i = SkipBlanks(text, 0);
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;

  // Significant digits without leading zeros; value = digits × 10^exponent.
  std::string digits;
  long long exponent = 0;
  bool has_mantissa = false;
  const auto take_digits = [&](bool fraction) {
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      has_mantissa = true;
      if (fraction) --exponent;
      // Leading zeros are left out but still lower the exponent after the mark: 0.0250 yields
      // digits 250 and exponent -4.
      if (!digits.empty() || text[i] != '0') digits += text[i];
    }
  };
  take_digits(false);
  if (i < text.size() && text[i] == style.decimal_mark) {
    // The mark alone satisfies the mantissa check, so 5. and .5 are both accepted.
    has_mantissa = true;
    ++i;
    take_digits(true);
  }
  if (!has_mantissa) FailNumber(text);

  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool exponent_negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // Saturate: an exponent this large overflows or vanishes whatever the digits.
    constexpr long long kSaturation = 1'000'000'000;
    long long written = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      written = std::min(written * 10 + (text[i] - '0'), kSaturation);
    }
    exponent += exponent_negative ? -written : written;
  }
  // Blanks may follow the number here, whereas ParseWhole rejects them.
  if (SkipBlanks(text, i) != text.size()) FailNumber(text);

  // Without digits the value is zero whatever the exponent, so 0E999999 does not fail as too
  // large.
  const E magnitude = digits.empty() ? E{0} : ScaleDecimal<E>(digits, exponent, text);
  return negative ? -magnitude : magnitude;
}

Ext ParseNumber(std::string_view text, NumberStyle style) {
  return ParseNumberAs<Ext>(text, style);
}

// The template bodies live in this source file, so other sources can link only against the
// instantiations named here.
template std::string FormatFixedAs<Ext>(Ext, int, NumberStyle);
template std::string FormatPercentAs<Ext>(double, int, NumberStyle);
template Ext ParseNumberAs<Ext>(std::string_view, NumberStyle);
#if NIVALOR_BOTH_EXTENDED_PATHS
template std::string FormatFixedAs<SoftExtended>(SoftExtended, int, NumberStyle);
template std::string FormatPercentAs<SoftExtended>(double, int, NumberStyle);
template SoftExtended ParseNumberAs<SoftExtended>(std::string_view, NumberStyle);
#endif

}  // namespace nivalor::mix
