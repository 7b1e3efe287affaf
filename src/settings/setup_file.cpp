// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/setup_file.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include "settings/ini_value.h"

namespace nivalor::settings {

namespace {

// Lays a numbered list of entries and a few groups of remembered values over the lines of an
// IniText. Read decides from the format mark what the bytes are, and Index then builds the entries
// from the lines. The lines are what counts: a change to the list goes into them first and Index
// runs again, so references into Entries() do not outlast it. The remembered groups have no such
// copy and are looked up in the lines directly.
constexpr std::string_view kMarkGroup = "nivalor";
constexpr std::string_view kMarkKey = "format";
constexpr std::string_view kFormat = "setups-1";
constexpr std::string_view kList = "setups";
constexpr std::string_view kSizeKey = "size";
// The groups of the memory, in the order of SetupFile::Memory.
constexpr std::string_view kMemoryGroups[] = {"setup-check", "windows", "files"};

std::string_view GroupOf(SetupFile::Memory group) {
  // The enumerator's value is the index, so both lists must keep the same order.
  return kMemoryGroups[static_cast<std::size_t>(group)];
}

// A key of an entry: "12/name" is number 12, key "name".
struct EntryKey {
  std::size_t number;
  std::size_t digits;  // of the number, as written
  std::string_view key;
};

std::optional<std::size_t> Count(std::string_view digits) {
  std::size_t count = 0;
  // One spelling for each number: "01" is refused, so that "01/name" and "1/name" cannot both mean
  // entry 1.
  if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return count;
}

// The key in the result points into the line and holds only until that line changes. The split is
// at the first slash: "1/future/nozzle" is entry 1 with key "future/nozzle".
std::optional<EntryKey> EntryKeyOf(const IniText::Line& line) {
  if (line.kind != IniText::Line::Kind::kKey || line.group != kList) return std::nullopt;
  const std::size_t slash = line.key.find('/');
  if (slash == std::string::npos || slash + 1 == line.key.size()) return std::nullopt;
  const std::optional<std::size_t> number = Count(std::string_view(line.key).substr(0, slash));
  // Entries count from 1; a 0 would wrap around in Index, which subtracts 1.
  if (!number || *number == 0) return std::nullopt;
  return EntryKey{*number, slash, std::string_view(line.key).substr(slash + 1)};
}

}  // namespace

SetupFile SetupFile::Read(std::string_view bytes) {
  SetupFile file;
  std::optional<IniText> text = IniText::Parse(bytes);
  if (!text) {
    file.state_ = State::kDamaged;
    return file;
  }
  file.text_ = std::move(*text);
  const std::optional<std::string_view> mark = file.text_.Value(kMarkGroup, kMarkKey);
  // A mark whose value is no single text gives nothing, which also differs from kFormat.
  if (!mark || TextOfValue(*mark) != kFormat) {
    const bool blank = bytes.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
    file.state_ = blank ? State::kEmpty : State::kForeign;
    file.text_ = {};
    return file;
  }
  file.state_ = State::kOurs;
  // Comes after the state is set, since a bad count turns it into kDamaged.
  file.Index();
  return file;
}

SetupFile SetupFile::New() {
  SetupFile file;
  file.state_ = State::kOurs;
  file.text_.Set(kMarkGroup, kMarkKey, kFormat);
  return file;
}

void SetupFile::Index() {
  entries_.clear();
  const std::optional<std::string_view> size_value = text_.Value(kList, kSizeKey);
  // A missing count means an empty list, as in a file just made by New; one that is there but
  // unreadable means damage.
  std::optional<std::size_t> size = std::size_t{0};
  if (size_value) {
    const std::optional<std::string> text = TextOfValue(*size_value);
    size = text ? Count(*text) : std::nullopt;
  }
  // Checked before the resize, so that a huge count in the file does not ask for the memory.
  if (!size || *size > kMostEntries) {
    state_ = State::kDamaged;
    return;
  }
  entries_.resize(*size);
  for (const IniText::Line& line : text_.Lines()) {
    const std::optional<EntryKey> key = EntryKeyOf(line);
    if (key && key->number <= entries_.size()) {
      // Goes through the lines forwards, so a later line overwrites an earlier one for the same
      // key, which agrees with IniText::Value.
      entries_[key->number - 1][std::string(key->key)] = std::string(line.Value());
    }
  }
}

void SetupFile::Set(std::size_t index, std::string_view key, std::string_view value) {
  // Index 11 and key "name" give "12/name", which IniText writes as "12\name" where the line is
  // new.
  text_.Set(kList, std::to_string(index + 1) + "/" + std::string(key), value);
  Index();
}

bool SetupFile::Append(const Entry& keys) {
  if (entries_.size() >= kMostEntries) return false;
  const std::size_t number = entries_.size() + 1;
  // Entries numbered beyond the count are not in the list, but they are the
  // user's: they move up one so that the new entry does not take their keys.
  const std::vector<IniText::Line>& lines = text_.Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<EntryKey> key = EntryKeyOf(lines[i]);
    if (key && key->number >= number) {
      // Only the digits are replaced, the separator stays as written: with two entries counted,
      // "3\name" becomes "4\name" and number 3 is free. This must be done before the new keys are
      // set, or they would overwrite the old ones.
      text_.SetRawKey(
          i, std::to_string(key->number + 1) + std::string(lines[i].RawKey().substr(key->digits)));
    }
  }
  for (const auto& [key, value] : keys) {
    text_.Set(kList, std::to_string(number) + "/" + key, value);
  }
  text_.Set(kList, kSizeKey, std::to_string(number));
  Index();
  return true;
}

