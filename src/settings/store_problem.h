// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace nivalor::settings {

// What can be wrong with the file of saved setups, or with a change of it.
enum class StoreProblem {
  kUnreadable,   // it exists but cannot be read (permissions, a folder, pipe or device):
                 // it is never written over
  kDamaged,      // it is no settings file that can be parsed, or holds more entries than
                 // any list of setups: moved aside before the next save
  kForeign,      // it holds settings, but not Nivalor's setups of this format: moved
                 // aside before the next save
  kLocked,       // another program holds its lock: nothing was saved
  kNotWritten,   // the new list could not be written; the file is as it was
  kNameTaken,    // a rename onto a name that another setup has
  kNameTooLong,  // a name longer than a setup's name may be
  kFull,         // a new setup where the list holds as many as it may
};

// Why a saved entry is left out of the list (and kept in the file as it is).
enum class SkipReason {
  kNoName,      // its name is empty
  kNotANumber,  // a field holds no number
  kImpossible,  // a field holds a value no setup can have
};

}  // namespace nivalor::settings
