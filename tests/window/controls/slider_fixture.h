// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "window/controls/slider.h"

namespace nivalor::window::controls {

struct SliderState {
  int position;
  int min;
  int max;
  friend bool operator==(const SliderState&, const SliderState&) = default;
  friend void PrintTo(const SliderState& state, std::ostream* out) {
    *out << "{position " << state.position << ", range " << state.min << ".." << state.max << "}";
  }
};

inline SliderState StateOf(const Slider& slider) {
  return {slider.Position(), slider.Min(), slider.Max()};
}

inline SliderState StateShownBy(const QSlider& widget) {
  return {widget.value(), widget.minimum(), widget.maximum()};
}

// A slider on 0..10 whose change handler records the state it sees each time it runs.
class SliderFixture : public ::testing::Test {
 protected:
  SliderFixture() {
    slider_.SetRange(5, 0, 10);
    slider_.SetOnChange([this] { seen_.push_back(StateOf(slider_)); });
  }

  // Moves the slider without recording it, so a test sees only what it does itself.
  void StartAt(SliderState start) {
    slider_.SetRange(start.position, start.min, start.max);
    seen_.clear();
  }

  Slider slider_;
  std::vector<SliderState> seen_;
};

}  // namespace nivalor::window::controls
