// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>

namespace nivalor::window::controls {

// Base of our controls: holds the Qt widget that shows the control. The widget lives as a child
// of the parent passed in; whichever goes first, the control or the parent, takes it along.
template <class QtWidget>
class OwnedWidget {
 public:
  OwnedWidget(const OwnedWidget&) = delete;
  OwnedWidget& operator=(const OwnedWidget&) = delete;

  // For placing and showing the control. Values and texts go through the control itself.
  QtWidget* Widget() const { return widget_; }

 protected:
  explicit OwnedWidget(QtWidget* widget) : widget_(widget) {}
  ~OwnedWidget() { delete widget_.data(); }

 private:
  QPointer<QtWidget> widget_;
};

}  // namespace nivalor::window::controls
