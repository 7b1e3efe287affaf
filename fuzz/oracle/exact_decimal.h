// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// The text a value must get, worked out from its exact decimal expansion with
// whole-number arithmetic only.
namespace nivalor::fuzz {

// A binary floating-point value as ±mantissa × 2^exponent.
struct Binary {
  enum class Kind { kFinite, kInfinite, kNaN };
  Kind kind;
  bool negative;
  std::uint64_t mantissa;
  int exponent;
};

inline Binary DecodeDouble(std::uint64_t bits) {
  const bool negative = bits >> 63;
  const int field = static_cast<int>(bits >> 52 & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0x7FF) {
    return {fraction == 0 ? Binary::Kind::kInfinite : Binary::Kind::kNaN, negative, 0, 0};
  }
  if (field == 0) return {Binary::Kind::kFinite, negative, fraction, -1074};
  return {Binary::Kind::kFinite, negative, fraction | std::uint64_t{1} << 52, field - 1075};
}

// The x87 reading of an 80-bit pattern. Encodings the FPU rejects as operands
// (pseudo-NaN, pseudo-infinity, unnormals) behave as NaN; pseudo-denormals are
// read at the smallest exponent like denormals.
inline Binary DecodeExtended(std::uint16_t sign_and_field, std::uint64_t significand) {
  const bool negative = sign_and_field >> 15;
  const int field = sign_and_field & 0x7FFF;
  const bool integer_bit = significand >> 63;
  if (field == 0x7FFF) {
    const bool infinite = significand == std::uint64_t{1} << 63;
    return {infinite ? Binary::Kind::kInfinite : Binary::Kind::kNaN, negative, 0, 0};
  }
  if (field != 0 && !integer_bit) return {Binary::Kind::kNaN, negative, 0, 0};
  return {Binary::Kind::kFinite, negative, significand, (field == 0 ? 1 : field) - 16383 - 63};
}

// A whole number in base 10^9, least significant limb first.
class BigDecimal {
 public:
  explicit BigDecimal(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  // Multiplies by base^count, as many factors of base per pass as fit 32 bits.
  void MultiplyByPower(std::uint32_t base, int count) {
    while (count > 0) {
      std::uint32_t factor = 1;
      for (; count > 0 && factor <= std::numeric_limits<std::uint32_t>::max() / base; --count) {
        factor *= base;
      }
      std::uint64_t carry = 0;
      for (std::uint32_t& limb : limbs_) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % kBase);
        carry = product / kBase;
      }
      for (; carry != 0; carry /= kBase)
        limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
    }
  }

  std::string Digits() const {
    std::string text = std::to_string(limbs_.back());
    for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
      const std::string part = std::to_string(*limb);
      text.append(9 - part.size(), '0');
      text += part;
    }
    return text;
  }

 private:
  static constexpr std::uint64_t kBase = 1'000'000'000;
  std::vector<std::uint32_t> limbs_;
};

constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000;
constexpr std::uint64_t kTenTo18 = 10 * kTenTo17;

// |value| ≈ digits × 10^(exponent − 17) with 10^17 ≤ digits < 10^18.
struct Rounded18 {
  std::uint64_t digits;
  int exponent;
};

// Rounds mantissa × 2^exponent (mantissa > 0) to 18 significant digits, ties
// to even, from its exact expansion: m × 2^e for e ≥ 0, m × 5^−e × 10^e else.
inline Rounded18 RoundTo18(std::uint64_t mantissa, int exponent) {
  BigDecimal whole(mantissa);
  whole.MultiplyByPower(exponent >= 0 ? 2 : 5, exponent >= 0 ? exponent : -exponent);
  const std::string digits = whole.Digits();
  Rounded18 result{std::stoull(digits.substr(0, 18)),
                   static_cast<int>(digits.size()) - 1 + (exponent >= 0 ? 0 : exponent)};
  if (digits.size() <= 18) {
    for (std::size_t i = digits.size(); i < 18; ++i) result.digits *= 10;
    return result;
  }
  const char next = digits[18];
  const bool beyond_half = digits.find_first_not_of('0', 19) != std::string::npos;
  if (next > '5' || (next == '5' && (beyond_half || result.digits % 2 == 1))) ++result.digits;
  if (result.digits == kTenTo18) {
    result.digits = kTenTo17;
    ++result.exponent;
  }
  return result;
}

// Whole units of 10^−decimals, halves away from zero on the 18 digits.
inline std::string Units(const Rounded18& rounded, int decimals) {
  const int shift = rounded.exponent - 17 + decimals;
  if (shift >= 0) return std::to_string(rounded.digits) + std::string(shift, '0');
  // Digits below 10^18 are less than half a unit of 10^19 or more.
  if (shift < -18) return "0";
  std::uint64_t divisor = 1;
  for (int i = 0; i < -shift; ++i) divisor *= 10;
  const std::uint64_t remainder = rounded.digits % divisor;
  return std::to_string(rounded.digits / divisor + (2 * remainder >= divisor ? 1 : 0));
}

inline std::string FixedText(bool negative, std::string units, int decimals, char separator) {
  const bool zero = units.find_first_not_of('0') == std::string::npos;
  if (units.size() < static_cast<std::size_t>(decimals) + 1) {
    units.insert(0, decimals + 1 - units.size(), '0');
  }
  std::string text = negative && !zero ? "-" : "";
  text.append(units, 0, units.size() - decimals);
  if (decimals > 0) text += separator + units.substr(units.size() - decimals);
  return text;
}

inline std::string ExponentText(bool negative, const Rounded18& rounded, char separator) {
  std::string digits = std::to_string(rounded.digits);
  digits.erase(digits.find_last_not_of('0') + 1);
  std::string text = negative ? "-" : "";
  text += digits.front();
  if (digits.size() > 1) text += separator + digits.substr(1);
  return text + "E+" + std::to_string(rounded.exponent);
}

// The text FormatFixed must give for `value` with `decimals` places.
inline std::string ExpectedText(const Binary& value, int decimals, char separator) {
  if (value.kind == Binary::Kind::kNaN) return "NAN";
  if (value.kind == Binary::Kind::kInfinite) return value.negative ? "-INF" : "INF";
  // Below 2^−60 no 18-digit rounding reaches half of 10^−15: zero at any places.
  if (value.mantissa == 0 ||
      static_cast<int>(std::bit_width(value.mantissa)) + value.exponent <= -60) {
    return FixedText(value.negative, "0", decimals, separator);
  }
  const Rounded18 rounded = RoundTo18(value.mantissa, value.exponent);
  if (rounded.exponent >= 18) return ExponentText(value.negative, rounded, separator);
  return FixedText(value.negative, Units(rounded, decimals), decimals, separator);
}

}  // namespace nivalor::fuzz
