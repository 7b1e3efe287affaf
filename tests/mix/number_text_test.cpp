// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "support/named_case.h"
#include "support/number_styles.h"

namespace nivalor::mix {
namespace {

using testing_support::PrintTo;

using testing_support::kComma;
using testing_support::kPoint;

TEST(NumberStyle, WritesAPointUnlessToldOtherwise) { EXPECT_EQ(NumberStyle{}, kPoint); }

// Values that a double cannot hold are written as their x87 fields (sign and
// exponent, significand): the same bits on the hardware and the software path.
struct FormatCase {
  const char* name;
  Ext value;
  int decimals;
  const char* comma_text;
};

const FormatCase kFormatCases[] = {
    {"dosing_flow", 11.633333333333333, 1, "11,6"},
    {"o2_percent", ExtBits(0x4004, 0x8703AAE942C02F88), 1, "33,8"},
    {"no_solution_marker", -1.0, 1, "-1,0"},
    {"ead_rounds_up", 40.63291139240506, 0, "41"},
    {"negative_ead", -10.0, 0, "-10"},
    // Halves go away from zero, where "%.1f" would go to even.
    {"quarter_up", 0.25, 1, "0,3"},
    {"half_up", 2.5, 0, "3"},
    {"negative_half_away", -2.5, 0, "-3"},
    {"one_half", 0.5, 0, "1"},
    // The double 0.35 lies below the half on 18 digits too...
    {"double_0_35", 0.35, 1, "0,3"},
    // ...but the extended 0.35 is a half on 18 digits, while "%.1Lf" gives 0,3.
    {"extended_0_35", ExtBits(0x3FFD, 0xB333333333333333), 1, "0,4"},
    {"double_1_05", 1.05, 1, "1,1"},
    {"extended_1_05", ExtBits(0x3FFF, 0x8666666666666666), 1, "1,1"},
    {"extended_0_15", ExtBits(0x3FFC, 0x999999999999999A), 1, "0,2"},
    // 19 digits: the 18-digit stage rounds its tie to even before the second.
    {"tie_to_even_down", ExtBits(0x4037, 0xB1A2BC2EC5000040) /* 1e17 + 0.5 */, 0,
     "100000000000000000"},
    {"tie_to_even_up", ExtBits(0x4037, 0xB1A2BC2EC50000C0) /* 1e17 + 1.5 */, 0,
     "100000000000000002"},
    {"eighteen_digits", ExtBits(0x4037, 0xDB4DA5D31879A700), 0, "123456789012345678"},
    {"carry_into_new_digit", 9.96, 1, "10,0"},
    {"carry_through_nines", ExtBits(0x4008, 0xF9FCCCCCCCCCCCCD), 1, "1000,0"},
    // Zero results carry no minus sign.
    {"negative_rounds_to_zero_1", -0.04, 1, "0,0"},
    {"negative_rounds_to_zero_0", -0.3, 0, "0"},
    {"negative_zero", -0.0, 1, "0,0"},
    {"zero", 0.0, 0, "0"},
    {"tiny_negative", -2.5e-300, 1, "0,0"},
    {"smallest_denormal", ExtBits(0x0000, 0x0000000000000001), 1, "0,0"},
    {"negative_tiny_fraction", -0.05, 1, "-0,1"},
    // From 10^18 on: 18-digit mantissa without trailing zeros and exponent.
    {"exponent_form", 1e18, 0, "1E+18"},
    {"exponent_form_fraction", -1.5e20, 1, "-1,5E+20"},
    {"rounds_up_into_exponent_form", ExtBits(0x403A, 0xDE0B6B3A763FFFFC), 0, "1E+18"},
    {"largest_double", 1.7976931348623157e308, 1, "1,79769313486231571E+308"},
    {"nan", __builtin_nan(""), 1, "NAN"},
    {"infinity", -__builtin_inf(), 1, "-INF"},
};

class FormatFixedTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTable, RoundsInTwoStagesWithTheStylesMark) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatFixed(c.value, c.decimals, kComma), c.comma_text);
  std::string point_text = c.comma_text;
  for (char& ch : point_text) {
    if (ch == ',') ch = '.';
  }
  EXPECT_EQ(FormatFixed(c.value, c.decimals, kPoint), point_text);
}

