// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file of saved setups read from any bytes (of at most the 1 MiB
// the store reads): no crash, no deep recursion, work in proportion to the
// bytes; a file read and written unchanged is the same bytes; an entry added
// and removed again changes nothing else; and every text, written as a value,
// reads back as the same text.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "oracle/report.h"
#include "settings/ini_value.h"
#include "settings/setup_file.h"

namespace {

using nivalor::fuzz::Violated;
using nivalor::settings::SetupFile;

void CheckValues(std::string_view bytes) {
  const std::string as_value = nivalor::settings::ValueOfText(bytes);
  if (nivalor::settings::TextOfValue(as_value) != bytes) {
    Violated("a text written as a value reads back as itself", bytes, as_value);
  }
  if (as_value.find('\n') != std::string::npos) {
    Violated("a value stays on its line", bytes, as_value);
  }
}

void CheckEdits(std::string_view bytes) {
  SetupFile file = SetupFile::Read(bytes);
  if (file.Status() != SetupFile::State::kOurs) return;
  if (file.Bytes() != bytes) Violated("an unchanged file is written as it was read", bytes, "");
  const auto before = file.Entries();
  if (!file.Append({{"name", "fuzz"}, {"gas", "0.32"}})) {
    if (before.size() < SetupFile::kMostEntries)
      Violated("a list with room takes an entry", bytes, "");
    return;
  }
  const SetupFile reread = SetupFile::Read(file.Bytes());
  if (reread.Status() != SetupFile::State::kOurs || reread.Entries() != file.Entries() ||
      file.Entries().size() != before.size() + 1 ||
      !std::equal(before.begin(), before.end(), file.Entries().begin())) {
    Violated("an added entry is the only change", bytes, file.Bytes());
  }
  file.Erase(before.size());
  if (file.Entries() != before) Violated("removing the added entry restores the list", bytes, "");
  if (!before.empty()) {
    file.Erase(0);
    const SetupFile after = SetupFile::Read(file.Bytes());
    if (after.Entries().size() != before.size() - 1 ||
        !std::equal(before.begin() + 1, before.end(), after.Entries().begin())) {
      Violated("removing the first entry keeps the others", bytes, file.Bytes());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > (1u << 20)) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckValues(bytes.substr(0, 4096));
  CheckEdits(bytes);
  return 0;
}
