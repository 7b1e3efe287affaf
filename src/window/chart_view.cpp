// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/chart_view.h"

#include <QEvent>
#include <QPainter>

namespace nivalor::window {

ChartView::ChartView(QWidget* parent) : QWidget(parent), ink_(chart::ScreenInk(palette())) {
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
  canvas_.Draw(painter, rect(), content_, ink_, devicePixelRatioF());
}

void ChartView::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::LanguageChange:
    case QEvent::LocaleChange:
    case QEvent::FontChange:
      ink_ = chart::ScreenInk(palette());
      canvas_.Forget();
      update();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

}  // namespace nivalor::window
