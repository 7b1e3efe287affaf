// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// FormatFixed on any double or 80-bit pattern: each text against the exact
// decimal expansion of the value (oracle/exact_decimal.h), no minus sign on a
// zero, and small values read back with ParseNumber.
#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "mix/number_text.h"
#include "oracle/exact_decimal.h"
#include "oracle/report.h"

namespace {

using nivalor::fuzz::Binary;
using nivalor::fuzz::Describe;
using nivalor::fuzz::Violated;

struct Case {
  nivalor::mix::Ext value;
  Binary binary;
  int decimals;
  char separator;
};

// A mode byte (bit 0: an 80-bit pattern rather than a double, bit 1: comma
// rather than point, bits 2-5: places), then the pattern's bytes in memory
// order, zero-filled when the input is short.
Case Decode(const std::uint8_t* data, std::size_t size) {
  std::array<unsigned char, 10> pattern{};
  std::memcpy(pattern.data(), data + 1, std::min(size - 1, pattern.size()));
  std::uint64_t low = 0;
  std::uint16_t high = 0;
  std::memcpy(&low, pattern.data(), sizeof low);
  std::memcpy(&high, pattern.data() + sizeof low, sizeof high);
  Case c{0, {}, data[0] >> 2 & 0xF, data[0] & 2 ? ',' : '.'};
  if (data[0] & 1) {
    c.value = nivalor::mix::ExtPattern(high, low);
    c.binary = nivalor::fuzz::DecodeExtended(high, low);
  } else {
    double value = 0.0;
    std::memcpy(&value, &low, sizeof value);
    c.value = value;
    c.binary = nivalor::fuzz::DecodeDouble(low);
  }
  return c;
}

// Within half a unit of the last place, plus what the 18-digit stage may add.
void CheckReadBack(std::string_view input, const Case& c, const std::string& text) {
  nivalor::mix::Ext read = 0;
  try {
    read = nivalor::mix::ParseNumber(text, nivalor::mix::NumberStyle{c.separator});
  } catch (const nivalor::mix::EConvertError& error) {
    Violated("text reads back", input, error.what());
  }
  const nivalor::mix::Ext allowed = nivalor::mix::Ext{0.5 * std::pow(10.0, -c.decimals)} +
                                    nivalor::mix::Abs(c.value) * nivalor::mix::Ext{1e-17};
  if (nivalor::mix::Abs(read - c.value) > allowed) {
    Violated("text reads back near the value", input,
             "\"" + text + "\" reads " + Describe(read) + " for " + Describe(c.value));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_ALL, "C");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Case c = Decode(data, size);
  const std::string text =
      nivalor::mix::FormatFixed(c.value, c.decimals, nivalor::mix::NumberStyle{c.separator});

  const std::string want = nivalor::fuzz::ExpectedText(c.binary, c.decimals, c.separator);
  if (text != want) {
    Violated("FormatFixed text", input,
             "got \"" + text + "\", want \"" + want + "\" for " + Describe(c.value) + " with " +
                 std::to_string(c.decimals) + " places");
  }
  if (c.binary.kind != Binary::Kind::kFinite) return 0;
  if (text.starts_with('-') && text.find_first_of("123456789") == std::string::npos) {
    Violated("no minus sign on a zero", input, text);
  }
  if (nivalor::mix::Abs(c.value) < nivalor::mix::Ext{1e15}) CheckReadBack(input, c, text);
  return 0;
}
