#include "mix/bound_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mix/number_text.h"
#include "support/named_case.h"

namespace nivalor::mix {
namespace {

using testing_support::PrintTo;

struct TenthsCase {
  const char* name;
  const char* text;
  std::int32_t tenths;
};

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

class TenthsFromTextTable : public testing::TestWithParam<TenthsCase> {};

TEST_P(TenthsFromTextTable, RoundsTenTimesTheNumberTiesToEven) {
  SetDecimalSeparator(',');
  EXPECT_EQ(TenthsFromText(GetParam().text), GetParam().tenths);
  SetDecimalSeparator('.');
}

INSTANTIATE_TEST_SUITE_P(Table, TenthsFromTextTable, testing::ValuesIn(kTenths),
                         testing_support::CaseName());

TEST(TenthsFromText, OutsideTheBoundRangeIsARangeErrorNamingTheText) {
  SetDecimalSeparator(',');
  for (const std::string text : {"214748364,75", "-214748364,86", "1e10", "-1e300"}) {
    try {
      TenthsFromText(text);
      ADD_FAILURE() << text << " accepted";
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.what(), "'" + text + "' liegt außerhalb des zulässigen Bereichs");
    }
  }
  EXPECT_THROW(TenthsFromText("0.2"), EConvertError);
  EXPECT_THROW(TenthsFromText(""), EConvertError);
  SetDecimalSeparator('.');
}

}  // namespace
}  // namespace nivalor::mix
