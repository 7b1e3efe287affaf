// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "chart/chart_content.h"

namespace nivalor::window {

// Shows a chart, drawn anew at every paint in whatever size the widget has.
class ChartView final : public QWidget {
 public:
  explicit ChartView(QWidget* parent = nullptr);

  void Show(chart::ChartContent content);
  const chart::ChartContent& Content() const { return content_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  chart::ChartContent content_;
  bool shown_ = false;
};

}  // namespace nivalor::window
