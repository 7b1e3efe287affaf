// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QRectF>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_drawing.h"
#include "mix/dive.h"
#include "mix/number_text.h"
#include "mix/setup_check.h"
#include "texts/catalogue.h"

namespace nivalor::chart {

// A point of a dive profile: the runtime [min] from leaving the surface and the depth [m].
struct ProfilePoint {
  double runtime;
  double depth;
  friend bool operator==(const ProfilePoint&, const ProfilePoint&) = default;
};

// A stop on a profile: where it begins and ends, the words beside it (its
// minutes), and the words that name it where they find no room ("Loop 9 m: 4 min").
struct ProfileStop {
  ProfilePoint from, to;
  std::string label;
  std::string spelled;
};

// The profile of a day's dives in data units and words, one after the other
// over the day's runtime, each surface interval at the surface: depth over
// runtime on the loop, the levels and stops, and each dive's bailout ascent on
// open circuit from its worst moment, with its own stops and the switch to its
// deco gas.
struct ProfileContent {
  std::vector<ProfilePoint> loop;
  std::vector<std::vector<ProfilePoint>> bailouts;  // one line for each dive
  std::vector<ProfileStop> stops, bailout_stops;
  std::vector<ProfilePoint> gas_switches;
  std::string runtime_axis, depth_axis, loop_label, bailout_label, switch_label;
  // The note for the stops whose minutes find no room beside them: "%1" stands for their list.
  std::string unlabelled;
  double runtime_end = 0, depth_end = 0;  // the axes run from 0 to here
  mix::NumberStyle style;
};

// The profile of one dive, from leaving the surface.
ProfileContent DiveProfile(const mix::DiveResult& dive, mix::NumberStyle style,
                           const texts::Catalogue& texts);
// The profile of a checked setup's day: its single dive's, or each of its dives
// in their order with the surface intervals between them.
ProfileContent DayProfile(const mix::SetupInputs& setup, const mix::SetupResult& result,
                          mix::NumberStyle style, const texts::Catalogue& texts);

// Draws the profile into `area`: depth downwards over runtime, the loop solid,
// the bailout dashed, each stop labelled with its minutes, the gas switch
// marked, a legend under the plot.
void DrawProfile(QPainter& painter, const QRectF& area, const ProfileContent& content,
                 const ChartInk& ink = PaperInk());

}  // namespace nivalor::chart
