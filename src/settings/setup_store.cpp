// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/setup_store.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <variant>

#include "files/file_lock.h"
#include "files/regular_file.h"
#include "files/whole_file.h"
#include "mix/setup_check.h"
#include "settings/ini_value.h"

namespace nivalor::settings {

namespace {

// Keeps the saved setups in one file and applies changes to it. Reading goes from ReadStore, which
// sorts the file into a state, to Summary, which uses Parse to split the entries into usable and
// skipped ones. Put, Rename, Remove and ChangeMemory each hand a small change function to Changed,
// which resolves links, takes the lock, reads, applies the change and writes, in that order.
// Entries are addressed by index, so an index from ListedEntry holds only inside the change that
// looked it up.
const std::string kNameKey = "name";
// No list of setups comes near this; a larger file is no list of setups.
constexpr std::size_t kMostBytes = 1 << 20;

// Makes `folder` and the folders above it, with the permissions a new folder gets.
bool MakeFolders(const std::string& folder) {
  // Starting at 1 skips the leading slash, so the root itself is not tried: "/home/a/.config" is
  // taken as "/home", then "/home/a", then whole.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string above = folder.substr(0, slash);
    struct stat status {};
    // EEXIST is no failure, since another program may make the same folder between the stat and
    // the mkdir.
    if (::stat(above.c_str(), &status) != 0 && ::mkdir(above.c_str(), 0777) != 0 &&
        errno != EEXIST) {
      return false;
    }
    // With no slash left, this round had the whole path. It is checked again because the test
    // above also passes for a plain file of that name.
    if (slash == std::string::npos)
      return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
  }
}

// The file as it was read: why it cannot be used, or its content.
struct StoreFile {
  enum class State { kMissing, kOurs, kUnreadable, kDamaged, kForeign } state = State::kMissing;
  std::optional<files::FileError> error;
  // Stays a new, empty file unless the state is kOurs, so a change can start from it when nothing
  // usable was read.
  SetupFile content = SetupFile::New();
};

StoreFile ReadStore(const std::string& target) {
  StoreFile file;
  const auto read = files::ReadRegularFile(target, kMostBytes);
  if (const auto* error = std::get_if<files::FileError>(&read)) {
    if (error->fault == files::FileFault::kMissing) return file;
    // A file over the size limit counts as damaged, which lets a change of the list move it aside;
    // after any other read error the file is left untouched.
    file.state = error->fault == files::FileFault::kTooLarge ? StoreFile::State::kDamaged
                                                             : StoreFile::State::kUnreadable;
    file.error = *error;
    return file;
  }
  SetupFile content = SetupFile::Read(std::get<std::string>(read));
  switch (content.Status()) {
    // An empty file leaves the state at kMissing, so the next change writes it without a backup.
    case SetupFile::State::kEmpty:
      return file;
    case SetupFile::State::kOurs:
      file.state = StoreFile::State::kOurs;
      file.content = std::move(content);
      return file;
    case SetupFile::State::kDamaged:
      file.state = StoreFile::State::kDamaged;
      return file;
    case SetupFile::State::kForeign:
      file.state = StoreFile::State::kForeign;
      return file;
  }
  return file;
}

// A missing name and one that does not decode both come back empty, which Parse then reports as
// kNoName.
std::string NameOf(const SetupFile::Entry& entry) {
  const auto name = entry.find(kNameKey);
  return name == entry.end() ? std::string() : TextOfValue(name->second).value_or(std::string());
}

// Checks in a fixed order, and the first failure decides the reason: the name, then each number in
// the order of kSavedFields, then whether the values are possible. A missing key counts as
// kNotANumber, with the field that lacks it.
std::variant<SavedSetup, SkippedSetup> Parse(const SetupFile::Entry& entry) {
  SavedSetup saved{NameOf(entry), 0, 0, 0, 0, 0};
  if (saved.name.empty()) return SkippedSetup{saved.name, SkipReason::kNoName, std::nullopt};
  for (const auto& [field, member, key] : kSavedFields) {
    const auto value = entry.find(key);
    const std::optional<double> number =
        value == entry.end() ? std::nullopt : NumberOfValue(value->second);
    if (!number) return SkippedSetup{saved.name, SkipReason::kNotANumber, field};
    saved.*member = *number;
  }
  // The fields a saved setup does not hold keep their defaults here, so the saved values are
  // judged together with those.
  mix::SetupInputs setup;
  ApplySaved(saved, setup);
  if (const std::optional<mix::SetupField> field = mix::FirstImpossibleField(setup)) {
    return SkippedSetup{saved.name, SkipReason::kImpossible, field};
  }
  return saved;
}

// The entry the list shows under `name`: the first usable one of that name.
std::optional<std::size_t> ListedEntry(const SetupFile& file, const std::string& name) {
  const std::vector<SetupFile::Entry>& entries = file.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (NameOf(entries[i]) == name && std::holds_alternative<SavedSetup>(Parse(entries[i]))) {
      return i;
    }
  }
  return std::nullopt;
}

