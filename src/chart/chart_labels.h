// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "chart/chart_content.h"
#include "chart/chart_drawing.h"

namespace nivalor::chart {

// A word of the chart where it collides with nothing: a corner's value, where a
// line leaves the plot, a region's name, an axis's title.
struct ChartLabel {
  QString text;
  QRectF box;  // the text is written centred in it
  QColor ChartInk::*colour;
  bool bold;
  bool upright;  // written from the bottom up, as the pO2 axis's title
  bool backed;   // on a patch of the paper, over the lines
};

// The chart laid out in an area: its geometry and its words placed. Words that
// find no room are left out and named in a note under the plot instead, which
// takes room from the plot in turn: laid out again until no further word drops.
class ChartLayout {
 public:
  // Its texts measured as `layouts` lays them out, where given.
  ChartLayout(const ChartContent& content, const QRectF& area, TextLayouts* layouts = nullptr);

  const ChartGeometry& Geometry() const { return *geometry_; }
  // In the plot: the corners', the lines' and the regions' words.
  const std::vector<ChartLabel>& PlotLabels() const { return plot_labels_; }
  // Beside it: the axes' titles.
  const std::vector<ChartLabel>& AxisLabels() const { return axis_labels_; }

 private:
  std::optional<ChartGeometry> geometry_;
  std::vector<ChartLabel> plot_labels_;
  std::vector<ChartLabel> axis_labels_;
};

}  // namespace nivalor::chart
