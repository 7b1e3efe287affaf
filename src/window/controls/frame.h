// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

#include "window/controls/owned_widget.h"

namespace nivalor::window::controls {

// A lowered outline drawn around a group of controls. Its inside stays see-through and it lets
// every mouse event pass to the controls it surrounds.
class Frame final : public OwnedWidget<QFrame> {
 public:
  explicit Frame(QWidget* parent = nullptr);
};

}  // namespace nivalor::window::controls
