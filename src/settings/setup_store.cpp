// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/setup_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <cstdio>
#include <utility>

#include "mix/setup_check.h"

namespace nivalor::settings {

namespace {

// What marks a file as ours, and its layout's version.
const QString kFormatKey = QStringLiteral("nivalor/format");
const QString kFormat = QStringLiteral("setups-1");
const QString kArray = QStringLiteral("setups");

// A field's key in the file: nivalor-calc's option for it.
QString Key(mix::SetupField field) { return QString::fromLatin1(mix::Describe(field).option); }

// A setup read from the file holds values that a setup may have.
bool Possible(const SavedSetup& saved) {
  mix::SetupInputs setup;
  ApplySaved(saved, setup);
  return !saved.name.empty() && !mix::FirstImpossibleField(setup);
}

std::optional<SavedSetup> ReadEntry(const QSettings& settings) {
  SavedSetup saved{settings.value("name").toString().toStdString(), 0, 0, 0, 0, 0};
  for (const auto& [field, member] : kSavedFields) {
    bool ok = false;
    saved.*member = settings.value(Key(field)).toDouble(&ok);
    if (!ok) return std::nullopt;
  }
  if (!Possible(saved)) return std::nullopt;
  return saved;
}

}  // namespace

QString SetupStore::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/nivalor/setups.ini");
}

SetupStore::SetupStore(QString path) : path_(std::move(path)) {}

LoadedSetups SetupStore::Load() const {
  LoadedSetups loaded;
  const QFileInfo file(path_);
  if (!file.exists()) return loaded;
  if (!file.isReadable()) return {{}, StoreProblem::kUnreadable};
  QSettings settings(path_, QSettings::IniFormat);
  if (settings.status() == QSettings::AccessError) return {{}, StoreProblem::kUnreadable};
  if (settings.status() == QSettings::FormatError) return {{}, StoreProblem::kDamaged};
  if (settings.value(kFormatKey).toString() != kFormat) {
    if (settings.allKeys().isEmpty() && file.size() == 0) return loaded;
    return {{}, StoreProblem::kForeign};
  }
  const int size = settings.beginReadArray(kArray);
  for (int i = 0; i < size; ++i) {
    settings.setArrayIndex(i);
    if (const std::optional<SavedSetup> saved = ReadEntry(settings)) {
      loaded.setups.push_back(*saved);
    } else {
      loaded.problem = StoreProblem::kEntriesSkipped;
    }
  }
  settings.endArray();
  return loaded;
}

std::optional<StoreProblem> SetupStore::Save(const std::vector<SavedSetup>& setups) const {
  const QFileInfo file(path_);
  if (!QDir().mkpath(file.absolutePath())) return StoreProblem::kNotWritten;
  // QSettings merges into what a file holds; a new file holds only this list.
  const QString fresh = path_ + QStringLiteral(".new");
  QFile::remove(fresh);
  {
    QSettings settings(fresh, QSettings::IniFormat);
    settings.clear();
    settings.setValue(kFormatKey, kFormat);
    settings.beginWriteArray(kArray, static_cast<int>(setups.size()));
    for (int i = 0; i < static_cast<int>(setups.size()); ++i) {
      settings.setArrayIndex(i);
      settings.setValue("name", QString::fromStdString(setups[i].name));
      for (const auto& [field, member] : kSavedFields) {
        settings.setValue(Key(field), setups[i].*member);
      }
    }
    settings.endArray();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
      QFile::remove(fresh);
      return StoreProblem::kNotWritten;
    }
  }
  // rename() replaces the old file in one step: a reader sees the old list or the new one.
  if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path_).constData()) !=
      0) {
    QFile::remove(fresh);
    return StoreProblem::kNotWritten;
  }
  return std::nullopt;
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

}  // namespace nivalor::settings
