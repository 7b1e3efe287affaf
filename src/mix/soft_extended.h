// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace nivalor::mix {

// The x87 80-bit extended format in software: a 64-bit significand with an
// explicit integer bit, a 15-bit exponent (bias 16383), subnormals, signed
// zeros, infinities and NaN. Every operation rounds correctly to nearest, ties
// to even, exactly as the x87 unit does at 64-bit precision, so the values and
// the texts rounded from them are the same on every architecture.
//
// Operations that the x87 unit flags as invalid, as a division by zero or as an
// overflow raise the same floating-point exception flags (<cfenv>) here.
class SoftExtended {
 public:
  constexpr SoftExtended() = default;  // +0
  SoftExtended(double value);          // exact NOLINT(google-explicit-constructor)
  SoftExtended(int value) : SoftExtended(static_cast<double>(value)) {}  // NOLINT

  // The value with the given x87 fields: sign bit and exponent, significand.
  static constexpr SoftExtended FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
    SoftExtended value;
    value.sign_exponent_ = sign_exponent;
    value.significand_ = significand;
    return value;
  }
  constexpr std::uint16_t SignExponent() const { return sign_exponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  explicit operator double() const;  // rounded to nearest, ties to even

  friend SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a) {
    return FromBits(static_cast<std::uint16_t>(a.sign_exponent_ ^ 0x8000U), a.significand_);
  }
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  // IEEE comparisons: a NaN is unordered, -0 equals +0.
  friend bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == 0; }
  friend bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == -1; }
  friend bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b) == 1; }
  friend bool operator<=(SoftExtended a, SoftExtended b) {
    const int order = Compare(a, b);
    return order == -1 || order == 0;
  }
  friend bool operator>=(SoftExtended a, SoftExtended b) {
    const int order = Compare(a, b);
    return order == 1 || order == 0;
  }

  constexpr bool IsNan() const {
    return Field() == kMaxField ? !IsInfinityPattern() : IsUnnormal();
  }
  constexpr bool IsInf() const { return Field() == kMaxField && IsInfinityPattern(); }
  constexpr bool IsFinite() const { return Field() != kMaxField && !IsUnnormal(); }
  constexpr bool SignBit() const { return (sign_exponent_ & 0x8000U) != 0; }

  // Rounded to a whole number, ties to even (what nearbyint does in the default
  // rounding mode).
  SoftExtended RoundToEven() const;
  // value × 2^exponent, rounded like any other result.
  SoftExtended Scaled(int exponent) const;
  // The significand in [0.5, 1) and the power of two (frexp); a zero or an
  // infinity is its own significand with exponent 0, a NaN passes on quieted.
  SoftExtended Fraction(int& exponent) const;

  // digits × 10^exponent (digits: decimal digits without leading zeros),
  // rounded correctly; overflows to infinity.
  static SoftExtended FromDecimal(const std::string& digits, long long exponent);
  // The `count` significant decimal digits of a finite value, correctly rounded
  // (ties to even), and the decimal exponent of the first: ±d.ddd… × 10^exponent.
  std::string Digits(int count, int& exponent) const;

 private:
  static constexpr unsigned kMaxField = 0x7FFF;
  static int Compare(SoftExtended a, SoftExtended b);  // -1, 0, 1, or 2 when unordered
  constexpr unsigned Field() const { return sign_exponent_ & kMaxField; }
  constexpr bool IsInfinityPattern() const { return significand_ == std::uint64_t{1} << 63; }
  // An exponent with no integer bit: the x87 unit refuses such operands.
  constexpr bool IsUnnormal() const {
    return Field() != 0 && Field() != kMaxField && (significand_ >> 63) == 0;
  }

  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
};

}  // namespace nivalor::mix
