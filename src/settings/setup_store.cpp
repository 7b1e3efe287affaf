// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/setup_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>
#include <cstdio>
#include <utility>
#include <variant>

#include "files/regular_file.h"
#include "files/whole_file.h"
#include "mix/setup_check.h"

namespace nivalor::settings {

namespace {

// What marks a file as ours, and its layout's version.
const QString kFormatKey = QStringLiteral("nivalor/format");
const QString kFormat = QStringLiteral("setups-1");
const QString kArray = QStringLiteral("setups");
const QString kNameKey = QStringLiteral("name");
// No list of setups comes near this; a larger file is no list of setups.
constexpr std::size_t kMostBytes = 1 << 20;

// A field's key in the file: nivalor-calc's option for it.
QString Key(mix::SetupField field) { return QString::fromLatin1(mix::Describe(field).option); }

std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The file as it was read: its state, its content (to keep what else it
// holds) and each entry with all its keys.
struct StoreFile {
  enum class State { kMissing, kOurs, kUnreadable, kDamaged, kForeign } state = State::kMissing;
  std::optional<files::FileError> error;
  QByteArray content;
  std::vector<QVariantMap> entries;
};

StoreFile::State DamagedOrForeign(QSettings& settings, const QByteArray& content) {
  if (settings.status() == QSettings::FormatError) return StoreFile::State::kDamaged;
  if (settings.allKeys().isEmpty() && content.trimmed().isEmpty()) {
    return StoreFile::State::kMissing;  // an empty file holds an empty list
  }
  return StoreFile::State::kForeign;
}

// Each entry with all its keys; none where the count is no count of a list.
std::optional<std::vector<QVariantMap>> EntriesOf(QSettings& settings) {
  bool counted = true;
  const int size = settings.value(kArray + QStringLiteral("/size"), 0).toInt(&counted);
  if (!counted || size < 0 || size > SetupStore::kMostEntries) return std::nullopt;
  std::vector<QVariantMap> entries;
  for (int i = 1; i <= size; ++i) {
    settings.beginGroup(kArray + u'/' + QString::number(i));
    QVariantMap keys;
    for (const QString& key : settings.childKeys()) keys.insert(key, settings.value(key));
    settings.endGroup();
    entries.push_back(keys);
  }
  return entries;
}

std::optional<std::vector<QVariantMap>> EntriesIn(const QString& path) {
  QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return std::nullopt;
  return EntriesOf(settings);
}

// A value as the file's text holds it: a number, a word, or words between commas.
QString TextOf(const QVariant& value) {
  return value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',')
                                                  : value.toString();
}

bool SameEntry(const QVariantMap& read, const QVariantMap& meant) {
  if (read.keys() != meant.keys()) return false;
  for (auto key = meant.begin(); key != meant.end(); ++key) {
    if (TextOf(read.value(key.key())) != TextOf(key.value())) return false;
  }
  return true;
}

// Reads `target` through a copy in `scratch`: QSettings then never opens the
// user's file itself, nor waits for a lock beside it.
StoreFile ReadStore(const std::string& target, const QTemporaryDir& scratch) {
  StoreFile file;
  const auto read = files::ReadRegularFile(target, kMostBytes);
  if (const auto* error = std::get_if<files::FileError>(&read)) {
    if (error->fault == files::FileFault::kMissing) return file;
    file.state = error->fault == files::FileFault::kTooLarge ? StoreFile::State::kDamaged
                                                             : StoreFile::State::kUnreadable;
    file.error = *error;
    return file;
  }
  file.content = QByteArray::fromStdString(std::get<std::string>(read));
  const QString copy = scratch.filePath(QStringLiteral("read.ini"));
  QFile out(copy);
  if (!out.open(QIODevice::WriteOnly) || out.write(file.content) != file.content.size()) {
    file.state = StoreFile::State::kUnreadable;
    return file;
  }
  out.close();
  QSettings settings(copy, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError || settings.value(kFormatKey).toString() != kFormat) {
    file.state = DamagedOrForeign(settings, file.content);
    return file;
  }
  std::optional<std::vector<QVariantMap>> entries = EntriesOf(settings);
  if (!entries) {
    file.state = StoreFile::State::kDamaged;
    return file;
  }
  file.state = StoreFile::State::kOurs;
  file.entries = std::move(*entries);
  return file;
}

std::string NameOf(const QVariantMap& entry) {
  return entry.value(kNameKey).toString().toStdString();
}

std::variant<SavedSetup, SkippedSetup> Parse(const QVariantMap& entry) {
  SavedSetup saved{NameOf(entry), 0, 0, 0, 0, 0};
  if (saved.name.empty()) return SkippedSetup{saved.name, SkipReason::kNoName, std::nullopt};
  for (const auto& [field, member] : kSavedFields) {
    bool ok = false;
    saved.*member = entry.value(Key(field)).toDouble(&ok);
    if (!ok) return SkippedSetup{saved.name, SkipReason::kNotANumber, field};
  }
  mix::SetupInputs setup;
  ApplySaved(saved, setup);
  if (const std::optional<mix::SetupField> field = mix::FirstImpossibleField(setup)) {
    return SkippedSetup{saved.name, SkipReason::kImpossible, field};
  }
  return saved;
}

LoadedSetups Summary(const StoreFile& file) {
  LoadedSetups loaded;
  switch (file.state) {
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
  for (const QVariantMap& entry : file.entries) {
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

// The file's new content: what it held besides the setups, the format mark,
// and `entries` with all their keys.
std::optional<QByteArray> Compose(const StoreFile& file, const std::vector<QVariantMap>& entries,
                                  const QTemporaryDir& scratch) {
  const QString path = scratch.filePath(QStringLiteral("write.ini"));
  {
    QFile base(path);
    if (!base.open(QIODevice::WriteOnly)) return std::nullopt;
    if (file.state == StoreFile::State::kOurs) base.write(file.content);
  }
  {
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(kFormatKey, kFormat);
    settings.remove(kArray);
    settings.beginWriteArray(kArray, static_cast<int>(entries.size()));
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
      settings.setArrayIndex(i);
      for (auto key = entries[i].begin(); key != entries[i].end(); ++key) {
        settings.setValue(key.key(), key.value());
      }
    }
    settings.endArray();
    settings.sync();
    if (settings.status() != QSettings::NoError) return std::nullopt;
  }
  QFile written(path);
  if (!written.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray content = written.readAll();
  // QSettings does not always notice a write that stopped halfway (a full disk,
  // the size limit), and it keeps what it meant to write for a second reader of
  // the same file: the bytes, copied under another name, must read back as the
  // entries meant, or they take no old file's place.
  const QString copy = scratch.filePath(QStringLiteral("check.ini"));
  QFile check(copy);
  if (!check.open(QIODevice::WriteOnly) || check.write(content) != content.size()) {
    return std::nullopt;
  }
  check.close();
  const std::optional<std::vector<QVariantMap>> read_back = EntriesIn(copy);
  if (!read_back || read_back->size() != entries.size()) return std::nullopt;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!SameEntry((*read_back)[i], entries[i])) return std::nullopt;
  }
  return content;
}

// A free name beside `target` for the file moved aside: "setups.ini.20261215-120000".
QString BackupName(const QString& target) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString name = target + u'.' + stamp;
  for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n) {
    name = target + u'.' + stamp + u'-' + QString::number(n);
  }
  return name;
}

QVariantMap EntryOf(const SavedSetup& setup, QVariantMap keys = {}) {
  keys.insert(kNameKey, QString::fromStdString(setup.name));
  for (const auto& [field, member] : kSavedFields) keys.insert(Key(field), setup.*member);
  return keys;
}

bool TooLong(const std::string& name) {
  return QString::fromStdString(name).size() > SetupStore::kLongestName;
}

}  // namespace

