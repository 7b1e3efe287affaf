// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/slider_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <utility>

#include "window/controls/slider_style.h"

namespace nivalor::window::controls {

SliderWidget::SliderWidget(QWidget* parent, std::function<void()> on_user_action)
    : QSlider(Qt::Horizontal, parent), on_user_action_(std::move(on_user_action)) {
  setTickPosition(QSlider::TicksBelow);
  setSingleStep(1);
  setPageStep(2);
  setStyle(SliderStyle());
  connect(this, &QAbstractSlider::valueChanged, this, [this] { OnValueChanged(); });
}

template <class QtHandling>
void SliderWidget::RunQuietly(QtHandling&& qt_handling) {
  const QScopedValueRollback handling(handling_input_, true);
  std::forward<QtHandling>(qt_handling)();
}

void SliderWidget::OnValueChanged() {
  if (!handling_input_) on_user_action_();
}

void SliderWidget::keyPressEvent(QKeyEvent* event) {
  RunQuietly([&] { QSlider::keyPressEvent(event); });
  // Qt leaves keys that are not slider keys unaccepted.
  if (event->isAccepted()) on_user_action_();
}

void SliderWidget::mousePressEvent(QMouseEvent* event) {
  RunQuietly([&] { QSlider::mousePressEvent(event); });
  // One press on the track is one page step; holding it must not repeat the step (and the
  // report) on a timer.
  setRepeatAction(SliderNoAction);
  // A press that grabs the thumb starts a drag, which is reported as it moves and when it ends.
  if (event->isAccepted() && !isSliderDown()) on_user_action_();
}

void SliderWidget::mouseMoveEvent(QMouseEvent* event) {
  const int before = value();
  RunQuietly([&] { QSlider::mouseMoveEvent(event); });
  if (isSliderDown() && value() != before) on_user_action_();
}

void SliderWidget::mouseReleaseEvent(QMouseEvent* event) {
  const bool was_dragging = isSliderDown();
  RunQuietly([&] { QSlider::mouseReleaseEvent(event); });
  if (was_dragging && !isSliderDown()) on_user_action_();
}

void SliderWidget::wheelEvent(QWheelEvent* event) {
  RunQuietly([&] { QSlider::wheelEvent(event); });
  on_user_action_();
}

}  // namespace nivalor::window::controls
