// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyle>
#include <vector>

namespace nivalor::window::controls {

// The application's style with three changes for our sliders: the thumb is drawn 20 px long;
// tick marks are laid out here, in 64-bit arithmetic and never more than one per two pixels,
// whatever 32-bit range the slider spans (Qt's own tick loop steps an int up to the maximum and
// never ends when the maximum lies near 2^31); and a press anywhere beside the thumb, over the
// control's whole height, is a press on the track. One shared instance, owned by the
// application object, so it outlives every slider.
QStyle* SliderStyle();

// The values that get a tick on a slider from `min` to `max`, `extent` pixels long: one every
// `interval` from `min` on (at least 1), thinned so that neighbours stay two pixels apart. A step
// that lands just past `max` ticks `max` itself, as Qt's styles do.
std::vector<int> TickValues(int min, int max, int interval, int extent);

}  // namespace nivalor::window::controls
