// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/setup_dialogs.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace nivalor::window {

// Asks the two questions about saved setups in Qt's modal dialogs; the ok flag tells a cancelled
// name, returned as none, from an empty one that was accepted.
std::optional<QString> StandardSetupDialogs::AskName(QWidget* parent, const QString& title,
                                                     const QString& prompt,
                                                     const QString& suggested) {
  bool ok = false;
  const QString name =
      QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, suggested, &ok);
  if (!ok) return std::nullopt;
  return name;
}

bool StandardSetupDialogs::Confirm(QWidget* parent, const QString& title, const QString& question) {
  // Closing the box without an answer counts as no.
  return QMessageBox::question(parent, title, question) == QMessageBox::Yes;
}

}  // namespace nivalor::window
