// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mix/saved_setups.h"
#include "settings/ini_text.h"

namespace nivalor::settings {

// The content of the settings file of saved setups:
//   [nivalor]
//   format=setups-1
//   [setups]
//   1\name=Dolphin 32
//   1\gas=0.32
//   ...
//   size=1
// Beside the list, in groups of its own, what the program remembers between
// starts ("[setup-check]", "[windows]", "[files]"): a version that does not
// know a group keeps it as it keeps any other line.
// Each change touches only the lines it must: everything else in the file
// stays byte for byte, entries numbered beyond "size" included.
class SetupFile {
 public:
  enum class State {
    kEmpty,    // nothing but blanks: an empty list
    kOurs,     // marked as this format
    kDamaged,  // a header without its bracket, or a count no list has
    kForeign,  // settings of something else, or of another format
  };
  // An entry's keys (below its number: "name", "future/nozzle", ...) with
  // their values as written.
  using Entry = std::map<std::string, std::string>;

  static constexpr std::size_t kMostEntries = mix::kMostSavedSetups;

  static SetupFile Read(std::string_view bytes);
  // A file of this format with no entry, for a file that was empty or has been moved aside.
  static SetupFile New();

  State Status() const { return state_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  std::string Bytes() const { return text_.Bytes(); }

  // Sets one key of entry `index` (from 0).
  void Set(std::size_t index, std::string_view key, std::string_view value);
  // Adds an entry at the end; false when the list holds kMostEntries already.
  bool Append(const Entry& keys);
  void Erase(std::size_t index);

  // The groups of the program's memory; never the list's own.
  enum class Memory { kSetupCheck, kWindows, kFiles };
  // Whether the file holds any key of `group`.
  bool Holds(Memory group) const;
  // The value of `key` in `group`, as written.
  std::optional<std::string_view> Remembered(Memory group, std::string_view key) const;
  void Remember(Memory group, std::string_view key, std::string_view value);
  // Removes the lines of `group` whose keys `forget` names; the others stay.
  void Forget(Memory group, const std::function<bool(std::string_view key)>& forget);

  // Equal where the lines are the same, read the same way.
  friend bool operator==(const SetupFile&, const SetupFile&) = default;

 private:
  SetupFile() = default;
  void Index();

  IniText text_;
  State state_ = State::kEmpty;
  std::vector<Entry> entries_;
};

}  // namespace nivalor::settings
