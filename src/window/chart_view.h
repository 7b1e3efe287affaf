// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "chart/chart_content.h"
#include "chart/chart_drawing.h"

namespace nivalor::window {

// Shows a chart in whatever size the widget has. What stays between two of its
// contents is drawn once and kept (chart::ChartCanvas), until the widget's size,
// palette, language or locale changes.
class ChartView final : public QWidget {
 public:
  explicit ChartView(QWidget* parent = nullptr);

  void Show(chart::ChartContent content);
  const chart::ChartContent& Content() const { return content_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  chart::ChartContent content_;
  bool shown_ = false;
  chart::ChartInk ink_;
  chart::ChartCanvas canvas_;
};

}  // namespace nivalor::window
