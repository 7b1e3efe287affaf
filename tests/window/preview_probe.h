// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

#include "test_support.h"

namespace nivalor::window {

// What the card's print preview shows once it is on the screen.
struct ShownPreview {
  bool shown = false;
  QRect frame;   // the window with its frame
  QRect screen;  // the screen's available area
  QPrintPreviewWidget::ZoomMode zoom_mode = QPrintPreviewWidget::FitInView;
  double zoom = 0;
  double page_width = 0;  // the page with its margin, as the view shows it
  int view_width = 0;
  bool at_top = false;  // the first page's top in sight
};

// Opens the print preview by `preview`, an action of `window`, and records what it shows.
inline ShownPreview PreviewShownBy(QWidget& window, QAction& preview) {
  ShownPreview seen;
  controls::WhenShown<QPrintPreviewDialog>(window, [&seen](QPrintPreviewDialog& dialog) {
    QApplication::processEvents();
    const auto* widget = dialog.findChild<QPrintPreviewWidget*>();
    const auto* view = widget ? widget->findChild<QGraphicsView*>() : nullptr;
    if (view == nullptr) return;
    seen = {true,
            dialog.frameGeometry(),
            dialog.screen()->availableGeometry(),
            widget->zoomMode(),
            widget->zoomFactor(),
            view->transform().mapRect(view->sceneRect()).width(),
            view->viewport()->width(),
            view->verticalScrollBar()->value() == view->verticalScrollBar()->minimum()};
  });
  preview.trigger();
  return seen;
}

}  // namespace nivalor::window
