#pragma once

#include <optional>
#include <string>

namespace nivalor::cli {

// The locale variables that decide the decimal mark, as the environment has them.
struct LocaleVariables {
  std::optional<std::string> lc_all;
  std::optional<std::string> lc_numeric;
  std::optional<std::string> lang;
};

// The decimal separator of the user's locale: the first non-empty of LC_ALL,
// LC_NUMERIC and LANG names it. "," for a locale whose decimal mark is a comma
// (de_DE, fr_FR, ...), "." for any other, unknown or missing one.
char SeparatorForLocale(const LocaleVariables& variables);

}  // namespace nivalor::cli
