// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <vector>

#include "mix/number_text.h"
#include "mix/plan.h"
#include "window/chart_view.h"

namespace nivalor::window {

// "Diagramm": the loop pO2 of the main window's plan over the depth, following
// every change of it.
class ChartWindow final : public QWidget {
 public:
  explicit ChartWindow(QWidget* parent = nullptr);

  void ShowPlan(const mix::PlanResult& plan, mix::NumberStyle style);
  ChartView* View() const { return view_; }

 private:
  ChartView* view_;
};

}  // namespace nivalor::window