LoadedSetups Summary(const StoreFile& file) {
  LoadedSetups loaded;
  switch (file.state) {
    // A missing file is an ordinary empty list, not a problem.
    case StoreFile::State::kMissing:
    case StoreFile::State::kOurs:
      break;
    case StoreFile::State::kUnreadable:
      loaded.problem = StoreProblem::kUnreadable;
      loaded.error = file.error;
      return loaded;
    case StoreFile::State::kDamaged:
      loaded.problem = StoreProblem::kDamaged;
      return loaded;
    case StoreFile::State::kForeign:
      loaded.problem = StoreProblem::kForeign;
      return loaded;
  }
  // File order is kept in both lists, and entries that share a name all appear.
  for (const SetupFile::Entry& entry : file.content.Entries()) {
    std::visit(
        [&loaded](auto&& parsed) {
          if constexpr (std::is_same_v<std::decay_t<decltype(parsed)>, SavedSetup>) {
            loaded.setups.push_back(parsed);
          } else {
            loaded.skipped.push_back(parsed);
          }
        },
        Parse(entry));
  }
  return loaded;
}

// A free name beside `target` for the file moved aside: "setups.ini.20261215-120000".
std::string BackupName(const std::string& target) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = target + "." + stamp;
  struct stat status {};
  // lstat also finds a symbolic link whose target is gone, so such a name counts as taken too. A
  // second backup within the same second gets "-2", the next "-3".
  for (int n = 2; ::lstat(name.c_str(), &status) == 0; ++n) {
    name = target + "." + stamp + "-" + std::to_string(n);
  }
  return name;
}

// Sets only the name and the keys of kSavedFields, leaving the entry's other keys alone; EntryOf
// builds the same keys for an entry that is new.
void Write(SetupFile& file, std::size_t index, const SavedSetup& setup) {
  file.Set(index, kNameKey, ValueOfText(setup.name));
  for (const auto& [field, member, key] : kSavedFields) {
    file.Set(index, key, ValueOfNumber(setup.*member));
  }
}

SetupFile::Entry EntryOf(const SavedSetup& setup) {
  SetupFile::Entry keys{{kNameKey, ValueOfText(setup.name)}};
  for (const auto& [field, member, key] : kSavedFields) keys[key] = ValueOfNumber(setup.*member);
  return keys;
}

// Counts UTF-16 units, not bytes: "ü" is two bytes in UTF-8 but counts as 1, while an emoji
// outside the basic plane counts as 2.
bool TooLong(const std::string& name) {
  return QString::fromStdString(name).size() > SetupStore::kLongestName;
}

}  // namespace

std::string SetupStore::DefaultPath() {
  // As the XDG base directories say, as bytes: a folder's name need not be UTF-8.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored, as if it were not set.
  std::string folder = config != nullptr && config[0] == '/' ? config : "";
  if (folder.empty()) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
      // Without HOME, the home folder comes from the user database.
      const passwd* user = ::getpwuid(::getuid());
      home = user != nullptr ? user->pw_dir : "";
    }
    folder = std::string(home) + "/.config";
  }
  return folder + "/nivalor/setups.ini";
}