// The index must be that of an existing entry; with an empty list the new count would wrap around.
void SetupFile::Erase(std::size_t index) {
  const std::size_t number = index + 1;
  const std::size_t size = entries_.size();
  // From the back, because Remove shifts the lines behind it. Erasing index 0 of three drops the
  // lines of 1, turns 2 into 1 and 3 into 2, and leaves a 5 beyond the count alone.
  for (std::size_t i = text_.Lines().size(); i-- > 0;) {
    const std::optional<EntryKey> key = EntryKeyOf(text_.Lines()[i]);
    if (!key || key->number < number || key->number > size) continue;
    if (key->number == number) {
      text_.Remove(i);
    } else {
      text_.SetRawKey(i, std::to_string(key->number - 1) +
                             std::string(text_.Lines()[i].RawKey().substr(key->digits)));
    }
  }
  text_.Set(kList, kSizeKey, std::to_string(size - 1));
  Index();
}

bool SetupFile::Holds(Memory group) const {
  const std::vector<IniText::Line>& lines = text_.Lines();
  return std::any_of(lines.begin(), lines.end(), [group](const IniText::Line& line) {
    return line.kind == IniText::Line::Kind::kKey && line.group == GroupOf(group);
  });
}

std::optional<std::string_view> SetupFile::Remembered(Memory group, std::string_view key) const {
  // The view points into the lines and holds only until the next change.
  return text_.Value(GroupOf(group), key);
}

void SetupFile::Remember(Memory group, std::string_view key, std::string_view value) {
  // No Index here: these groups hold no entries.
  text_.Set(GroupOf(group), key, value);
}

void SetupFile::Forget(Memory group, const std::function<bool(std::string_view key)>& forget) {
  // Goes over every line, so duplicates of a key are removed too, not just the last one that
  // counts in reading.
  for (std::size_t i = text_.Lines().size(); i-- > 0;) {
    const IniText::Line& line = text_.Lines()[i];
    if (line.kind == IniText::Line::Kind::kKey && line.group == GroupOf(group) &&
        forget(line.key)) {
      text_.Remove(i);
    }
  }
}

}  // namespace nivalor::settings
