// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace nivalor::window {

// A further window closes as a dialog does: by Esc (where the focused control
// does not use it) and by the platform's Close keys (Ctrl+W).
void CloseByKeys(QWidget& window);

// Shift+F10 opens the context menu of the focused control, or of the first one
// up from it that has one, as the Menu key does.
void ContextMenuByKeys(QWidget& window);

}  // namespace nivalor::window
