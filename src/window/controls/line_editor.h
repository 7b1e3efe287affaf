// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>

#include "window/controls/event_handler.h"
#include "window/controls/owned_widget.h"

namespace nivalor::window::controls {

// A single-line text field. The change handler runs after every change of the text: once per
// SetText that changes it (exceptions pass to the caller), and after each user edit (errors are
// reported to the user).
class LineEditor final : public OwnedWidget<QLineEdit> {
 public:
  explicit LineEditor(QWidget* parent = nullptr);

  QString Text() const;
  // Leaves the field completely untouched when `text` is already shown.
  void SetText(const QString& text);

  void SetOnChange(std::function<void()> handler);

 private:
  EventHandler on_change_;
};

}  // namespace nivalor::window::controls
