// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/inputs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mix/number_text.h"
#include "support/named_case.h"
#include "support/number_styles.h"

namespace nivalor::mix {
namespace {

using testing_support::PrintTo;

// Checks the conversion between slider positions and number text in both directions. A table pins
// how text in tenths is rounded to a position, and further tests cover text that must be refused
// and the way back through ValueAt and FormatReadable. The last test applies the same parser to
// the bound texts in kInputs, so a changed start range must keep its text and its positions in
// step.
struct TenthsCase {
  const char* name;
  const char* text;
  std::int32_t tenths;
};

// The text is multiplied by ten, then rounded: 0,25 gives 2.5 and so 2, while 0,35 gives 3.5 and
// so 4. 214748364,749 gives 2147483647.49, which still rounds to the largest position.
const TenthsCase kTenths[] = {
    {"start_bound_rounds_up", "0,16", 2},
    {"tie_goes_to_even_below", "0,25", 2},
    {"tie_goes_to_even_above", "0,35", 4},
    {"whole", "3", 30},
    {"negative_tie", "-0,25", -2},
    {"negative_zero", "-0", 0},
    {"largest", "214748364,7", 2147483647},
    {"smallest", "-214748364,8", -2147483647 - 1},
    {"just_inside_by_rounding", "214748364,749", 2147483647},
};

using testing_support::kComma;

class TenthsFromTextTable : public testing::TestWithParam<TenthsCase> {};

TEST_P(TenthsFromTextTable, RoundsTenTimesTheNumberTiesToEven) {
  EXPECT_EQ(PositionFromText(SliderScale::kTenths, GetParam().text, kComma), GetParam().tenths);
}

INSTANTIATE_TEST_SUITE_P(Table, TenthsFromTextTable, testing::ValuesIn(kTenths),
                         testing_support::CaseName());

TEST(PositionFromText, TenthsOutsideTheBoundRangeAreARangeErrorKeepingTheText) {
  // The range is checked after rounding: 214748364,75 is a tie that goes to the even 2147483648,
  // one too many.
  for (const std::string text : {"214748364,75", "-214748364,86", "1e10", "-1e300"}) {
    try {
      PositionFromText(SliderScale::kTenths, text, kComma);
      // Does not end the test, so the remaining texts are still tried.
      ADD_FAILURE() << text << " accepted";
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Text(), text);
    }
  }
  EXPECT_THROW(PositionFromText(SliderScale::kTenths, "0.2", kComma), EConvertError);
  EXPECT_THROW(PositionFromText(SliderScale::kTenths, "", kComma), EConvertError);
}

TEST(PositionFromText, MetresAreWholeNumbersInAnyMark) {
  EXPECT_EQ(PositionFromText(SliderScale::kMetres, "-10", kComma), -10);
  EXPECT_EQ(PositionFromText(SliderScale::kMetres, "$7FFFFFFF", kComma), 2147483647);
  EXPECT_THROW(PositionFromText(SliderScale::kMetres, "1,0", kComma), EConvertError);
}

// The value of every position a slider can reach is the position, or a tenth of it
// divided at extended precision: and PositionFromText reads the value's own text back.
TEST(ValueAt, IsTheInverseOfPositionFromText) {
  // The smallest int is written as a difference because 2147483648 does not fit an int, and the
  // braced list needs one type.
  for (const int position : {-2147483647 - 1, -25, -1, 0, 3, 16, 35, 2147483647}) {
    EXPECT_EQ(ValueAt(SliderScale::kMetres, position), position);
    const double tenths = ValueAt(SliderScale::kTenths, position);
    EXPECT_EQ(tenths, static_cast<double>(position / 10.0L)) << position;
    EXPECT_EQ(PositionFromText(SliderScale::kTenths, FormatReadable(tenths, kComma), kComma),
              position);
  }
}

TEST(Inputs, StartPositionsLieInsideTheirStartRangesAndReadBackFromTheBoundTexts) {
  for (const InputDescription& input : kInputs) {
    // Compares addresses, so Describe has to return the table's own entry, not a copy.
    EXPECT_EQ(&Describe(input.id), &input);
    EXPECT_LE(input.start_min, input.start_position) << input.option;
    EXPECT_LE(input.start_position, input.start_max) << input.option;
    EXPECT_EQ(PositionFromText(input.scale, input.start_lower, NumberStyle{}), input.start_min)
        << input.option;
    EXPECT_EQ(PositionFromText(input.scale, input.start_upper, NumberStyle{}), input.start_max)
        << input.option;
  }
}

}  // namespace
}  // namespace nivalor::mix
