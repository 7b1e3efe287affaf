// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/soft_extended.h"

#include <mpfr.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <string>

namespace nivalor::mix {

namespace {

// MPFR writes a value as ±0.1xxx × 2^E. The x87 format in those terms: 64
// significant bits, the largest finite value below 2^16384, the smallest normal
// 2^-16382 (E = -16381) and subnormals down to 2^-16445 (E = -16444).
constexpr mpfr_prec_t kPrecision = 64;
constexpr mpfr_exp_t kMaxE = 16384;
constexpr mpfr_exp_t kMinNormalE = -16381;
constexpr mpfr_exp_t kMinSubnormalE = -16444;
constexpr int kBias = 16383;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// The double the x87 unit stores for an invalid operand: the negative quiet NaN.
constexpr std::uint64_t kDoubleDefaultNan = 0xFFF8000000000000U;
constexpr int kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;

// An MPFR number of 64 bits on the stack (MPFR's custom interface: no heap).
class Number {
 public:
  Number() {
    mpfr_custom_init(limbs_, kPrecision);
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_);
  }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;

  // Exact: every x87 value has at most 64 significant bits.
  explicit Number(SoftExtended x) {
    mpfr_custom_init(limbs_, kPrecision);
    const int sign = x.SignBit() ? -1 : 1;
    if (x.IsNan()) {
      mpfr_custom_init_set(value_, MPFR_NAN_KIND, 0, kPrecision, limbs_);
    } else if (x.IsInf()) {
      mpfr_custom_init_set(value_, sign * MPFR_INF_KIND, 0, kPrecision, limbs_);
    } else if (x.Significand() == 0) {
      mpfr_custom_init_set(value_, sign * MPFR_ZERO_KIND, 0, kPrecision, limbs_);
    } else {
      // Subnormals (and pseudo-denormals) are read at the smallest exponent.
      const int field = x.SignExponent() & 0x7FFF;
      const int shift = std::countl_zero(x.Significand());
      SetSignificand(x.Significand() << shift);
      const mpfr_exp_t e = (field == 0 ? 1 : field) - kBias + 1 - shift;
      mpfr_custom_init_set(value_, sign * MPFR_REGULAR_KIND, e, kPrecision, limbs_);
    }
  }

  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }

  SoftExtended Stored() const {
    if (mpfr_nan_p(value_)) return DefaultNan();
    const std::uint16_t sign = mpfr_signbit(value_) ? 0x8000 : 0;
    if (mpfr_inf_p(value_)) return SoftExtended::FromBits(sign | 0x7FFFU, kTopBit);
    if (mpfr_zero_p(value_)) return SoftExtended::FromBits(sign, 0);
    const mpfr_exp_t e = mpfr_get_exp(value_);
    const std::uint64_t significand = Significand();
    if (e < kMinNormalE) {
      // A subnormal: already rounded to the bits the format keeps.
      const auto shift = static_cast<int>(kMinNormalE - e);
      return SoftExtended::FromBits(sign, shift >= 64 ? 0 : significand >> shift);
    }
    return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | (e + kBias - 1)), significand);
  }

  // Whether this result, rounded to 64 bits in MPFR's wide range, is already
  // the x87 result: it is unless it lies at or below the smallest normal value
  // (a subnormal keeps fewer bits) or beyond the largest finite one.
  bool FitsTheFormat() const {
    if (!mpfr_regular_p(value_)) return true;
    const mpfr_exp_t e = mpfr_get_exp(value_);
    if (e > kMaxE) return false;
    if (e > kMinNormalE) return true;
    return e == kMinNormalE && Significand() != kTopBit;
  }

  // The x87 unit's answer to an invalid operation: the negative quiet NaN
  // ("real indefinite").
  static SoftExtended DefaultNan() { return SoftExtended::FromBits(0xFFFF, 0xC000000000000000U); }

 private:
  void SetSignificand(std::uint64_t bits) {
    for (int i = 0; i < kLimbs; ++i) {
      limbs_[i] = static_cast<mp_limb_t>(bits >> (i * GMP_NUMB_BITS));
    }
  }
  std::uint64_t Significand() const {
    std::uint64_t bits = 0;
    for (int i = 0; i < kLimbs; ++i) {
      bits |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
    }
    return bits;
  }

  mp_limb_t limbs_[kLimbs];
  mpfr_t value_;
};