SetupStore::SetupStore(std::string path, int lock_wait_ms)
    : path_(std::move(path)), lock_wait_ms_(lock_wait_ms) {}

SetupStore::SetupStore(const QString& path, int lock_wait_ms)
    : SetupStore(QFile::encodeName(path).toStdString(), lock_wait_ms) {}

// Takes no lock. If the links cannot be followed, only the tidying is skipped, and ReadStore
// decides what is reported.
LoadedSetups SetupStore::Load() const {
  const auto followed = files::FollowLinks(path_);
  if (const auto* target = std::get_if<std::string>(&followed)) {
    files::RemoveStaleTemporaries(*target);
  }
  return Summary(ReadStore(path_));
}

template <class Change>
StoreOutcome SetupStore::Changed(Aside aside, Change change) const {
  StoreOutcome outcome;
  // Tells `failed` whether outcome.now is already filled; it is captured by reference, so setting
  // it later takes effect there.
  bool read = false;
  const auto failed = [this, &outcome, &read](
                          StoreProblem problem,
                          std::optional<files::FileError> error = std::nullopt) {
    outcome.problem = problem;
    outcome.error = std::move(error);
    // What the file holds still, read now where the change had not read it yet.
    if (!read) outcome.now = Load();
    return outcome;
  };
  const auto followed = files::FollowLinks(path_);
  if (const auto* error = std::get_if<files::FileError>(&followed)) {
    return failed(StoreProblem::kUnreadable, *error);
  }
  // From here on the work is done on the link's target: renaming path_ would move the link instead
  // of the file, and the lock beside the target is shared by programs that come through different
  // links. Errors still name path_, the path the caller knows.
  const std::string& target = std::get<std::string>(followed);
  if (!MakeFolders(files::FolderOf(target))) {
    return failed(StoreProblem::kNotWritten, files::FileError{files::FaultOf(errno), path_, errno});
  }
  // One change at a time, by whichever program makes it.
  auto lock = files::FileLock::Take(target + ".lock", lock_wait_ms_);
  if (std::holds_alternative<files::FileLock::Busy>(lock)) return failed(StoreProblem::kLocked);
  if (const auto* error = std::get_if<files::FileError>(&lock)) {
    return failed(StoreProblem::kNotWritten,
                  files::FileError{error->fault, path_, error->error_number});
  }
  // Read only once the lock is held; a copy read earlier could lack another program's change, and
  // writing it back would undo that change.
  StoreFile file = ReadStore(target);
  read = true;
  outcome.now = Summary(file);
  if (file.state == StoreFile::State::kUnreadable) {
    return failed(StoreProblem::kUnreadable, file.error);
  }
  if (file.state == StoreFile::State::kDamaged || file.state == StoreFile::State::kForeign) {
    if (aside == Aside::kLeave) {
      return failed(file.state == StoreFile::State::kDamaged ? StoreProblem::kDamaged
                                                             : StoreProblem::kForeign);
    }
    const std::string backup = BackupName(target);
    if (std::rename(target.c_str(), backup.c_str()) != 0) {
      return failed(StoreProblem::kNotWritten,
                    files::FileError{files::FaultOf(errno), path_, errno});
    }
    outcome.moved_aside = backup;
    // The old content now lives in the backup, so the change starts from an empty list and `now`
    // must no longer report the old problem.
    file = StoreFile{};
    outcome.now = {};
  }
  // A refusal ends here with nothing written. Where a file was moved aside before, moved_aside
  // still names the backup.
  if (const std::optional<StoreProblem> refused = change(file.content)) return failed(*refused);
  // What is written must read back as the change meant, or it takes no old file's place.
  const std::string content = file.content.Bytes();
  if (SetupFile::Read(content) != file.content) return failed(StoreProblem::kNotWritten);
  if (const auto error = files::WriteWhole(target, content)) {
    return failed(StoreProblem::kNotWritten,
                  files::FileError{error->fault, path_, error->error_number});
  }
  file.state = StoreFile::State::kOurs;
  outcome.now = Summary(file);
  return outcome;
}