QString SetupStore::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/nivalor/setups.ini");
}

SetupStore::SetupStore(QString path, int lock_wait_ms)
    : path_(std::move(path)), lock_wait_ms_(lock_wait_ms) {}

LoadedSetups SetupStore::Load() const {
  const QTemporaryDir scratch;
  if (!scratch.isValid()) return {{}, {}, StoreProblem::kUnreadable, std::nullopt};
  return Summary(ReadStore(Bytes(path_), scratch));
}

template <class Change>
StoreOutcome SetupStore::Changed(Change change) const {
  StoreOutcome outcome;
  const auto failed = [&outcome](StoreProblem problem,
                                 std::optional<files::FileError> error = std::nullopt) {
    outcome.problem = problem;
    outcome.error = std::move(error);
    return outcome;
  };
  const QTemporaryDir scratch;
  if (!scratch.isValid()) return failed(StoreProblem::kNotWritten);
  const auto followed = files::FollowLinks(Bytes(path_));
  if (const auto* error = std::get_if<files::FileError>(&followed)) {
    return failed(StoreProblem::kUnreadable, *error);
  }
  const std::string& target = std::get<std::string>(followed);
  const QString target_path = QFile::decodeName(QByteArray::fromStdString(target));
  if (!QDir().mkpath(QFileInfo(target_path).absolutePath())) {
    return failed(StoreProblem::kNotWritten,
                  files::FileError{files::FileFault::kNoPermission, Bytes(path_)});
  }
  // One change at a time, by whichever program makes it; a lock whose program
  // has ended is taken over.
  QLockFile lock(target_path + QStringLiteral(".lock"));
  if (!lock.tryLock(lock_wait_ms_)) {
    if (lock.error() == QLockFile::LockFailedError) return failed(StoreProblem::kLocked);
    return failed(StoreProblem::kNotWritten,
                  files::FileError{files::FileFault::kNoPermission, Bytes(path_)});
  }
  StoreFile file = ReadStore(target, scratch);
  outcome.now = Summary(file);
  if (file.state == StoreFile::State::kUnreadable) {
    return failed(StoreProblem::kUnreadable, file.error);
  }
  if (file.state == StoreFile::State::kDamaged || file.state == StoreFile::State::kForeign) {
    const QString backup = BackupName(target_path);
    if (std::rename(target.c_str(), Bytes(backup).c_str()) != 0) {
      return failed(StoreProblem::kNotWritten,
                    files::FileError{files::FaultOf(errno), Bytes(path_), errno});
    }
    outcome.moved_aside = backup;
    file = StoreFile{};
  }
  if (const std::optional<StoreProblem> refused = change(file.entries)) {
    outcome.now = Summary(file);
    return failed(*refused);
  }
  const std::optional<QByteArray> content = Compose(file, file.entries, scratch);
  if (!content) return failed(StoreProblem::kNotWritten);
  if (const auto error = files::WriteWhole(target, content->toStdString())) {
    return failed(StoreProblem::kNotWritten, *error);
  }
  file.state = StoreFile::State::kOurs;
  outcome.now = Summary(file);
  return outcome;
}

