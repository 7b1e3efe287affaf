// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/chart_window.h"

#include <QVBoxLayout>

#include "chart/chart_content.h"
#include "texts/catalogue.h"
#include "window/window_keys.h"

namespace nivalor::window {

ChartWindow::ChartWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), view_(new ChartView(this)) {
  setObjectName(QStringLiteral("Chart"));
  setWindowTitle(QString::fromStdString(texts::Texts().ChartWord(texts::ChartText::kWindowTitle)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  resize(760, 520);
  CloseByKeys(*this);
}

void ChartWindow::ShowPlan(const mix::PlanResult& plan, mix::NumberStyle style) {
  view_->Show(chart::PlanChart(plan, style, texts::Texts()));
}

}  // namespace nivalor::window