INSTANTIATE_TEST_SUITE_P(Table, FormatFixedTable, testing::ValuesIn(kFormatCases),
                         testing_support::CaseName());

TEST(FormatFixed, MoreDecimalsPadAndRound) {
  EXPECT_EQ(FormatFixed(0.32, 2, kPoint), "0.32");
  EXPECT_EQ(FormatFixed(ExtBits(0x3FFF, 0x80A3D70A3D70A3D7), 2, kPoint), "1.01");
  EXPECT_EQ(FormatFixed(5, 3, kPoint), "5.000");
  EXPECT_THROW(FormatFixed(1, -1, kPoint), std::invalid_argument);
  EXPECT_THROW(FormatFixed(1, kMaxDecimals + 1, kPoint), std::invalid_argument);
}

// Rounds the decimal digits `digits` (a whole number, as long as it needs) at
// the place `at`: what follows is dropped, the digit before it rounded up half
// away from zero, or to even on a tie. The first digit is a 0 that takes a carry.
void RoundDigitsAt(std::string& digits, std::size_t at, bool ties_to_even) {
  const std::size_t rest = digits.find_first_not_of('0', at + 1);
  const bool tie = digits[at] == '5' && rest == std::string::npos;
  const bool up = digits[at] > '5' || (digits[at] == '5' && !tie) ||
                  (tie && (!ties_to_even || (digits[at - 1] - '0') % 2 == 1));
  digits.replace(at, std::string::npos, digits.size() - at, '0');
  for (std::size_t i = at; up && i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      break;
    }
    digits[i] = '0';
  }
}

// What FormatFixed writes for a double's percentage, worked out digit by digit
// from the exact product (which the extended format holds: 53 bits times the 7
// of 100): its decimal expansion (printf writes a double in [0, 1) whole with
// enough places), rounded to 18 significant digits, ties to even, then to the
// decimals, half away from zero.
std::string PercentFromTheExactProduct(double fraction, int decimals) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.80f", fraction);
  std::string digits = buffer;        // "0.0194999…"
  digits.erase(digits.find('.'), 1);  // "00194999…": the percentage's units end after 3 digits
  const std::size_t units = 3;
  RoundDigitsAt(digits, digits.find_first_not_of('0') + 18, true);
  RoundDigitsAt(digits, units + static_cast<std::size_t>(decimals), false);
  std::string text = digits.substr(0, units + static_cast<std::size_t>(decimals));
  text.erase(0, std::min(text.find_first_not_of('0'), units - 1));
  if (decimals > 0) text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
  return text;
}

// Every tie of a tenth of a percent (0,0005, 0,0015, … 0,9995): the text is the
// exact product's, on the hardware path, the software path and arm64 alike. The
// double product, rounded before the text, gives another text for about a
// quarter of them (0,2105, which is 0,21049999999999999267…: "21,1").
TEST(FormatPercent, WritesTheExactValuesPercentageAtEveryTie) {
  int differ_from_the_double_product = 0;
  for (int n = 1; n < 2000; n += 2) {
    const double fraction = n / 2000.0;
    const std::string exact = PercentFromTheExactProduct(fraction, 1);
    EXPECT_EQ(FormatPercent(fraction, 1, kPoint), exact) << fraction;
    differ_from_the_double_product += FormatFixed(fraction * 100, 1, kPoint) != exact;
  }
  EXPECT_GT(differ_from_the_double_product, 100);
  EXPECT_EQ(FormatPercent(0.2105, 1, kComma), "21,0");
  EXPECT_EQ(FormatPercent(0.2115, 1, kComma), "21,1");
  EXPECT_EQ(FormatPercent(0.9995, 1, kPoint), "100.0");
  // A gradient factor of 85,5 % typed as 0.855: 85,4999…, whose double product is 85,5.
  EXPECT_EQ(FormatPercent(0.855, 0, kPoint), "85");
  EXPECT_EQ(FormatFixed(0.855 * 100, 0, kPoint), "86");
  EXPECT_EQ(FormatPercent(0.0625, 1, kPoint), "6.3");  // an exact tie: half away from zero
  EXPECT_EQ(PercentOf(0.2105), 21.05);
}

struct ReadableCase {
  const char* name;
  double value;
  const char* comma_text;
};

