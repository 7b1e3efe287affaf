#include "cli/locale_separator.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace nivalor::cli {

namespace {

// Languages whose usual decimal mark is a comma.
constexpr std::array<std::string_view, 48> kCommaLanguages = {
    "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr",
    "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lb", "lt", "lv", "mk", "mn", "nb",
    "nl", "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi"};

// Territories that write a point although their language usually has a comma.
constexpr std::array<std::string_view, 13> kPointLocales = {
    "de_CH", "de_LI", "it_CH", "es_MX", "es_US", "es_PR", "es_DO",
    "es_GT", "es_HN", "es_NI", "es_PA", "es_PE", "es_SV"};

}  // namespace

char SeparatorForLocale(const LocaleVariables& variables) {
  std::string_view name;
  for (const auto* variable : {&variables.lc_all, &variables.lc_numeric, &variables.lang}) {
    if (*variable && !(*variable)->empty()) {
      name = **variable;
      break;
    }
  }
  // "language[_TERRITORY][.codeset][@modifier]"
  name = name.substr(0, name.find_first_of(".@"));
  const std::string_view language = name.substr(0, name.find('_'));
  if (std::find(kPointLocales.begin(), kPointLocales.end(), name) != kPointLocales.end()) {
    return '.';
  }
  const bool comma =
      std::find(kCommaLanguages.begin(), kCommaLanguages.end(), language) != kCommaLanguages.end();
  return comma ? ',' : '.';
}

}  // namespace nivalor::cli