StoreOutcome SetupStore::Put(const SavedSetup& setup) const {
  if (TooLong(setup.name)) return {StoreProblem::kNameTooLong, {}, {}, Load()};
  return Changed([&setup](std::vector<QVariantMap>& entries) -> std::optional<StoreProblem> {
    for (QVariantMap& entry : entries) {
      if (NameOf(entry) == setup.name) {
        entry = EntryOf(setup, entry);  // keys of ours replaced, any others kept
        return std::nullopt;
      }
    }
    entries.push_back(EntryOf(setup));
    return std::nullopt;
  });
}

StoreOutcome SetupStore::Rename(const std::string& from, const std::string& to) const {
  if (TooLong(to)) return {StoreProblem::kNameTooLong, {}, {}, Load()};
  return Changed([&](std::vector<QVariantMap>& entries) -> std::optional<StoreProblem> {
    if (from == to) return std::nullopt;
    for (const QVariantMap& entry : entries) {
      if (NameOf(entry) == to) return StoreProblem::kNameTaken;
    }
    for (QVariantMap& entry : entries) {
      if (NameOf(entry) == from) entry.insert(kNameKey, QString::fromStdString(to));
    }
    return std::nullopt;
  });
}

StoreOutcome SetupStore::Remove(const std::string& name) const {
  return Changed([&name](std::vector<QVariantMap>& entries) -> std::optional<StoreProblem> {
    std::erase_if(entries, [&name](const QVariantMap& entry) { return NameOf(entry) == name; });
    return std::nullopt;
  });
}

void ApplySaved(const SavedSetup& saved, mix::SetupInputs& setup) {
  for (const auto& [field, member] : kSavedFields) {
    setup.*mix::Describe(field).member = saved.*member;
  }
}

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
