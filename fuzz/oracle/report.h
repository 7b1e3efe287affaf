// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "mix/extended.h"

namespace nivalor::fuzz {

// The bytes as hex, so a finding can be quoted exactly even when it holds NUL
// or non-ASCII bytes.
inline std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

// Stops the run on a broken property; libFuzzer keeps the input as a crash.
[[noreturn]] inline void Violated(std::string_view property, std::string_view input,
                                  std::string_view detail) {
  std::fprintf(stderr, "\nPROPERTY VIOLATED: %.*s\n  input (hex): %s\n  %.*s\n",
               static_cast<int>(property.size()), property.data(), Hex(input).c_str(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// The x87 fields of an extended value and its nearest double, for reports.
inline std::string Describe(nivalor::mix::Ext value) {
  const nivalor::mix::ExtendedBits bits = nivalor::mix::BitsOf(value);
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%04X'%016llX (%.17g)", bits.sign_exponent,
                static_cast<unsigned long long>(bits.significand), static_cast<double>(value));
  return buffer;
}

}  // namespace nivalor::fuzz
