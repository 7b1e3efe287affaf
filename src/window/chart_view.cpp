// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/chart_view.h"

#include <QPainter>

#include "chart/chart_drawing.h"

namespace nivalor::window {

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(360, 240);
  // Each paint covers the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartView::Show(chart::ChartContent content) {
  content_ = std::move(content);
  shown_ = true;
  update();
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // In the palette's colours, as the window around it; paper stays black on white.
  if (!shown_) {
    painter.fillRect(rect(), palette().color(QPalette::Base));
    return;
  }
  chart::DrawChart(painter, rect(), content_, chart::ScreenInk(palette()));
}

}  // namespace nivalor::window
