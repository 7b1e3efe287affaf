// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/file_fault.h"
#include "mix/saved_setups.h"
#include "mix/setup_check.h"
#include "settings/setup_file.h"

namespace nivalor::settings {

using mix::SkippedSetup;
using mix::SkipReason;
using mix::StoreProblem;

// A dosing setup the user keeps under a name.
struct SavedSetup {
  std::string name;  // UTF-8, not empty
  double gas;        // O2 fraction of the dosing gas
  double flow;       // nozzle flow [l/min]
  double cylinder;   // [l]
  double fill;       // [bar]
  double reserve;    // [bar]
  friend bool operator==(const SavedSetup&, const SavedSetup&) = default;
};

// The setup fields a saved setup holds, where, and under which key in the file.
// The keys are the file's and stay as they are, whatever the options or the
// JSON call the fields: files saved by every version read the same.
struct SavedField {
  mix::SetupField field;
  double SavedSetup::*member;
  const char* key;
};
inline constexpr SavedField kSavedFields[] = {
    {mix::SetupField::kGas, &SavedSetup::gas, "gas"},
    {mix::SetupField::kFlow, &SavedSetup::flow, "flow"},
    {mix::SetupField::kCylinder, &SavedSetup::cylinder, "cylinder"},
    {mix::SetupField::kFill, &SavedSetup::fill, "fill"},
    {mix::SetupField::kReserve, &SavedSetup::reserve, "reserve"},
};

struct LoadedSetups {
  std::vector<SavedSetup> setups;
  std::vector<SkippedSetup> skipped;
  // kUnreadable, kDamaged or kForeign: the list is empty then.
  std::optional<StoreProblem> problem;
  std::optional<files::FileError> error;  // the system's reason, for kUnreadable
};

// What became of a change of the list.
struct StoreOutcome {
  std::optional<StoreProblem> problem;  // none when the change was saved
  std::optional<files::FileError> error;
  // Where a damaged or foreign file was moved before the new list was written.
  std::optional<std::string> moved_aside;
  LoadedSetups now;  // the list as the file holds it afterwards
};

// The user's list of setups in one settings file (INI, as Qt's settings
// files are written), which the window and nivalor-calc share. It is the
// user's data:
//  - the file is read as text: values are never turned into objects, and
//    what the programs do not read (comments, other groups and keys, entries
//    beyond the count, bytes that are no UTF-8) is written back byte for byte;
//  - only a regular file is read (through symbolic links), of at most 1 MiB
//    and kMostEntries entries;
//  - a file that cannot be read is never written over; a damaged or foreign
//    one is moved aside to a dated backup before anything is written;
//  - every change takes the file's lock (waiting at most a few seconds),
//    reads the file again and changes only the entry it names, so that two
//    windows or programs lose nothing of each other's;
//  - the new file is written whole beside the old one and then takes its
//    place, through a symbolic link to the link's target; nothing of it is
//    written anywhere else.
// The same file holds, in groups of its own, what the program remembers
// between starts (settings/memory.h, settings/setup_memory.h); each change of
// it takes the same way as a change of the list.
// Paths are the bytes the system gives, whatever their encoding.
class SetupStore {
 public:
  static constexpr int kMostEntries = mix::kMostSavedSetups;
  static constexpr int kLongestName = mix::kLongestSetupName;

  // The file in the standard per-user configuration location:
  // $XDG_CONFIG_HOME/nivalor/setups.ini, usually ~/.config/nivalor/setups.ini.
  static std::string DefaultPath();

  // `path` as bytes; `lock_wait_ms`: how long a change waits for another program's lock.
  explicit SetupStore(std::string path, int lock_wait_ms = 3000);
  explicit SetupStore(const QString& path, int lock_wait_ms = 3000);
  const std::string& Path() const { return path_; }

  LoadedSetups Load() const;

  // Adds `setup`, or replaces the setup of its name.
  StoreOutcome Put(const SavedSetup& setup) const;
  // Renames or removes the setup of that name the list shows; an entry that
  // cannot be used and happens to bear the same name stays as it is.
  StoreOutcome Rename(const std::string& from, const std::string& to) const;
  StoreOutcome Remove(const std::string& name) const;

  // The file as read now, for what the program remembers beside the list;
  // none where it is missing, cannot be read or is no file of ours.
  std::optional<SetupFile> ReadMemory() const;
  // Changes what the program remembers as `change` does, under the file's lock
  // as a change of the list. A damaged or foreign file stays where it is: only
  // a change of the list, which the user asks for, moves it aside.
  std::optional<StoreProblem> ChangeMemory(const std::function<void(SetupFile&)>& change) const;

 private:
  // Whether a change moves a damaged or foreign file aside, or leaves it.
  enum class Aside { kMove, kLeave };
  template <class Change>
  StoreOutcome Changed(Aside aside, Change change) const;

  std::string path_;
  int lock_wait_ms_;
};

// Puts a saved setup's fields into `setup`; the others stay.
void ApplySaved(const SavedSetup& saved, mix::SetupInputs& setup);

// The setup named `name`, if the list holds one.
const SavedSetup* FindSetup(const std::vector<SavedSetup>& setups, const std::string& name);
const SkippedSetup* FindSkipped(const std::vector<SkippedSetup>& skipped, const std::string& name);

}  // namespace nivalor::settings
