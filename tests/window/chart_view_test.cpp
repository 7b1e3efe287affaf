// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/chart_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include "chart/chart_drawing.h"
#include "mix/plan.h"

namespace nivalor::window {
namespace {

chart::ChartContent PlanAt(double t_max) {
  mix::TMixModel m{0, t_max, 0.3, 2.0, 0.2, 1.6};
  mix::Recalculate(m);
  return chart::PlanChart(mix::Plan(m), mix::NumberStyle{','}, texts::Texts());
}

// What the view shows, and the chart drawn anew at its size in its palette's colours.
QImage Shown(ChartView& view) {
  return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Anew(const ChartView& view) {
  QImage image(view.size(), QImage::Format_RGB32);
  QPainter painter(&image);
  chart::DrawChart(painter, QRectF(image.rect()), view.Content(), chart::ScreenInk(view.palette()));
  return image;
}

// The view keeps the chart's background between paints; it follows every new
// content, a new palette and a new size all the same.
TEST(ChartView, ShowsTheChartOfItsContentInItsPaletteAtItsSize) {
  ChartView view;
  view.resize(760, 520);
  view.Show(PlanAt(40));
  EXPECT_TRUE(Shown(view) == Anew(view));
  view.Show(PlanAt(55));  // a longer depth axis
  EXPECT_TRUE(Shown(view) == Anew(view));
  QPalette dark = view.palette();
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::Text, Qt::white);
  view.setPalette(dark);
  const QImage in_dark = Shown(view);
  EXPECT_EQ(in_dark.pixelColor(2, 2), QColor(35, 35, 35));
  EXPECT_TRUE(in_dark == Anew(view));
  view.resize(480, 360);
  EXPECT_TRUE(Shown(view) == Anew(view));
}

}  // namespace
}  // namespace nivalor::window
