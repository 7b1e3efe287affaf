// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file of saved setups read from any bytes (of at most the 1 MiB
// the store reads): no crash, no deep recursion, work in proportion to the
// bytes; a file read and written unchanged is the same bytes; an entry added
// and removed again changes nothing else; every text, written as a value,
// reads back as the same text; and the setup check's inputs the file
// remembers are a setup that can be checked, written back as they were read
// without changing the list.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "mix/dive_day.h"
#include "mix/inputs.h"
#include "mix/oxygen_exposure.h"
#include "oracle/report.h"
#include "settings/ini_value.h"
#include "settings/setup_file.h"
#include "settings/setup_memory.h"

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

bool Same(const nivalor::mix::SetupInputs& a, const nivalor::mix::SetupInputs& b) {
  for (const nivalor::mix::InputDescription& input : nivalor::mix::kInputs) {
    if (a.plan.*input.field != b.plan.*input.field) return false;
  }
  for (const nivalor::mix::SetupFieldDescription& field : nivalor::mix::kSetupFields) {
    if (a.*field.member != b.*field.member) return false;
  }
  return a.levels == b.levels && a.deco_planned == b.deco_planned &&
         a.earlier_dives == b.earlier_dives && a.days == b.days && a.where == b.where;
}

void CheckMemory(std::string_view bytes) {
  SetupFile file = SetupFile::Read(bytes);
  if (file.Status() != SetupFile::State::kOurs) return;
  const std::optional<nivalor::mix::SetupInputs> recalled =
      nivalor::settings::ReadSetupInputs(file);
  if (!recalled) return;
  const nivalor::mix::SetupInputs& setup = *recalled;
  if (nivalor::mix::FirstImpossibleField(setup) || nivalor::mix::FirstBadLevel(setup.levels) ||
      nivalor::mix::FirstBadEarlierDive(setup.earlier_dives) || setup.days < 1 ||
      setup.days > nivalor::mix::kMostRepexDays) {
    Violated("remembered inputs are a setup that can be checked", bytes, "");
  }
  const auto entries = file.Entries();
  nivalor::settings::WriteSetupInputs(file, setup);
  const SetupFile reread = SetupFile::Read(file.Bytes());
  const std::optional<nivalor::mix::SetupInputs> again = nivalor::settings::ReadSetupInputs(reread);
  if (reread.Status() != SetupFile::State::kOurs || reread.Entries() != entries || !again ||
      !Same(*again, setup)) {
    Violated("remembered inputs written back read as they were, the list unchanged", bytes,
             file.Bytes());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > (1u << 20)) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckValues(bytes.substr(0, 4096));
  CheckEdits(bytes);
  CheckMemory(bytes);
  return 0;
}
