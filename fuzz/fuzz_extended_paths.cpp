// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The software extended format against the x87 unit, bit for bit: each
// operation on any two 80-bit patterns (subnormals, the largest values, halves,
// signed zeros, infinities, NaN and the patterns the unit refuses), with the
// invalid, division-by-zero and overflow flags it raises; and Recalculate,
// FormatFixed and ParseNumber on both paths.
#include <fuzzer/FuzzedDataProvider.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "mix/extended_math.h"
#include "mix/extended_paths.h"
#include "mix/math_error.h"
#include "oracle/report.h"

// Runs the same computation once in native long double and once in SoftExtended, and hands any
// difference to Violated. The fuzz input first selects one of three comparisons: single
// operations, number texts or a whole model calculation. Operands are made as raw bit patterns and
// loaded unchanged into both types, so the two sides start from identical bits. Single operations
// are also compared by the floating-point flags they leave, which means the flags must be cleared
// just before each side runs and read right after it.
static_assert(NIVALOR_BOTH_EXTENDED_PATHS, "the comparison needs the x87 unit beside the software");

namespace {

using nivalor::fuzz::Describe;
using nivalor::fuzz::Violated;
using nivalor::mix::SoftExtended;

// Underflow and inexact are left out, so a difference in those two flags alone is not reported.
constexpr int kFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

using Pattern = nivalor::mix::ExtendedBits;
using nivalor::mix::BitsOf;

long double Native(Pattern p) { return nivalor::mix::ExtPattern(p.sign_exponent, p.significand); }

SoftExtended Soft(Pattern p) { return SoftExtended::FromBits(p.sign_exponent, p.significand); }

// Writes sign and exponent, then the significand, in hex: 1.0 reads 3FFF'8000000000000000. That is
// 21 characters and the terminator, well within the buffer.
std::string Show(Pattern p) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04X'%016llX", p.sign_exponent,
                static_cast<unsigned long long>(p.significand));
  return buffer;
}

// An operand: any pattern, or (more often) one near an edge of the format.
Pattern TakePattern(FuzzedDataProvider& in) {
  Pattern p{in.ConsumeIntegral<std::uint16_t>(), in.ConsumeIntegral<std::uint64_t>()};
  switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:  // subnormal or zero
      p.sign_exponent &= 0x8000;
      // With a zero exponent field the integer bit must be clear too, or Canonical would reject
      // the pattern.
      p.significand &= ~(std::uint64_t{1} << 63);
      break;
    case 1:  // near the largest finite values
      // The OR lifts the exponent field to at least 0x7FF0 and the AND clears its lowest bit, so
      // it ends at 0x7FFE at most and never becomes 0x7FFF, the field of infinities and NaN. The
      // sign survives: 0x8005 becomes 0xFFF5, then 0xFFF4.
      p.sign_exponent |= 0x7FF0;
      p.sign_exponent &= 0xFFFE;
      p.significand |= std::uint64_t{1} << 63;
      break;
    case 2:  // a normal value with few significant bits (exact sums and halves)
      // Only the top 24 significand bits stay, so a product of two such values needs at most 48
      // bits and is exact. The exponent field runs from 0x3FC0 to 0x403F, which is 2^-63 to 2^64
      // with the bias of 0x3FFF.
      p.significand = (p.significand | std::uint64_t{1} << 63) & ~((std::uint64_t{1} << 40) - 1);
      p.sign_exponent = static_cast<std::uint16_t>((p.sign_exponent & 0x8000) |
                                                   (0x3FC0 + (p.sign_exponent & 0x7F)));
      break;
    case 3:  // a normal value of ordinary size
      p.significand |= std::uint64_t{1} << 63;
      // The field runs from 0x3F00 to 0x40FF, so exponents lie between -255 and 256.
      p.sign_exponent = static_cast<std::uint16_t>((p.sign_exponent & 0x8000) |
                                                   (0x3F00 + (p.sign_exponent & 0x1FF)));
      break;
    default:
      break;  // the pattern as it came, unnormals and pseudo-NaNs included
  }
  return p;
}

