// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "mix/extended.h"
#include "oracle/report.h"

#if defined(NIVALOR_SOFT_EXTENDED)
#include <mpfr.h>
#include <stdint.h>  // before mpfr.h, for mpfr_get_uj
#endif

// A second reading of whole and decimal number texts: the grammar checked
// step by step here, the value taken from the C library on a plain copy. The
// process must run in the "C" locale.
namespace nivalor::fuzz {

inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

inline bool IsHexDigit(char c) {
  return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

inline bool AllDigits(std::string_view text, bool (*is_digit)(char)) {
  for (const char c : text) {
    if (!is_digit(c)) return false;
  }
  return true;
}

inline std::string_view WithoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// The longest run of digits at `pos`; moves `pos` past it.
inline std::string_view TakeDigits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsAsciiDigit(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

// strtoll/strtoul/strtold must take the whole plain copy; anything else is a
// fault of this reading, not of the program.
inline void RequireWhollyRead(const std::string& plain, const char* end) {
  if (end != plain.c_str() + plain.size()) {
    Violated("oracle: C library stopped early", plain, "plain copy shown above");
  }
}

inline std::optional<std::int32_t> ReadHexWhole(std::string_view digits) {
  if (digits.empty() || digits.size() > 8 || !AllDigits(digits, IsHexDigit)) return std::nullopt;
  const std::string plain(digits);
  char* end = nullptr;
  const unsigned long pattern = std::strtoul(plain.c_str(), &end, 16);
  RequireWhollyRead(plain, end);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
}

inline std::optional<std::int32_t> ReadDecimalWhole(std::string_view signed_digits) {
  std::string_view digits = signed_digits;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (digits.empty() || !AllDigits(digits, IsAsciiDigit)) return std::nullopt;
  const std::string plain(signed_digits);
  char* end = nullptr;
  // Out of range, strtoll clamps to its own limits, which lie outside 32 bits.
  const long long value = std::strtoll(plain.c_str(), &end, 10);
  RequireWhollyRead(plain, end);
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

// The value a whole-number text stands for, or nothing if it is none.
inline std::optional<std::int32_t> ReadWhole(std::string_view text) {
  const std::string_view rest = WithoutLeadingBlanks(text);
  if (rest.starts_with("0x") || rest.starts_with("0X")) return ReadHexWhole(rest.substr(2));
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    return ReadHexWhole(rest.substr(1));
  }
  return ReadDecimalWhole(rest);
}

// The correctly rounded extended value of a text strtold reads in the "C"
// locale: the C library's strtold where long double is the x87 format, else
// MPFR at 64 bits in the x87 range with its subnormals.
inline nivalor::mix::Ext ReadExtended(const std::string& plain) {
#if defined(NIVALOR_SOFT_EXTENDED)
  const mpfr_exp_t emin = mpfr_get_emin();
  const mpfr_exp_t emax = mpfr_get_emax();
  mpfr_set_emin(-16444);
  mpfr_set_emax(16384);
  mpfr_t value;
  mpfr_init2(value, 64);
  char* end = nullptr;
  const int ternary = mpfr_strtofr(value, plain.c_str(), &end, 10, MPFR_RNDN);
  mpfr_subnormalize(value, ternary, MPFR_RNDN);
  RequireWhollyRead(plain, end);
  const bool negative = mpfr_signbit(value) != 0;
  // Exact: the value has at most 64 significant bits.
  nivalor::mix::Ext result = 0;
  if (mpfr_inf_p(value)) {
    result = nivalor::mix::ExtBits(0x7FFF, std::uint64_t{1} << 63);
  } else if (!mpfr_zero_p(value)) {
    // |value| = bits × 2^(e - 64), with bits a whole number below 2^64.
    const auto e = static_cast<int>(mpfr_get_exp(value));
    mpfr_abs(value, value, MPFR_RNDN);
    mpfr_mul_2si(value, value, 64 - e, MPFR_RNDN);
    const std::uint64_t bits = mpfr_get_uj(value, MPFR_RNDN);
    result = (nivalor::mix::Ext{static_cast<double>(bits >> 32)}.Scaled(32) +
              nivalor::mix::Ext{static_cast<double>(bits & 0xFFFFFFFFU)})
                 .Scaled(e - 64);
  }
  if (negative) result = -result;
  mpfr_clear(value);
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  return result;
#else
  char* end = nullptr;
  const long double value = std::strtold(plain.c_str(), &end);
  RequireWhollyRead(plain, end);
  return value;
#endif
}

// The value a decimal text stands for with `separator` as its decimal mark, or
// nothing if it is none or overflows.
inline std::optional<nivalor::mix::Ext> ReadNumber(std::string_view text, char separator) {
  const std::string_view rest = WithoutLeadingBlanks(text);
  std::size_t pos = 0;
  const bool negative = pos < rest.size() && rest[pos] == '-';
  if (pos < rest.size() && (rest[pos] == '+' || rest[pos] == '-')) ++pos;
  const std::string_view whole = TakeDigits(rest, pos);
  const bool has_separator = pos < rest.size() && rest[pos] == separator;
  if (has_separator) ++pos;
  const std::string_view fraction = has_separator ? TakeDigits(rest, pos) : std::string_view{};
  if (whole.empty() && !has_separator) return std::nullopt;

  std::string_view exponent;
  bool exponent_negative = false;
  if (pos < rest.size() && (rest[pos] == 'e' || rest[pos] == 'E')) {
    ++pos;
    exponent_negative = pos < rest.size() && rest[pos] == '-';
    if (pos < rest.size() && (rest[pos] == '+' || rest[pos] == '-')) ++pos;
    exponent = TakeDigits(rest, pos);
  }
  while (pos < rest.size() && rest[pos] == ' ') ++pos;
  if (pos != rest.size()) return std::nullopt;

  // "[-]digits.digits[e±digits]", the form strtold reads in the "C" locale.
  std::string plain = negative ? "-" : "";
  plain += whole.empty() ? "0" : whole;
  plain += '.';
  plain += fraction.empty() ? "0" : fraction;
  if (!exponent.empty()) {
    plain += exponent_negative ? "e-" : "e+";
    plain += exponent;
  }
  const nivalor::mix::Ext value = ReadExtended(plain);
  if (nivalor::mix::IsInf(value)) return std::nullopt;
  return value;
}

}  // namespace nivalor::fuzz
