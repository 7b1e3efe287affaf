// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mix/mix_model.h"
#include "mix/number_text.h"
#include "mix/plan.h"
#include "mix/plan_check.h"
#include "mix/setup_check.h"
#include "texts/catalogue.h"

namespace nivalor::chart {

// How a line is drawn, so that the chart reads in black and white too.
enum class LineStyle {
  kLowestConsumption,   // solid
  kHighestConsumption,  // dashed
  kDosingGas,           // dash-dotted
};

// A loop or gas line: pO2 = fraction × ambient pressure, straight over the depth.
struct ChartLine {
  double fraction;
  LineStyle style;
  std::string label;
  // Where the line leaves the top of the plot: its pO2 at the axis's end, in
  // words; empty where it stays inside.
  std::string beyond = {};
};

// A corner of the plan, marked and labelled with its loop pO2.
struct ChartMarker {
  double depth;
  double po2;
  std::string label;
  bool warned;  // the corner lies outside the tolerated pO2
  // Its pO2 and depth in words ("1,60 bar bei 40,0 m"), for the note where its
  // label finds no room in the plot.
  std::string spelled = {};
};

// A warning or a notice, written under the plot in its colour; or, without a
// level, a line in the ink's colour (the plan's practical plan).
struct ChartNote {
  std::string text;
  std::optional<mix::Level> level;
};

// Everything the chart shows, in data units and words.
struct ChartContent {
  // Over the plot, in the warning style, where the plan has warnings.
  std::string headline;
  std::string depth_axis, po2_axis;
  std::vector<ChartLine> lines;
  double band_low = 0, band_high = 0;  // the tolerated pO2
  std::string band_label;
  double floor = 0, ceiling = 0;  // the physiological limits
  std::string floor_label, ceiling_label, hypoxic_label, hyperoxic_label;
  double planned_min = 0, planned_max = 0;  // the planned depth range
  std::string planned_label;
  std::vector<ChartMarker> corners;
  std::vector<ChartNote> notes;
  // The note under the plot for the words that found no room in it: "%1" stands
  // for their list.
  std::string unlabelled;
  // The note in place of the notes that find no room under a small plot.
  std::string notes_left_out;
  double depth_end = 0;  // the depth axis runs from 0 to here
  double po2_end = 0;    // the pO2 axis runs from 0 to here
  mix::NumberStyle style;
  // Where the loop is dived: a line's pO2 at a depth is its fraction times the pressure there.
  mix::Surroundings where;
};

// The chart of a calculated plan.
ChartContent PlanChart(const mix::PlanResult& plan, mix::NumberStyle style,
                       const texts::Catalogue& texts);

// The chart of a checked setup.
ChartContent SetupChart(const mix::SetupInputs& setup, const mix::SetupResult& result,
                        mix::NumberStyle style, const texts::Catalogue& texts);

// The chart without its headline and notes, where they are written out beside
// it (the card, the setup check's window).
ChartContent WithoutNotes(ChartContent content);

}  // namespace nivalor::chart
