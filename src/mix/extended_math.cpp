// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/extended_math.h"

#include <array>
#include <cstddef>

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
// The Taylor coefficients 1/k! of e^r, correctly rounded, for |r| <= ln 2 / 2:
// the first term left out (r^18/18!) is below 2^-70.
template <class E>
constexpr std::array<E, 18> kExpCoefficients = {
    ExtBits<E>(0x3FFF, 0x8000000000000000),  // 1/0!
    ExtBits<E>(0x3FFF, 0x8000000000000000),  // 1/1!
    ExtBits<E>(0x3FFE, 0x8000000000000000),  // 1/2!
    ExtBits<E>(0x3FFC, 0xAAAAAAAAAAAAAAAB),  // 1/3!
    ExtBits<E>(0x3FFA, 0xAAAAAAAAAAAAAAAB),  // 1/4!
    ExtBits<E>(0x3FF8, 0x8888888888888889),  // 1/5!
    ExtBits<E>(0x3FF5, 0xB60B60B60B60B60B),  // 1/6!
    ExtBits<E>(0x3FF2, 0xD00D00D00D00D00D),  // 1/7!
    ExtBits<E>(0x3FEF, 0xD00D00D00D00D00D),  // 1/8!
    ExtBits<E>(0x3FEC, 0xB8EF1D2AB6399C7D),  // 1/9!
    ExtBits<E>(0x3FE9, 0x93F27DBBC4FAE397),  // 1/10!
    ExtBits<E>(0x3FE5, 0xD7322B3FAA271C7F),  // 1/11!
    ExtBits<E>(0x3FE2, 0x8F76C77FC6C4BDAA),  // 1/12!
    ExtBits<E>(0x3FDE, 0xB092309D43684BE5),  // 1/13!
    ExtBits<E>(0x3FDA, 0xC9CBA54603E4E906),  // 1/14!
    ExtBits<E>(0x3FD6, 0xD73F9F399DC0F88F),  // 1/15!
    ExtBits<E>(0x3FD2, 0xD73F9F399DC0F88F),  // 1/16!
    ExtBits<E>(0x3FCE, 0xCA963B81856A5359),  // 1/17!
};
// The coefficients 1/(2k+1) of atanh(s)/s, for |s| <= 0.1716: the first term
// left out is below 2^-69.
template <class E>
constexpr std::array<E, 14> kLogCoefficients = {
    ExtBits<E>(0x3FFF, 0x8000000000000000),  // 1/1
    ExtBits<E>(0x3FFD, 0xAAAAAAAAAAAAAAAB),  // 1/3
    ExtBits<E>(0x3FFC, 0xCCCCCCCCCCCCCCCD),  // 1/5
    ExtBits<E>(0x3FFC, 0x9249249249249249),  // 1/7
    ExtBits<E>(0x3FFB, 0xE38E38E38E38E38E),  // 1/9
    ExtBits<E>(0x3FFB, 0xBA2E8BA2E8BA2E8C),  // 1/11
    ExtBits<E>(0x3FFB, 0x9D89D89D89D89D8A),  // 1/13
    ExtBits<E>(0x3FFB, 0x8888888888888889),  // 1/15
    ExtBits<E>(0x3FFA, 0xF0F0F0F0F0F0F0F1),  // 1/17
    ExtBits<E>(0x3FFA, 0xD79435E50D79435E),  // 1/19
    ExtBits<E>(0x3FFA, 0xC30C30C30C30C30C),  // 1/21
    ExtBits<E>(0x3FFA, 0xB21642C8590B2164),  // 1/23
    ExtBits<E>(0x3FFA, 0xA3D70A3D70A3D70A),  // 1/25
    ExtBits<E>(0x3FFA, 0x97B425ED097B425F),  // 1/27
};

// A polynomial in x by Horner's rule, highest coefficient last.
template <class E, std::size_t N>
E Polynomial(const std::array<E, N>& coefficients, E x) {
  E sum = coefficients[N - 1];
  for (std::size_t k = N - 1; k-- > 0;) sum = sum * x + coefficients[k];
  return sum;
}

}  // namespace

template <class E>
E Exp(E x) {
  if (IsNan(x)) return x + x;
  if (x > E{kExpOverflow}) return kInfinity<E>;
  if (x < E{kExpUnderflow}) return E{0};
  // x = n ln 2 + r with |r| <= ln 2 / 2.
  const E n = RoundToEven(x * kInverseLn2<E>);
  const E r = (x - n * E{kLn2High}) - n * kLn2Low<E>;
  return Scaled(Polynomial(kExpCoefficients<E>, r), static_cast<int>(static_cast<double>(n)));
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
  const E sum = Polynomial(kLogCoefficients<E>, s * s);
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
