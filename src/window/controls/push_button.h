// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QString>
#include <functional>

#include "window/controls/event_handler.h"
#include "window/controls/owned_widget.h"

namespace nivalor::window::controls {

// A button whose click handler runs with its errors reported to the user.
class PushButton final : public OwnedWidget<QPushButton> {
 public:
  explicit PushButton(QWidget* parent = nullptr);

  void SetCaption(const QString& caption);

  void SetOnClick(std::function<void()> handler);

 private:
  EventHandler on_click_;
};

}  // namespace nivalor::window::controls