// A pattern the unit accepts as a number, an infinity or a NaN.
bool Canonical(Pattern p) {
  // The integer bit has to agree with the exponent field: clear when the field is zero, set
  // otherwise. 3FFF'8000000000000000 passes, 3FFF'4000000000000000 does not.
  const unsigned field = p.sign_exponent & 0x7FFF;
  const bool integer_bit = (p.significand >> 63) != 0;
  return field == 0 ? !integer_bit : integer_bit;
}

// The flags are sticky, so without the clearing an exception from an earlier step would be counted
// against this one. The result is held until the flags have been read.
template <class Compute>
auto WithFlags(int& flags, Compute compute) {
  std::feclearexcept(FE_ALL_EXCEPT);
  auto result = compute();
  flags = std::fetestexcept(kFlags);
  return result;
}

void Compare(std::string_view input, std::string_view what, Pattern a, Pattern b, Pattern native,
             int native_flags, Pattern soft, int soft_flags) {
  if (native == soft && native_flags == soft_flags) return;
  Violated("software path equals x87", input,
           std::string(what) + " of " + Show(a) + " and " + Show(b) + ": x87 " + Show(native) +
               " flags " + std::to_string(native_flags) + ", software " + Show(soft) + " flags " +
               std::to_string(soft_flags));
}

void Operations(FuzzedDataProvider& in, std::string_view input) {
  const Pattern a = TakePattern(in);
  const Pattern b = TakePattern(in);
  // Being volatile, the operands are loaded anew at each use, which keeps the compiler from
  // folding the native operations or reusing an earlier result.
  volatile long double x = Native(a);
  volatile long double y = Native(b);
  const SoftExtended s = Soft(a);
  const SoftExtended t = Soft(b);
  int nf = 0;
  int sf = 0;
  // Each call overwrites nf and sf. BitsOf runs after the flags are fetched, so it cannot add to
  // them.
  const auto both = [&](std::string_view what, auto native, auto soft) {
    const Pattern n = BitsOf(WithFlags(nf, native));
    const Pattern o = BitsOf(WithFlags(sf, soft));
    Compare(input, what, a, b, n, nf, o, sf);
  };
  both(
      "sum", [&] { return x + y; }, [&] { return s + t; });
  both(
      "difference", [&] { return x - y; }, [&] { return s - t; });
  both(
      "product", [&] { return x * y; }, [&] { return s * t; });
  both(
      "quotient", [&] { return x / y; }, [&] { return s / t; });
  // Packs five comparisons into one number: 1 against 2 gives 1 + 2 = 3, equal values give 2 + 4 +
  // 16 = 22, and a NaN on either side gives 0.
  const auto order = [](auto p, auto q) {
    return (p < q ? 1 : 0) | (p <= q ? 2 : 0) | (p == q ? 4 : 0) | (p > q ? 8 : 0) |
           (p >= q ? 16 : 0);
  };
  if (order(x, y) != order(s, t)) {
    Violated("software path equals x87", input, "comparisons of " + Show(a) + " and " + Show(b));
  }
  // To and from double.
  const double nd = WithFlags(nf, [&] { return static_cast<double>(x); });
  const double sd = WithFlags(sf, [&] { return static_cast<double>(s); });
  // Compared as bytes because == would call two equal NaNs different and 0 and -0 the same.
  if (std::memcmp(&nd, &sd, sizeof nd) != 0 || nf != sf) {
    Violated("software path equals x87", input, "to double of " + Show(a));
  }
  double d = 0;
  // The significand's 64 bits serve as a double, so any double can occur, NaN and subnormals
  // included.
  const std::uint64_t d_bits = a.significand;
  std::memcpy(&d, &d_bits, sizeof d);
  both(
      "from double", [&] { return static_cast<long double>(d); }, [&] { return SoftExtended(d); });

  if (!Canonical(a)) return;  // the library functions below are C code on the bits
  both(
      "nearbyint", [&] { return std::nearbyint(x); }, [&] { return s.RoundToEven(); });
  // Wide enough to push a value near 1 out at both ends: 2^16384 overflows, and far below 2^-16445
  // only zero is left.
  const int power = in.ConsumeIntegralInRange(-17000, 17000);
  both(
      "ldexp", [&] { return std::ldexp(x, power); }, [&] { return s.Scaled(power); });
  int ne = 0;
  int se = 0;
  both(
      "frexp", [&] { return std::frexp(x, &ne); }, [&] { return s.Fraction(se); });
  // The exponents come back through ne and se, which Compare does not see.
  if (ne != se) Violated("software path equals x87", input, "frexp exponent of " + Show(a));
  both(
      "exp", [&] { return nivalor::mix::Exp<long double>(x); },
      [&] { return nivalor::mix::Exp<SoftExtended>(s); });
  both(
      "log", [&] { return nivalor::mix::Log<long double>(x); },
      [&] { return nivalor::mix::Log<SoftExtended>(s); });
}

