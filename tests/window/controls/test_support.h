// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <ostream>
#include <utility>
#include <vector>

#include "window/controls/error_report.h"

// Lets GoogleTest print QStrings readably in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
  *out << '(' << point.x() << ", " << point.y() << ')';
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << '(' << rect.x() << ", " << rect.y() << ' ' << rect.width() << " x " << rect.height()
       << ')';
}

namespace nivalor::window::controls {

// Once the event loop that the next call starts is running (a modal box's, a
// dialog's or a menu's own), runs `act` on the shown top-level widget of type
// `Shown` and closes it, so that the call returns. Tied to `scope`: it never
// runs after the test's objects are gone. Where none is shown, nothing runs:
// the test's expectations on what `act` records then fail.
template <class Shown, class Act>
void WhenShown(const QObject& scope, Act act) {
  QTimer::singleShot(0, &scope, [act = std::move(act)] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* shown = qobject_cast<Shown*>(window);
      if (shown == nullptr || !shown->isVisible()) continue;
      act(*shown);
      shown->close();
      return;
    }
  });
}

// Collects error reports, exactly as the user would read them, instead of showing boxes.
class CapturedReports {
 public:
  const std::vector<QString>& Texts() const { return texts_; }
  void Clear() { texts_.clear(); }

 private:
  std::vector<QString> texts_;
  ScopedErrorSink sink_{[this](const QString& text) { texts_.push_back(text); }};
};

// A window in the window colour (green) with a red patch across it. A control placed on it
// shows green where it paints its own background and red where it lets the patch show.
class RedPatchOnGreenWindow {
 public:
  RedPatchOnGreenWindow() {
    QPalette green;
    green.setColor(QPalette::Window, Qt::green);
    window_.setPalette(green);
    window_.resize(100, 100);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    patch_.setPalette(red);
    patch_.setAutoFillBackground(true);
    patch_.setGeometry(window_.rect());
  }

  // Parent for the control under test; created after the patch, it lies above it.
  QWidget* Window() { return &window_; }

  QColor RenderedAt(QPoint point) { return window_.grab().toImage().pixelColor(point); }

 private:
  QWidget window_;
  QWidget patch_{&window_};
};

}  // namespace nivalor::window::controls
