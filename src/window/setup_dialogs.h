// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace nivalor::window {

// The questions the setup-check window asks about saved setups. The program
// asks in Qt's standard dialogs; tests answer on their own.
class SetupDialogs {
 public:
  virtual ~SetupDialogs() = default;
  // A name, or none when the user cancels.
  virtual std::optional<QString> AskName(QWidget* parent, const QString& title,
                                         const QString& prompt, const QString& suggested) = 0;
  virtual bool Confirm(QWidget* parent, const QString& title, const QString& question) = 0;
};

// Qt's input dialog and message box.
class StandardSetupDialogs final : public SetupDialogs {
 public:
  std::optional<QString> AskName(QWidget* parent, const QString& title, const QString& prompt,
                                 const QString& suggested) override;
  bool Confirm(QWidget* parent, const QString& title, const QString& question) override;
};

}  // namespace nivalor::window
