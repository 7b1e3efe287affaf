// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/extended_math.h"

#include "mix/extended_paths.h"

namespace nivalor::mix {

namespace {

// ln 2 in two parts (Cody and Waite): the first 32 bits, exact in any format,
// so that n × the high part is exact for every n the range reduction meets,
// and the rest, correctly rounded.
constexpr double kLn2High = 2977044471.0 / 4294967296.0;
template <class E>
constexpr E kLn2Low = ExtBits<E>(0x3FDE, 0xD1CF79ABC9E3B398);
template <class E>
constexpr E kInverseLn2 = ExtBits<E>(0x3FFF, 0xB8AA3B295C17F0BC);
template <class E>
constexpr E kSqrtHalf = ExtBits<E>(0x3FFE, 0xB504F333F9DE6484);
template <class E>
constexpr E kInfinity = ExtBits<E>(0x7FFF, std::uint64_t{1} << 63);
// Beyond these arguments e^x is infinite or below half the smallest subnormal.
constexpr double kExpOverflow = 11357.0;
constexpr double kExpUnderflow = -11400.0;
// Taylor terms of e^r for |r| <= ln 2 / 2: the 18th is below 2^-70.
constexpr int kExpTerms = 17;
// Terms of atanh(s) / s for |s| <= 0.1716: the 13th is below 2^-69.
constexpr int kLogTerms = 13;

}  // namespace

template <class E>
E Exp(E x) {
  if (IsNan(x)) return x + x;
  if (x > E{kExpOverflow}) return kInfinity<E>;
  if (x < E{kExpUnderflow}) return E{0};
  // x = n ln 2 + r with |r| <= ln 2 / 2.
  const E n = RoundToEven(x * kInverseLn2<E>);
  const E r = (x - n * E{kLn2High}) - n * kLn2Low<E>;
  E sum{1};
  for (int k = kExpTerms; k >= 1; --k) sum = E{1} + r * sum / static_cast<E>(k);
  return Scaled(sum, static_cast<int>(static_cast<double>(n)));
}

template <class E>
E Log(E x) {
  if (IsNan(x) || (IsInf(x) && !SignBit(x))) return x + x;
  if (x == E{0}) return -kInfinity<E>;
  if (x < E{0}) return (x - x) / (x - x);  // invalid: a NaN
  // x = m 2^e with m in [sqrt(1/2), sqrt(2)); ln m = 2 atanh(s), s = (m-1)/(m+1).
  int e = 0;
  E m = Fraction(x, e);
  if (m < kSqrtHalf<E>) {
    m = Scaled(m, 1);
    --e;
  }
  const E s = (m - E{1}) / (m + E{1});
  const E s2 = s * s;
  E sum = E{1} / static_cast<E>(2 * kLogTerms + 1);
  for (int k = kLogTerms - 1; k >= 0; --k) sum = sum * s2 + E{1} / static_cast<E>(2 * k + 1);
  const E whole = static_cast<E>(e);
  return whole * E{kLn2High} + (whole * kLn2Low<E> + E{2} * s * sum);
}

template Ext Exp<Ext>(Ext);
template Ext Log<Ext>(Ext);
#if NIVALOR_BOTH_EXTENDED_PATHS
// Both paths, for the comparisons of the two.
template SoftExtended Exp<SoftExtended>(SoftExtended);
template SoftExtended Log<SoftExtended>(SoftExtended);
#endif

}  // namespace nivalor::mix
