// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// ParseWhole and ParseNumber on any bytes, under both separators: each verdict,
// value (bit for bit) and error message against a second reading of the
// grammar (oracle/number_grammar.h).
#include <clocale>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "mix/number_text.h"
#include "oracle/number_grammar.h"
#include "oracle/report.h"

namespace {

using nivalor::fuzz::Violated;
using nivalor::mix::EConvertError;

constexpr std::string_view kWholeError = " ist kein gültiger Integerwert";
constexpr std::string_view kNumberError = " ist kein gültiger Gleitkommawert";

// The value `parse` gives, or nothing when it rejects `text` with an
// EConvertError naming the text followed by `error_tail`.
template <typename Parse>
auto Outcome(std::string_view text, std::string_view error_tail, Parse parse)
    -> std::optional<decltype(parse())> {
  try {
    return parse();
  } catch (const EConvertError& error) {
    // Messages show a NUL of the text as "␀", so that what() holds it all.
    std::string expected = "'";
    for (const char c : text) expected += c == '\0' ? std::string("\u2400") : std::string(1, c);
    expected += "'" + std::string(error_tail);
    if (error.what() != expected) {
      Violated("error message", text, std::string("got: ") + error.what());
    }
    return std::nullopt;
  } catch (const std::exception& error) {
    Violated("only EConvertError may be thrown", text, error.what());
  } catch (...) {
    Violated("only EConvertError may be thrown", text, "an exception of no standard type");
  }
}

std::string Show(const std::optional<std::int32_t>& value) {
  return value ? std::to_string(*value) : "rejected";
}

std::string Show(const std::optional<nivalor::mix::Ext>& value) {
  return value ? nivalor::fuzz::Describe(*value) : "rejected";
}

// The 80 bits of the value, so that -0 and 0 differ.
bool SameBits(nivalor::mix::Ext a, nivalor::mix::Ext b) {
  return nivalor::mix::BitsOf(a) == nivalor::mix::BitsOf(b);
}

void CheckWhole(std::string_view text) {
  const auto got = Outcome(text, kWholeError, [&] { return nivalor::mix::ParseWhole(text); });
  const auto want = nivalor::fuzz::ReadWhole(text);
  if (got != want) Violated("ParseWhole", text, "got " + Show(got) + ", want " + Show(want));
}

void CheckNumber(std::string_view text, char separator,
                 const std::optional<nivalor::mix::Ext>& got) {
  const auto want = nivalor::fuzz::ReadNumber(text, separator);
  if (got.has_value() != want.has_value() || (got && !SameBits(*got, *want))) {
    Violated(
        "ParseNumber", text,
        std::string("separator '") + separator + "': got " + Show(got) + ", want " + Show(want));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The second reading's strtold takes "." as its decimal mark only in "C".
  std::setlocale(LC_ALL, "C");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckWhole(text);
  for (const char separator : {',', '.'}) {
    CheckNumber(text, separator, Outcome(text, kNumberError, [&] {
                  return nivalor::mix::ParseNumber(text, nivalor::mix::NumberStyle{separator});
                }));
  }
  return 0;
}
