// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "chart/chart_content.h"

namespace nivalor::chart {

// A tick of the depth axis, with its label.
struct AxisTick {
  double value;
  QString label;
};

// Where the chart puts things inside the area it is drawn in: the plot and the
// map from depth and pO2 to points in it, and the size of its letters.
class ChartGeometry {
 public:
  ChartGeometry(const ChartContent& content, const QRectF& area);

  const QRectF& Plot() const { return plot_; }
  QPointF At(double depth, double po2) const;
  double FontPixels() const { return font_; }
  // The headline over the plot; the legend under the axis titles, the notes under it,
  // each note wrapped whole into the width of `NotesWidth`.
  QRectF Headline() const { return headline_; }
  double LegendTop() const { return legend_top_; }
  // The legend's rows (its entries in two columns, or in one where they are long)
  // and the width of its first column.
  std::size_t LegendRows() const { return legend_rows_; }
  double LegendColumn() const { return legend_column_; }
  double NotesTop() const { return notes_top_; }
  const std::vector<QRectF>& Notes() const { return notes_; }
  double LineHeight() const { return line_; }
  // The depth axis's ticks: round steps, as many as their labels fit side by
  // side (at most about eight), labelled in the chart's number style.
  std::vector<AxisTick> DepthTicks() const;

 private:
  const ChartContent& content_;
  double font_;
  double line_;
  QRectF plot_;
  QRectF headline_;
  double legend_top_;
  std::size_t legend_rows_;
  double legend_column_;
  double notes_top_;
  std::vector<QRectF> notes_;
};

// The font charts and cards are written in, `pixels` high (at least 1).
QFont PageFont(int pixels, bool bold = false);

// The colours the chart draws with; tests look for them.
QColor LowestConsumptionColour();
QColor HighestConsumptionColour();
QColor DosingGasColour();
QColor BandColour();
QColor LimitColour();

// What a chart is drawn with: black on white on paper and in files; on screen,
// the palette's background and text, with every line and word made legible on it.
struct ChartInk {
  QColor paper, ink;
  QColor grid, frame;                  // the grid, the legend's box
  QColor region, hatch, region_text;   // the regions beyond a limit
  QColor lowest, highest, dosing_gas;  // the lines
  QColor limit, warning, notice;
};
ChartInk PaperInk();
ChartInk ScreenInk(const QPalette& palette);

// Draws the loop-pO2 chart into `area`: the hypoxic and hyperoxic regions
// hatched, the tolerated band shaded, the planned depth range marked, the floor
// and the ceiling, the loop at both consumptions and the dosing gas breathed
// straight (each with a line style of its own, so the chart reads in black and
// white), the four corners labelled, axes, a legend under the plot, and the
// warnings and notices in their colours under that.
void DrawChart(QPainter& painter, const QRectF& area, const ChartContent& content,
               const ChartInk& ink = PaperInk());

}  // namespace nivalor::chart
