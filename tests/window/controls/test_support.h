// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <ostream>
#include <vector>

#include "window/controls/error_report.h"

// Lets GoogleTest print QStrings readably in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace nivalor::window::controls {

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
