// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The extended type every intermediate of the calculation is held in: the x87
// 80-bit format. Where long double is that format, `Ext` is long double (the
// unit computes it); elsewhere, or built with NIVALOR_SOFT_EXTENDED, it is
// SoftExtended, the same format in software with the same results bit for bit.
//
// The operations below exist for both types, so that code written against
// `Ext` (and the comparisons of the two paths) reads the same for either.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "mix/soft_extended.h"

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384
#define NIVALOR_LONG_DOUBLE_IS_X87 1
#else
#define NIVALOR_LONG_DOUBLE_IS_X87 0
#endif

#if !defined(NIVALOR_SOFT_EXTENDED) && !NIVALOR_LONG_DOUBLE_IS_X87
#error "long double is not the x87 format here: build with NIVALOR_SOFT_EXTENDED"
#endif

namespace nivalor::mix {

#if defined(NIVALOR_SOFT_EXTENDED)
using Ext = SoftExtended;
#else
using Ext = long double;
#endif

// Decimal exponents at the ends of the format's range.
inline constexpr int kExtMaxExponent10 = 4932;   // largest finite ~1.19e4932
inline constexpr int kExtMinExponent10 = -4931;  // smallest normal ~3.36e-4932

// The value with the given x87 fields (sign and exponent, significand): the
// way constants are written, so that both paths hold the same bits. For
// numbers and infinities (constants), not for NaN or the patterns the unit
// refuses.
template <class E = Ext>
constexpr E ExtBits(std::uint16_t sign_exponent, std::uint64_t significand) {
  if constexpr (std::is_same_v<E, SoftExtended>) {
    return SoftExtended::FromBits(sign_exponent, significand);
  } else {
    static_assert(NIVALOR_LONG_DOUBLE_IS_X87 && sizeof(E) > 0,
                  "only long double of the x87 format");
    // Built from the significand by powers of two, each step exact (a bit_cast
    // of the bytes is folded wrongly by clang 14 with the sanitizers).
    const int field = sign_exponent & 0x7FFF;
    long double value = std::numeric_limits<long double>::infinity();
    if (field != 0x7FFF) {
      value = static_cast<long double>(significand);
      int power = (field == 0 ? 1 : field) - 16383 - 63;
      for (; power >= 64; power -= 64) value *= 0x1p64L;
      for (; power <= -64; power += 64) value *= 0x1p-64L;
      for (; power > 0; --power) value *= 2;
      for (; power < 0; ++power) value /= 2;
    }
    return (sign_exponent & 0x8000) != 0 ? -value : value;
  }
}

// Any 80-bit pattern as the unit reads it (unnormals and NaN payloads
// included), for the fuzz targets; constants are written with ExtBits.
inline Ext ExtPattern(std::uint16_t sign_exponent, std::uint64_t significand) {
#if defined(NIVALOR_SOFT_EXTENDED)
  return SoftExtended::FromBits(sign_exponent, significand);
#else
  long double value = 0;
  std::memcpy(&value, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&value) + 8, &sign_exponent, sizeof sign_exponent);
  return value;
#endif
}

// The x87 fields of a value: sign and exponent, significand.
struct ExtendedBits {
  std::uint16_t sign_exponent;
  std::uint64_t significand;
  friend bool operator==(ExtendedBits, ExtendedBits) = default;
};

inline ExtendedBits BitsOf(SoftExtended x) { return {x.SignExponent(), x.Significand()}; }

inline SoftExtended Abs(SoftExtended x) {
  return SoftExtended::FromBits(x.SignExponent() & 0x7FFFU, x.Significand());
}
inline bool IsNan(SoftExtended x) { return x.IsNan(); }
inline bool IsInf(SoftExtended x) { return x.IsInf(); }
inline bool SignBit(SoftExtended x) { return x.SignBit(); }
inline SoftExtended RoundToEven(SoftExtended x) { return x.RoundToEven(); }
inline SoftExtended Scaled(SoftExtended x, int exponent) { return x.Scaled(exponent); }
inline SoftExtended Fraction(SoftExtended x, int& exponent) { return x.Fraction(exponent); }

#if NIVALOR_LONG_DOUBLE_IS_X87
inline ExtendedBits BitsOf(long double x) {
  ExtendedBits bits{};
  std::memcpy(&bits.significand, &x, sizeof bits.significand);
  std::memcpy(&bits.sign_exponent, reinterpret_cast<const char*>(&x) + 8,
              sizeof bits.sign_exponent);
  return bits;
}
inline long double Abs(long double x) { return std::fabs(x); }
inline bool IsNan(long double x) { return std::isnan(x); }
inline bool IsInf(long double x) { return std::isinf(x); }
inline bool SignBit(long double x) { return std::signbit(x); }
// In the default rounding mode, which Nivalor never changes.
inline long double RoundToEven(long double x) { return std::nearbyint(x); }
inline long double Scaled(long double x, int exponent) { return std::ldexp(x, exponent); }
inline long double Fraction(long double x, int& exponent) {
  exponent = 0;
  return std::frexp(x, &exponent);
}
#endif

// digits × 10^exponent, correctly rounded (digits: decimal digits without
// leading zeros; the exponent within a few thousand of the format's range).
template <class E>
E FromDecimal(const std::string& digits, long long exponent);

// The `count` significant digits of a finite value, correctly rounded (ties to
// even), and the decimal exponent of the first: |value| = d.ddd… × 10^exponent.
template <class E>
std::string SignificantDigits(E value, int count, int& exponent);

}  // namespace nivalor::mix
