// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/slider.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "window/controls/error_report.h"
#include "window/controls/invalid_operation.h"
#include "window/controls/slider_widget.h"

namespace nivalor::window::controls {

Slider::Slider(QWidget* parent)
    : OwnedWidget(new SliderWidget(parent, [this] { TakeUserPosition(); })) {
  ShowInWidget();
}

void Slider::SetRange(int position, int min, int max) {
  if (min > max) {
    throw EInvalidOperation(
        QCoreApplication::translate(
            "Slider",
            "Ungültiger Bereich für den Schieberegler: Minimum %1 ist größer als Maximum %2")
            .arg(min)
            .arg(max)
            .toStdString());
  }
  const int clamped = std::clamp(position, min, max);
  const bool moved = clamped != position_;
  min_ = min;
  max_ = max;
  position_ = clamped;
  ShowInWidget();
  if (moved) on_change_.Fire();
}

void Slider::SetPosition(int position) { SetRange(position, min_, max_); }

void Slider::SetMin(int min) {
  if (min <= max_) SetRange(position_, min, max_);
}

void Slider::SetMax(int max) {
  if (max >= min_) SetRange(position_, min_, max);
}

void Slider::SetOnChange(std::function<void()> handler) { on_change_.Set(std::move(handler)); }

void Slider::ShowInWidget() const {
  // Blocked so that only this class decides when a change is reported.
  const QSignalBlocker quiet(Widget());
  Widget()->setRange(min_, max_);
  Widget()->setValue(position_);
}

void Slider::TakeUserPosition() {
  position_ = Widget()->value();
  GuardUserEvent([this] { on_change_.Fire(); });
}

}  // namespace nivalor::window::controls
