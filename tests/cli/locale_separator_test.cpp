#include "cli/locale_separator.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace nivalor::cli {
namespace {

using testing_support::PrintTo;

struct LocaleCase {
  const char* name;
  LocaleVariables variables;
  char separator;
};

const LocaleCase kCases[] = {
    {"german", {{}, {}, "de_DE.UTF-8"}, ','},
    {"french_with_modifier", {{}, {}, "fr_FR@euro"}, ','},
    {"language_only", {{}, {}, "nl"}, ','},
    {"english", {{}, {}, "en_US.UTF-8"}, '.'},
    {"swiss_german_writes_a_point", {{}, {}, "de_CH.UTF-8"}, '.'},
    {"mexican_spanish_writes_a_point", {{}, {}, "es_MX.UTF-8"}, '.'},
    {"c_locale", {{}, {}, "C.UTF-8"}, '.'},
    {"posix", {{}, {}, "POSIX"}, '.'},
    {"nothing_set", {{}, {}, {}}, '.'},
    {"unknown", {{}, {}, "xx_YY"}, '.'},
    {"lc_all_wins", {"en_GB.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8"}, '.'},
    {"lc_numeric_beats_lang", {{}, "de_AT.UTF-8", "en_US.UTF-8"}, ','},
    {"empty_lc_all_is_unset", {"", {}, "de_DE.UTF-8"}, ','},
};

class SeparatorForLocaleTable : public testing::TestWithParam<LocaleCase> {};

TEST_P(SeparatorForLocaleTable, FollowsTheFirstLocaleVariableSet) {
  EXPECT_EQ(SeparatorForLocale(GetParam().variables), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(Table, SeparatorForLocaleTable, testing::ValuesIn(kCases),
                         testing_support::CaseName());

}  // namespace
}  // namespace nivalor::cli
