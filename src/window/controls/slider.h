// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSlider>
#include <functional>

#include "window/controls/event_handler.h"
#include "window/controls/owned_widget.h"

namespace nivalor::window::controls {

// A horizontal slider whose minimum, maximum and position are held here; the Qt widget only
// shows them. Min() <= Position() <= Max() always holds.
//
// The change handler runs synchronously inside the call that moved the position. Programmatic
// calls fire it only when the position moved and let its exceptions through. Every user action
// fires it once, even when the position stayed, with its errors reported to the user.
class Slider final : public OwnedWidget<QSlider> {
 public:
  // Starts with range 0..10 and position 0.
  explicit Slider(QWidget* parent = nullptr);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }

  // Clamps `position` into [min, max] and takes all three. Throws EInvalidOperation when
  // min > max.
  void SetRange(int position, int min, int max);
  void SetPosition(int position);
  // Ignored when `min` exceeds Max().
  void SetMin(int min);
  // Ignored when `max` is below Min().
  void SetMax(int max);

  void SetOnChange(std::function<void()> handler);

 private:
  void ShowInWidget() const;
  void TakeUserPosition();

  int min_ = 0;
  int max_ = 10;
  int position_ = 0;
  EventHandler on_change_;
};

}  // namespace nivalor::window::controls