// Holds MPFR's exponent range at the x87 format's for one computation, and
// gives the caller's range back afterwards.
class FormatRange {
 public:
  FormatRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(kMinSubnormalE);
    mpfr_set_emax(kMaxE);
  }
  ~FormatRange() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }
  FormatRange(const FormatRange&) = delete;
  FormatRange& operator=(const FormatRange&) = delete;

 private:
  mpfr_exp_t emin_;
  mpfr_exp_t emax_;
};

// Computes `operation(result, rounding)` rounded as the x87 format rounds.
template <class Operation>
SoftExtended Rounded(Operation operation) {
  Number result;
  operation(result.get(), MPFR_RNDN);
  if (!result.FitsTheFormat()) {
    // Rare: a subnormal or an overflow. Once more in the format's range, then
    // rounded to the bits a subnormal keeps (without rounding twice).
    const FormatRange range;
    Number again;
    const int ternary = operation(again.get(), MPFR_RNDN);
    mpfr_subnormalize(again.get(), ternary, MPFR_RNDN);
    return again.Stored();
  }
  return result.Stored();
}

// A NaN the x87 unit hands on: exponent all ones with the integer bit set.
// Any other NaN-like pattern (pseudo-NaN, pseudo-infinity, unnormal) is an
// invalid operand.
bool IsPassedOnNan(SoftExtended x) {
  return (x.SignExponent() & 0x7FFFU) == 0x7FFFU && (x.Significand() & kTopBit) != 0;
}

// The result for NaN operands, as the x87 unit gives it: a NaN operand,
// quieted; of two, the quiet one, else the one with the larger significand. A
// signalling one raises the invalid flag.
SoftExtended PropagatedNan(SoftExtended a, SoftExtended b) {
  if ((a.IsNan() && !IsPassedOnNan(a)) || (b.IsNan() && !IsPassedOnNan(b))) {
    std::feraiseexcept(FE_INVALID);
    return Number::DefaultNan();
  }
  if ((a.IsNan() && (a.Significand() & kQuietBit) == 0) ||
      (b.IsNan() && (b.Significand() & kQuietBit) == 0)) {
    std::feraiseexcept(FE_INVALID);
  }
  SoftExtended chosen = a.IsNan() ? a : b;
  if (a.IsNan() && b.IsNan()) {
    const bool a_quiet = (a.Significand() & kQuietBit) != 0;
    const bool b_quiet = (b.Significand() & kQuietBit) != 0;
    if (a_quiet != b_quiet) {
      chosen = a_quiet ? a : b;
    } else if (b.Significand() > a.Significand() ||
               (b.Significand() == a.Significand() && !b.SignBit())) {
      chosen = b;
    }
  }
  return SoftExtended::FromBits(chosen.SignExponent(), chosen.Significand() | kQuietBit);
}

enum class Kind { kSum, kDifference, kProduct, kQuotient };

SoftExtended Arithmetic(Kind kind, SoftExtended a, SoftExtended b) {
  if (a.IsNan() || b.IsNan()) return PropagatedNan(a, b);
  const Number x(a);
  const Number y(b);
  const SoftExtended result = Rounded([&](mpfr_ptr r, mpfr_rnd_t rounding) {
    switch (kind) {
      case Kind::kSum:
        return mpfr_add(r, x.get(), y.get(), rounding);
      case Kind::kDifference:
        return mpfr_sub(r, x.get(), y.get(), rounding);
      case Kind::kProduct:
        return mpfr_mul(r, x.get(), y.get(), rounding);
      case Kind::kQuotient:
        return mpfr_div(r, x.get(), y.get(), rounding);
    }
    return 0;
  });
  if (result.IsNan()) {
    std::feraiseexcept(FE_INVALID);
    return Number::DefaultNan();
  }
  if (result.IsInf() && a.IsFinite() && b.IsFinite()) {
    const bool by_zero = kind == Kind::kQuotient && b.Significand() == 0;
    std::feraiseexcept(by_zero ? FE_DIVBYZERO : FE_OVERFLOW);
  }
  return result;
}

}  // namespace

