// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace nivalor::settings {

// What can be wrong with the file of saved setups.
enum class StoreProblem {
  kUnreadable,      // it exists but cannot be read
  kDamaged,         // it is no settings file that can be parsed
  kForeign,         // it holds settings, but not Nivalor's setups
  kEntriesSkipped,  // some saved setups hold impossible values and were left out
  kNotWritten,      // the new list could not be written; the file is as it was
};

}  // namespace nivalor::settings
