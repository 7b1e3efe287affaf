// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QList>

class QWidget;

namespace nivalor::window {

// `key`, and what else the platform binds to `standard`, each once.
QList<QKeySequence> KeysAnd(const QKeySequence& key, QKeySequence::StandardKey standard);

// A further window closes as a dialog does: by Esc (where the focused control
// does not use it) and by the platform's Close keys (Ctrl+W).
void CloseByKeys(QWidget& window);

// Shift+F10 opens the context menu of the focused control, or of the first one
// up from it that has one, as the Menu key does.
void ContextMenuByKeys(QWidget& window);

}  // namespace nivalor::window