void Texts(FuzzedDataProvider& in, std::string_view input) {
  const Pattern a = TakePattern(in);
  const int decimals = in.ConsumeIntegralInRange(0, nivalor::mix::kMaxDecimals);
  const nivalor::mix::NumberStyle style{in.ConsumeBool() ? ',' : '.'};
  if (Canonical(a)) {
    const std::string native = nivalor::mix::FormatFixedAs(Native(a), decimals, style);
    const std::string soft = nivalor::mix::FormatFixedAs(Soft(a), decimals, style);
    if (native != soft) {
      Violated("software path equals x87", input,
               "FormatFixed of " + Show(a) + ": " + native + " against " + soft);
    }
  }
  const std::string text = in.ConsumeRandomLengthString(80);
  std::string native_text;
  std::string soft_text;
  try {
    // Value and error message share one string, so a text accepted on one path and rejected on the
    // other also counts as a difference, as do two different messages.
    native_text = Show(BitsOf(nivalor::mix::ParseNumberAs<long double>(text, style)));
  } catch (const nivalor::mix::EConvertError& e) {
    native_text = e.what();
  }
  try {
    soft_text = Show(BitsOf(nivalor::mix::ParseNumberAs<SoftExtended>(text, style)));
  } catch (const nivalor::mix::EConvertError& e) {
    soft_text = e.what();
  }
  if (native_text != soft_text) {
    Violated("software path equals x87", input,
             "ParseNumber: " + native_text + " against " + soft_text);
  }
}

// The model is taken by value, so both calculations start from the same inputs and neither sees
// the other's results. A math error's message stands in for the fields.
std::string Outcome(nivalor::mix::TMixModel m, void (*recalculate)(nivalor::mix::TMixModel&)) {
  try {
    recalculate(m);
  } catch (const nivalor::mix::EMathError& e) {
    return e.what();
  }
  std::string fields;
  for (const nivalor::mix::ModelField& field : nivalor::mix::kModelFields) {
    fields += Describe(m.*field.field) + " ";
  }
  return fields;
}

void Calculation(FuzzedDataProvider& in, std::string_view input) {
  nivalor::mix::TMixModel m;
  nivalor::mix::SetStartValues(m);
  for (const nivalor::mix::ModelField& field : nivalor::mix::kModelFields) {
    // Derived fields keep their start values here; only the inputs are varied.
    if (field.derived) continue;
    // Mostly values a user can set, sometimes any double.
    m.*field.field = in.ConsumeBool() ? in.ConsumeFloatingPointInRange(-5.0, 200.0)
                                      : in.ConsumeFloatingPoint<double>();
  }
  const std::string native = Outcome(m, nivalor::mix::RecalculateAs<long double>);
  const std::string soft = Outcome(m, nivalor::mix::RecalculateAs<SoftExtended>);
  if (native != soft) {
    Violated("software path equals x87", input, "Recalculate: " + native + " against " + soft);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  FuzzedDataProvider in(data, size);
  // An exhausted provider returns the lowest value of a range, so empty input reaches Operations
  // with both operands +0, and its quotient is 0 / 0.
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
      Operations(in, input);
      break;
    case 1:
      Texts(in, input);
      break;
    default:
      Calculation(in, input);
      break;
  }
  return 0;
}
