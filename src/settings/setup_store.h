// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mix/setup_check.h"
#include "settings/store_problem.h"

namespace nivalor::settings {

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

// The setup fields a saved setup holds, and where.
inline constexpr std::pair<mix::SetupField, double SavedSetup::*> kSavedFields[] = {
    {mix::SetupField::kGas, &SavedSetup::gas},
    {mix::SetupField::kFlow, &SavedSetup::flow},
    {mix::SetupField::kCylinder, &SavedSetup::cylinder},
    {mix::SetupField::kFill, &SavedSetup::fill},
    {mix::SetupField::kReserve, &SavedSetup::reserve},
};

struct LoadedSetups {
  std::vector<SavedSetup> setups;
  std::optional<StoreProblem> problem;
};

// The user's list of setups in one settings file (INI, written with QSettings),
// which the window and nivalor-calc share.
class SetupStore {
 public:
  // The file in the standard per-user configuration location:
  // $XDG_CONFIG_HOME/nivalor/setups.ini, usually ~/.config/nivalor/setups.ini.
  static QString DefaultPath();

  explicit SetupStore(QString path);
  const QString& Path() const { return path_; }

  // The saved setups, in the order kept. A missing file is an empty list; an
  // unreadable, damaged or foreign one an empty list and its problem; entries
  // with impossible values are left out and reported.
  LoadedSetups Load() const;

  // Replaces the file by one that holds exactly `setups`, or leaves it as it was:
  // the list is written to a new file beside it, which then takes its place.
  // Returns kNotWritten when that fails.
  std::optional<StoreProblem> Save(const std::vector<SavedSetup>& setups) const;

 private:
  QString path_;
};

// Puts a saved setup's fields into `setup`; the others stay.
void ApplySaved(const SavedSetup& saved, mix::SetupInputs& setup);

// The setup named `name`, if the list holds one.
const SavedSetup* FindSetup(const std::vector<SavedSetup>& setups, const std::string& name);

}  // namespace nivalor::settings
