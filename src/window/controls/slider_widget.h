// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSlider>
#include <functional>

namespace nivalor::window::controls {

// Horizontal slider with ticks below (SliderStyle lays them out) that reports each user action
// once, after Qt has applied it, including actions that leave the value where it was (an arrow key
// at a limit). Qt's own signals cannot tell these apart: they stay silent when the value does not
// move and some fire before the value is applied.
class SliderWidget final : public QSlider {
 public:
  SliderWidget(QWidget* parent, std::function<void()> on_user_action);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Runs Qt's handling of an input event, leaving its value changes for the caller to report.
  template <class QtHandling>
  void RunQuietly(QtHandling&& qt_handling);

  // Value changes that arrive outside input events (assistive tools) are reported as they come.
  void OnValueChanged();

  std::function<void()> on_user_action_;
  bool handling_input_ = false;
};

}  // namespace nivalor::window::controls
