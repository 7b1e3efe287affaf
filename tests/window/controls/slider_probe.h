// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace nivalor::window::controls {

// Reads protected QSlider members: a pointer to a member, taken through a derived class that
// makes it public, may be applied to any QSlider.
struct SliderAccess : QSlider {
  using QSlider::initStyleOption;
  using QSlider::repeatAction;
};

// The action Qt would repeat on a timer while the mouse button stays down.
inline QAbstractSlider::SliderAction RepeatActionOf(const QSlider& slider) {
  return (slider.*&SliderAccess::repeatAction)();
}

// Where the style draws the parts of a slider, so that mouse events hit what a user aims at.
inline QStyleOptionSlider StyleOptionOf(const QSlider& slider) {
  QStyleOptionSlider option;
  (slider.*&SliderAccess::initStyleOption)(&option);
  return option;
}

inline QRect ThumbRectAt(const QSlider& slider, int value) {
  QStyleOptionSlider option = StyleOptionOf(slider);
  option.sliderPosition = value;
  option.sliderValue = value;
  return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                        &slider);
}

// A point on the track, away from the thumb, level with the groove.
inline QPoint TrackPointAt(const QSlider& slider, int value) {
  const QStyleOptionSlider option = StyleOptionOf(slider);
  const QRect groove =
      slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
  return {ThumbRectAt(slider, value).center().x(), groove.center().y()};
}

}  // namespace nivalor::window::controls