SoftExtended::SoftExtended(double value) {
  // Exact: the double's fields widened.
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto sign = static_cast<std::uint16_t>(bits >> 48 & 0x8000U);
  const auto field = static_cast<int>(bits >> 52 & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0x7FF) {
    // An infinity, or a NaN with its payload kept (quieted).
    const bool signalling = fraction != 0 && (fraction >> 51) == 0;
    if (signalling) std::feraiseexcept(FE_INVALID);
    *this = FromBits(sign | 0x7FFFU, kTopBit | (signalling ? kQuietBit : 0) | fraction << 11);
  } else if (field != 0) {
    *this = FromBits(static_cast<std::uint16_t>(sign | (field - 1023 + kBias)),
                     kTopBit | fraction << 11);
  } else if (fraction == 0) {
    *this = FromBits(sign, 0);
  } else {
    const int shift = std::countl_zero(fraction);
    *this = FromBits(static_cast<std::uint16_t>(sign | (-1022 - (shift - 11) + kBias)),
                     fraction << shift);
  }
}

SoftExtended::operator double() const {
  if (IsNan()) {
    if (!IsPassedOnNan(*this)) {
      std::feraiseexcept(FE_INVALID);
      return std::bit_cast<double>(kDoubleDefaultNan);
    }
    // The payload's top bits, as the x87 unit keeps them; quieted.
    if ((significand_ & kQuietBit) == 0) std::feraiseexcept(FE_INVALID);
    const std::uint64_t sign = SignBit() ? std::uint64_t{1} << 63 : 0;
    return std::bit_cast<double>(sign | kDoubleDefaultNan << 1 >> 1 | significand_ << 1 >> 12);
  }
  const double value = mpfr_get_d(Number(*this).get(), MPFR_RNDN);
  if (std::isinf(value) && !IsInf()) std::feraiseexcept(FE_OVERFLOW);
  return value;
}

SoftExtended operator+(SoftExtended a, SoftExtended b) { return Arithmetic(Kind::kSum, a, b); }
SoftExtended operator-(SoftExtended a, SoftExtended b) {
  return Arithmetic(Kind::kDifference, a, b);
}
SoftExtended operator*(SoftExtended a, SoftExtended b) { return Arithmetic(Kind::kProduct, a, b); }
SoftExtended operator/(SoftExtended a, SoftExtended b) { return Arithmetic(Kind::kQuotient, a, b); }

int SoftExtended::Compare(SoftExtended a, SoftExtended b) {
  if (a.IsNan() || b.IsNan()) return 2;
  const int order = mpfr_cmp(Number(a).get(), Number(b).get());
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

SoftExtended SoftExtended::RoundToEven() const {
  if (!IsFinite()) return IsNan() ? PropagatedNan(*this, *this) : *this;
  const Number x(*this);
  return Rounded([&](mpfr_ptr r, mpfr_rnd_t) { return mpfr_rint(r, x.get(), MPFR_RNDN); });
}

SoftExtended SoftExtended::Scaled(int exponent) const {
  if (!IsFinite()) return IsNan() ? PropagatedNan(*this, *this) : *this;
  const Number x(*this);
  const SoftExtended result = Rounded([&](mpfr_ptr r, mpfr_rnd_t rounding) {
    return mpfr_mul_2si(r, x.get(), exponent, rounding);
  });
  if (result.IsInf()) std::feraiseexcept(FE_OVERFLOW);
  return result;
}

SoftExtended SoftExtended::Fraction(int& exponent) const {
  exponent = 0;
  if (IsNan()) return PropagatedNan(*this, *this);
  if (IsInf() || significand_ == 0) return *this;
  const Number x(*this);
  exponent = static_cast<int>(mpfr_get_exp(x.get()));
  return Scaled(-exponent);
}

SoftExtended SoftExtended::FromDecimal(const std::string& digits, long long exponent) {
  const std::string text = digits + "e" + std::to_string(exponent);
  const FormatRange range;
  Number result;
  const int ternary = mpfr_strtofr(result.get(), text.c_str(), nullptr, 10, MPFR_RNDN);
  mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
  return result.Stored();
}

std::string SoftExtended::Digits(int count, int& exponent) const {
  const auto size = static_cast<std::size_t>(count);
  if (significand_ == 0) {
    exponent = 0;
    return std::string(size, '0');
  }
  // Room for a sign and the terminating zero MPFR writes.
  std::string buffer(size + 2, '\0');
  mpfr_exp_t e = 0;
  const Number magnitude(SignBit() ? -*this : *this);
  mpfr_get_str(buffer.data(), &e, 10, size, magnitude.get(), MPFR_RNDN);
  buffer.resize(size);
  exponent = static_cast<int>(e - 1);
  return buffer;
}

}  // namespace nivalor::mix
