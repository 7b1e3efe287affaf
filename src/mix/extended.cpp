// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/extended.h"

#include <locale.h>

#include <charconv>
#include <cstdlib>

namespace nivalor::mix {

template <>
SoftExtended FromDecimal<SoftExtended>(const std::string& digits, long long exponent) {
  return SoftExtended::FromDecimal(digits, exponent);
}

template <>
std::string SignificantDigits<SoftExtended>(SoftExtended value, int count, int& exponent) {
  return value.Digits(count, exponent);
}

#if NIVALOR_LONG_DOUBLE_IS_X87

template <>
long double FromDecimal<long double>(const std::string& digits, long long exponent) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string plain = digits + "e" + std::to_string(exponent);
  return strtold_l(plain.c_str(), nullptr, c_locale);
}

template <>
std::string SignificantDigits<long double>(long double value, int count, int& exponent) {
  char buffer[96];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, count - 1);
  // The buffer reads "d.ddd…e±x…"; it always fits.
  const std::string_view text(buffer, result.ptr);
  std::string digits;
  const std::size_t e = text.find('e');
  for (const char c : text.substr(0, e)) {
    if (c != '.') digits += c;
  }
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  exponent);
  return digits;
}

#endif

}  // namespace nivalor::mix