// An over-long name is refused before any lock is taken. An unusable entry of the same name is not
// replaced; the new setup is appended beside it.
StoreOutcome SetupStore::Put(const SavedSetup& setup) const {
  if (TooLong(setup.name)) return {StoreProblem::kNameTooLong, {}, {}, Load()};
  return Changed(Aside::kMove, [&setup](SetupFile& file) -> std::optional<StoreProblem> {
    if (const std::optional<std::size_t> listed = ListedEntry(file, setup.name)) {
      Write(file, *listed, setup);  // keys of ours replaced, any others kept
      return std::nullopt;
    }
    // Only a new entry can meet the limit, so replacing a setup still works in a full list.
    if (!file.Append(EntryOf(setup))) return StoreProblem::kFull;
    return std::nullopt;
  });
}

StoreOutcome SetupStore::Rename(const std::string& from, const std::string& to) const {
  if (TooLong(to)) return {StoreProblem::kNameTooLong, {}, {}, Load()};
  return Changed(Aside::kMove, [&](SetupFile& file) -> std::optional<StoreProblem> {
    // Must come before the search below, which would find the setup itself and report its own name
    // as taken.
    if (from == to) return std::nullopt;
    // Unusable entries count here too, unlike in ListedEntry, so a rename cannot give a setup the
    // name of a skipped entry.
    for (const SetupFile::Entry& entry : file.Entries()) {
      if (NameOf(entry) == to) return StoreProblem::kNameTaken;
    }
    if (const std::optional<std::size_t> listed = ListedEntry(file, from)) {
      file.Set(*listed, kNameKey, ValueOfText(to));
    }
    return std::nullopt;
  });
}

// Erases one entry at most: a later one of the same name stays. A name that is not listed is no
// error.
StoreOutcome SetupStore::Remove(const std::string& name) const {
  return Changed(Aside::kMove, [&name](SetupFile& file) -> std::optional<StoreProblem> {
    if (const std::optional<std::size_t> listed = ListedEntry(file, name)) file.Erase(*listed);
    return std::nullopt;
  });
}

std::optional<SetupFile> SetupStore::ReadMemory() const {
  StoreFile file = ReadStore(path_);
  // A missing or empty file gives nothing, just as an unreadable, damaged or foreign one does.
  if (file.state != StoreFile::State::kOurs) return std::nullopt;
  return std::move(file.content);
}

// The change function cannot refuse, so the wrapper reports success for it; a problem returned
// here comes from Changed itself. Where no file exists yet, one is created.
std::optional<StoreProblem> SetupStore::ChangeMemory(
    const std::function<void(SetupFile&)>& change) const {
  const auto changed = [&change](SetupFile& file) -> std::optional<StoreProblem> {
    change(file);
    return std::nullopt;
  };
  return Changed(Aside::kLeave, changed).problem;
}

void ApplySaved(const SavedSetup& saved, mix::SetupInputs& setup) {
  for (const auto& [field, member, key] : kSavedFields) {
    // The member access binds before ".*", so this reads as setup.*(Describe(field).member).
    setup.*mix::Describe(field).member = saved.*member;
  }
}

// Points into `setups`, so the result is valid only while that vector is unchanged; null if there
// is no match. The first match wins, as in ListedEntry.
const SavedSetup* FindSetup(const std::vector<SavedSetup>& setups, const std::string& name) {
  for (const SavedSetup& setup : setups) {
    if (setup.name == name) return &setup;
  }
  return nullptr;
}

const SkippedSetup* FindSkipped(const std::vector<SkippedSetup>& skipped, const std::string& name) {
  for (const SkippedSetup& entry : skipped) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace nivalor::settings