const ReadableCase kReadableCases[] = {
    {"two_decimals_typed", 0.21, "0,21"},
    {"whole_keeps_one_decimal", 40, "40,0"},
    {"negative", -0.5, "-0,5"},
    {"spin_box_step_sum", 0.7999999999999999, "0,8"},
    {"sum_that_is_no_short_decimal", 0.1 + 0.2, "0,3"},
    {"third_to_ten_digits", 1.0 / 3, "0,3333333333"},
    {"negative_zero_has_no_sign", -0.0, "0,0"},
    {"large_in_exponent_form", 1e20, "1E+20"},
    {"tiny_keeps_its_digit", 5e-7, "0,0000005"},
    {"infinity", __builtin_inf(), "INF"},
};

class FormatReadableTable : public testing::TestWithParam<ReadableCase> {};

TEST_P(FormatReadableTable, WritesTheFewestDecimalsThatReadBackAsTheValue) {
  const ReadableCase& c = GetParam();
  const std::string text = FormatReadable(c.value, kComma);
  EXPECT_EQ(text, c.comma_text);
  if (std::isfinite(c.value)) {
    // Within 1e-10 of the value, reckoned at extended precision.
    EXPECT_LE(Abs(ParseNumber(text, kComma) - c.value),
              ExtBits(0x3FDD, 0xDBE6FECEBDEDD5BF) * Abs(Ext{c.value}));  // 1e-10
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FormatReadableTable, testing::ValuesIn(kReadableCases),
                         testing_support::CaseName());

struct WholeCase {
  const char* name;
  const char* text;
  std::int32_t value;
};

const WholeCase kWholeAccepted[] = {
    {"plain", "10", 10},
    {"leading_blanks_and_minus", "  -5", -5},
    {"plus", "+7", 7},
    {"leading_zeros", "007", 7},
    {"minus_zero", "-0", 0},
    {"largest", "2147483647", 2147483647},
    {"smallest", "-2147483648", -2147483647 - 1},
    {"dollar_hex", "$1F", 31},
    {"x_hex", "x1f", 31},
    {"capital_x_hex", "X1F", 31},
    {"zero_x_hex", "0x1F", 31},
    {"zero_capital_x_hex", " 0X1f", 31},
    {"hex_pattern_minus_one", "$FFFFFFFF", -1},
    {"hex_pattern_smallest", "$80000000", -2147483647 - 1},
    {"eight_hex_digits", "$0000001F", 31},
};

class ParseWholeAccepts : public testing::TestWithParam<WholeCase> {};

TEST_P(ParseWholeAccepts, ReadsTheValue) {
  EXPECT_EQ(ParseWhole(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseWholeAccepts, testing::ValuesIn(kWholeAccepted),
                         testing_support::CaseName());

struct RejectCase {
  const char* name;
  const char* text;
};

const RejectCase kWholeRejected[] = {
    {"empty", ""},
    {"blank", " "},
    {"trailing_blank", "10 "},
    {"tab", "\t1"},
    {"too_large", "2147483648"},
    {"too_small", "-2147483649"},
    {"huge", "99999999999999999999999"},
    {"lone_sign", "-"},
    {"double_sign", "--1"},
    {"decimal_point", "1.0"},
    {"decimal_comma", "1,0"},
    {"exponent", "1e1"},
    {"letter", "a"},
    {"dollar_only", "$"},
    {"zero_x_only", "0x"},
    {"nine_hex_digits", "$123456789"},
    {"signed_hex", "-$1F"},
    {"bad_hex_digit", "$1G"},
    {"arabic_indic_digit", "\xD9\xA3"},
    {"fullwidth_digit", "\xEF\xBC\x91"},
};

class ParseWholeRejects : public testing::TestWithParam<RejectCase> {};

TEST_P(ParseWholeRejects, WithTheIntegerMessage) {
  try {
    ParseWhole(GetParam().text);
    FAIL() << "accepted";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.what(), "'" + std::string(GetParam().text) + "' ist kein gültiger Integerwert");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ParseWholeRejects, testing::ValuesIn(kWholeRejected),
                         testing_support::CaseName());

struct NumberCase {
  const char* name;
  const char* comma_text;
  Ext value;
};

const NumberCase kNumberAccepted[] = {
    {"bound_text", "0,16", ExtBits(0x3FFC, 0xA3D70A3D70A3D70A)},
    {"trailing_blank", "1,6 ", ExtBits(0x3FFF, 0xCCCCCCCCCCCCCCCD)},
    {"exponent", "1e1", 10.0},
    {"lone_separator", ",", 0.0},
    {"separator_last", "5,", 5.0},
    {"separator_first", ",5", 0.5},
    {"blanks_and_sign", "  -2,5  ", -2.5},
    {"plus", "+3", 3.0},
    {"exponent_without_digits", "1E", 1.0},
    {"exponent_sign_without_digits", "1e+", 1.0},
    {"negative_exponent", "25e-1", 2.5},
    {"long_fraction", "0,1000000000000000000000000000000000000001",
     ExtBits(0x3FFB, 0xCCCCCCCCCCCCCCCD)},
    {"leading_zeros", "000,000125", ExtBits(0x3FF2, 0x83126E978D4FDF3B)},
    {"largest_magnitude", "1,18e4932", ExtBits(0x7FFE, 0xFDE7F18A68067525)},
    {"underflow_is_zero", "1e-5000", 0.0},
    {"zero_with_huge_exponent", "0e99999999999999999999", 0.0},
    {"denormal", "1e-4940", ExtBits(0x0000, 0x0000000663278E62)},
    {"many_digits_scaled_down", "123456789012345678901234567890e-29",
     ExtBits(0x3FFF, 0x9E06521462CFDB8D)},
};

class ParseNumberAccepts : public testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumberAccepts, ReadsTheCorrectlyRoundedExtendedValue) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(ParseNumber(c.comma_text, kComma), c.value);
  std::string point_text = c.comma_text;
  for (char& ch : point_text) {
    if (ch == ',') ch = '.';
  }
  EXPECT_EQ(ParseNumber(point_text, kPoint), c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseNumberAccepts, testing::ValuesIn(kNumberAccepted),
                         testing_support::CaseName());

TEST(ParseNumber, KeepsTheSignOfZero) {
  EXPECT_TRUE(SignBit(ParseNumber("-0", kComma)));
  EXPECT_TRUE(SignBit(ParseNumber("-,", kComma)));
  EXPECT_FALSE(SignBit(ParseNumber("0", kComma)));
}

const RejectCase kNumberRejected[] = {
    {"empty", ""},
    {"blanks", "   "},
    {"lone_minus", "-"},
    {"lone_plus", "+"},
    {"other_decimal_mark", "0.2"},
    {"two_separators", "1,2,3"},
    {"exponent_only", "e5"},
    {"inner_blank", "1 2"},
    {"tab", "1,6\t"},
    {"double_exponent", "1e1e1"},
    {"fraction_in_exponent", "1e1,5"},
    {"double_sign", "+-1"},
    {"nan", "nan"},
    {"infinity", "inf"},
    {"hex_float", "0x1p3"},
    {"overflow", "2e4932"},
    {"huge_exponent", "1e99999999999999999999"},
    {"arabic_decimal_separator",
     "0\xD9\xAB"
     "5"},
    {"fullwidth_digit", "\xEF\xBC\x91"},
};

class ParseNumberRejects : public testing::TestWithParam<RejectCase> {};

TEST_P(ParseNumberRejects, WithTheFloatMessage) {
  try {
    ParseNumber(GetParam().text, kComma);
    FAIL() << "accepted";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.what(), "'" + std::string(GetParam().text) + "' ist kein gültiger Gleitkommawert");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ParseNumberRejects, testing::ValuesIn(kNumberRejected),
                         testing_support::CaseName());

TEST(ConversionMessages, ShowANulOfTheTextSoThatTheMessageHoldsItAll) {
  const std::string text(
      "1\0"
      "2",
      3);
  try {
    ParseNumber(text, kComma);
    FAIL() << "accepted";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'1\u24002' ist kein gültiger Gleitkommawert");
  }
  try {
    ParseWhole(text);
    FAIL() << "accepted";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'1\u24002' ist kein gültiger Integerwert");
  }
}

TEST(ParseNumber, PointStyleRejectsTheComma) {
  EXPECT_EQ(ParseNumber("0.2", kPoint), ExtBits(0x3FFC, 0xCCCCCCCCCCCCCCCD));
  EXPECT_THROW(ParseNumber("0,2", kPoint), EConvertError);
}

}  // namespace
}  // namespace nivalor::mix
