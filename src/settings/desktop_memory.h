// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/setup_store.h"

namespace nivalor::settings {

// Where the program's windows were and the folder the card was last saved in,
// remembered between starts in the settings file of the saved setups:
//   [windows]
//   SetupCheck\x=120        the frame's left and top on the desktop
//   SetupCheck\y=80
//   SetupCheck\width=1000   the window's own size, without the frame
//   SetupCheck\height=666
//   [files]
//   card-folder=/home/anna/Tauchen
// A window is named by its object name (letters, digits, "-" and "_"; a window
// of another name is not remembered). Each change names only its own keys.

// Remembers the place of each window in one change of the file.
std::optional<StoreProblem> RememberWindows(
    const SetupStore& store, const std::vector<std::pair<std::string, QRect>>& windows);
// Where the window of that name was, as RememberWindows took it; none where the
// file holds no whole place of it in whole numbers, or a size of nothing.
std::optional<QRect> RecallWindow(const SetupStore& store, std::string_view name);

// The folder as the system names it (bytes, whatever their encoding).
std::optional<StoreProblem> RememberCardFolder(const SetupStore& store, const std::string& folder);
std::optional<std::string> RecallCardFolder(const SetupStore& store);

}  // namespace nivalor::settings
