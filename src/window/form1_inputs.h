// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "mix/inputs.h"
#include "window/form1.h"

namespace nivalor::window {

// A control of the window where the layout puts it.
template <class Control>
struct Placed {
  Control TForm1::*member;
  const char* name;  // the member's name, which is also the widget's object name
  int x, y;
};

// The window's side of one input: its controls, their handlers and places, and
// the slider's designed range before the start values arrive. What the input
// is (model field, scale, start state) is in mix::kInputs, its words in the
// text module; all three are found by the same id.
struct InputControls {
  mix::InputId id;
  Placed<Label> caption;
  Placed<Label> value_label;
  Placed<Slider> slider;
  Placed<LineEditor> lower;
  Placed<LineEditor> upper;
  void (TForm1::*slider_change)();
  void (TForm1::*lower_change)();
  void (TForm1::*upper_change)();
  int designed_min, designed_max, designed_position;
};

// In the order of mix::InputId, which is also the tab order.
extern const std::array<InputControls, mix::kInputs.size()> kInputControls;

inline const InputControls& ControlsOf(mix::InputId id) {
  return kInputControls[static_cast<std::size_t>(id)];
}

}  // namespace nivalor::window
