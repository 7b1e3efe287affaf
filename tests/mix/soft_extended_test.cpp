// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The software extended format on cases worked out by hand from the x87 rules
// (the differential fuzz target compares it with the unit itself on x86), and
// exp and log of the extended type against their correctly rounded values.
#include "mix/soft_extended.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <string>

#include "mix/extended_math.h"
#include "support/named_case.h"

namespace nivalor::mix {
namespace {

using Soft = SoftExtended;

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr Soft kOne = Soft::FromBits(0x3FFF, kTop);
constexpr Soft kSmallestSubnormal = Soft::FromBits(0x0000, 1);
constexpr Soft kLargest = Soft::FromBits(0x7FFE, ~std::uint64_t{0});
constexpr Soft kInfinity = Soft::FromBits(0x7FFF, kTop);
constexpr Soft kDefaultNan = Soft::FromBits(0xFFFF, 0xC000000000000000U);
constexpr Soft kZero = Soft::FromBits(0x0000, 0);
constexpr Soft kMinusZero = Soft::FromBits(0x8000, 0);

struct OperationCase {
  const char* name;
  Soft (*operation)();
  Soft expected;
  int flags;  // of FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW
};

const OperationCase kOperations[] = {
    // A half unit in the last place goes to the even neighbour, either way.
    {"half_ulp_ties_down_to_even", [] { return kOne + Soft::FromBits(0x3FBF, kTop); }, kOne, 0},
    {"one_and_a_half_ulp_ties_up_to_even",
     [] { return kOne + Soft::FromBits(0x3FC0, kTop | kTop >> 1); },
     Soft::FromBits(0x3FFF, kTop | 2), 0},
    {"third_rounds_up", [] { return kOne / Soft(3); }, Soft::FromBits(0x3FFD, 0xAAAAAAAAAAAAAAAB),
     0},
    // Subnormals keep fewer bits, and round on the last one they keep.
    {"half_the_smallest_subnormal_is_zero", [] { return kSmallestSubnormal / Soft(2); }, kZero, 0},
    {"one_and_a_half_smallest_ties_to_two", [] { return kSmallestSubnormal * Soft(3) / Soft(2); },
     Soft::FromBits(0x0000, 2), 0},
    {"smallest_normal_halved_is_exact_subnormal",
     [] { return Soft::FromBits(0x0001, kTop) / Soft(2); }, Soft::FromBits(0x0000, kTop >> 1), 0},
    {"subnormal_sum_carries_into_the_normals",
     [] { return Soft::FromBits(0x0000, ~kTop) + kSmallestSubnormal; },
     Soft::FromBits(0x0001, kTop), 0},
    // The ends of the range.
    {"largest_doubled_overflows", [] { return kLargest * Soft(2); }, kInfinity, FE_OVERFLOW},
    {"largest_plus_quarter_ulp_stays", [] { return kLargest + Soft::FromBits(0x7FBD, kTop); },
     kLargest, 0},
    // Half a unit more is a tie, and the even neighbour lies beyond the range.
    {"largest_plus_half_ulp_overflows", [] { return kLargest + Soft::FromBits(0x7FBE, kTop); },
     kInfinity, FE_OVERFLOW},
    {"division_by_zero", [] { return kOne / kMinusZero; }, -kInfinity, FE_DIVBYZERO},
    {"zero_by_zero_is_invalid", [] { return kZero / kZero; }, kDefaultNan, FE_INVALID},
    {"infinity_less_infinity_is_invalid", [] { return kInfinity - kInfinity; }, kDefaultNan,
     FE_INVALID},
    {"unnormal_operand_is_invalid", [] { return kOne + Soft::FromBits(0x3FFF, 1); }, kDefaultNan,
     FE_INVALID},
    // Signed zeros.
    {"opposite_zeros_sum_to_plus_zero", [] { return kMinusZero + kZero; }, kZero, 0},
    {"minus_zeros_sum_to_minus_zero", [] { return kMinusZero + kMinusZero; }, kMinusZero, 0},
    {"equal_values_differ_by_plus_zero", [] { return kOne - kOne; }, kZero, 0},
    // NaN operands pass on, quieted; the quiet one of two wins.
    {"signalling_nan_is_quieted", [] { return Soft::FromBits(0x7FFF, kTop | 1) + kOne; },
     Soft::FromBits(0x7FFF, kTop | kTop >> 1 | 1), FE_INVALID},
    {"quiet_nan_before_signalling",
     [] { return Soft::FromBits(0x7FFF, kTop | 5) * Soft::FromBits(0x7FFF, kTop | kTop >> 1 | 1); },
     Soft::FromBits(0x7FFF, kTop | kTop >> 1 | 1), FE_INVALID},
    // Conversions and whole numbers.
    {"smallest_double_subnormal_widens_exactly", [] { return Soft(4.9406564584124654e-324); },
     Soft::FromBits(0x3BCD, kTop), 0},
    {"round_to_even_halves", [] { return Soft(2.5).RoundToEven() + Soft(-3.5).RoundToEven(); },
     Soft(-2), 0},
    {"round_keeps_the_sign_of_zero", [] { return Soft(-0.25).RoundToEven(); }, kMinusZero, 0},
    {"scaled_into_the_subnormals_rounds",
     [] { return Soft::FromBits(0x0001, kTop | 1).Scaled(-1); }, Soft::FromBits(0x0000, kTop >> 1),
     0},
    {"decimal_tenth", [] { return Soft::FromDecimal("1", -1); },
     Soft::FromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD), 0},
    {"decimal_below_half_the_smallest_is_zero", [] { return Soft::FromDecimal("18", -4952); },
     kZero, 0},
    {"decimal_beyond_the_largest_is_infinite", [] { return Soft::FromDecimal("119", 4930); },
     kInfinity, 0},
};

class SoftExtendedOperation : public testing::TestWithParam<OperationCase> {};

TEST_P(SoftExtendedOperation, GivesTheX87BitsAndFlags) {
  const OperationCase& c = GetParam();
  std::feclearexcept(FE_ALL_EXCEPT);
  const Soft result = c.operation();
  const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  EXPECT_EQ(result.SignExponent(), c.expected.SignExponent());
  EXPECT_EQ(result.Significand(), c.expected.Significand());
  EXPECT_EQ(flags, c.flags);
}

INSTANTIATE_TEST_SUITE_P(Table, SoftExtendedOperation, testing::ValuesIn(kOperations),
                         testing_support::CaseName());

TEST(SoftExtended, ComparesAsIeeeDoes) {
  const Soft nan = kDefaultNan;
  EXPECT_TRUE(kZero == kMinusZero);
  EXPECT_FALSE(kZero < kMinusZero);
  EXPECT_TRUE(kSmallestSubnormal > kZero);
  EXPECT_TRUE(-kLargest < kLargest);
  EXPECT_FALSE(nan == nan);
  EXPECT_FALSE(nan < kOne || nan > kOne || nan <= kOne || nan >= kOne);
}

TEST(SoftExtended, ConvertsToDoubleRoundingToEven) {
  // 1 + 2^-53 lies halfway between two doubles: to the even one, 1.
  EXPECT_EQ(static_cast<double>(Soft::FromBits(0x3FFF, kTop | 1ULL << 10)), 1.0);
  // 1 + 3 × 2^-53: halfway again, up to the even 1 + 2^-51.
  EXPECT_EQ(static_cast<double>(Soft::FromBits(0x3FFF, kTop | 3ULL << 10)), 1.0 + 0x1p-51);
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(static_cast<double>(kLargest), __builtin_inf());
  EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
}

TEST(SoftExtended, WritesCorrectlyRoundedDigits) {
  int exponent = 0;
  EXPECT_EQ((kOne / Soft(3)).Digits(18, exponent), "333333333333333333");
  EXPECT_EQ(exponent, -1);
  // 2^-16445 = 3.6451995318824746025e-4951.
  EXPECT_EQ(kSmallestSubnormal.Digits(18, exponent), "364519953188247460");
  EXPECT_EQ(exponent, -4951);
  // 0.35 at 64 bits is 0.349999999999999999979…; to 18 digits, 0.35.
  EXPECT_EQ(Soft::FromBits(0x3FFD, 0xB333333333333333).Digits(18, exponent), "350000000000000000");
}

// exp and log of the extended type, within a few units of the last bit of
// their correctly rounded values; exact where the value is.
TEST(ExtendedMath, ExpAndLogAreCloseToTheCorrectlyRoundedValues) {
  const auto units_apart = [](Ext a, Ext b) {
    return static_cast<double>(Abs(a - b) / Abs(b)) / 0x1p-63;
  };
  EXPECT_LE(units_apart(Exp(Ext{1}), ExtBits(0x4000, 0xADF85458A2BB4A9B)), 4);  // e
  EXPECT_LE(units_apart(Log(Ext{2}), ExtBits(0x3FFE, 0xB17217F7D1CF79AC)), 4);  // ln 2
  EXPECT_LE(units_apart(Log(Exp(Ext{-7.25})), Ext{-7.25}), 4);
  EXPECT_LE(units_apart(Exp(Log(Ext{1e-3})), Ext{1e-3}), 8);
  EXPECT_EQ(Exp(Ext{0}), Ext{1});
  EXPECT_EQ(Log(Ext{1}), Ext{0});
  EXPECT_TRUE(IsInf(Exp(Ext{20000})));
  EXPECT_EQ(Exp(Ext{-20000}), Ext{0});
  EXPECT_TRUE(IsNan(Log(Ext{-1})));
}

}  // namespace
}  // namespace nivalor::mix
