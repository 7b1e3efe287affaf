// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window offers beside its controls: a context menu on its
// background and keyboard shortcuts that open the further windows.
#include <QAction>
#include <QContextMenuEvent>
#include <QDate>
#include <QKeySequence>
#include <QMenu>
#include <QRect>
#include <QScreen>
#include <algorithm>

#include "settings/setup_store.h"
#include "window/card_output.h"
#include "window/chart_window.h"
#include "window/controls/error_report.h"
#include "window/form1.h"
#include "window/setup_window.h"

namespace nivalor::window {

namespace {

struct MenuEntry {
  texts::MenuText text;
  QKeySequence shortcut;
  void (TForm1::*open)();
};

const MenuEntry kMenu[] = {
    {texts::MenuText::kSetupCheck, QKeySequence(Qt::CTRL | Qt::Key_K), &TForm1::OpenSetupCheck},
    {texts::MenuText::kChart, QKeySequence(Qt::CTRL | Qt::Key_D), &TForm1::OpenChart},
};

}  // namespace

void TForm1::AddMenuActions() {
  for (const MenuEntry& entry : kMenu) {
    auto* action = new QAction(QString::fromStdString(texts_.MenuItem(entry.text)), this);
    action->setShortcut(entry.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, open = entry.open] {
      controls::GuardUserEvent([this, open] { (this->*open)(); });
    });
    addAction(action);
    menu_actions_.push_back(action);
  }
  for (QAction* action : AddCardActions(*this, [this] { return PlanCard(); })) {
    menu_actions_.push_back(action);
  }
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("FormMenu"));
  for (QAction* action : menu_actions_) menu.addAction(action);
  menu.exec(event->globalPos());
}

void TForm1::PlaceBeside(QWidget& window) const {
  // To the right of this window, as far as the screen allows.
  const QRect screen = this->screen()->availableGeometry();
  QPoint place = frameGeometry().topRight() + QPoint(8, 0);
  const QSize size = window.frameGeometry().size();
  place.setX(std::max(screen.left(), std::min(place.x(), screen.right() - size.width())));
  place.setY(std::max(screen.top(), std::min(place.y(), screen.bottom() - size.height())));
  window.move(place);
}

void TForm1::AfterFirstActivation(std::function<void()> then) {
  after_first_activation_ = std::move(then);
}

SetupCheckWindow* TForm1::SetupCheck() const { return setup_check_; }
ChartWindow* TForm1::Chart() const { return chart_; }

void TForm1::OpenChart() {
  // Made at its first use only: the main window alone starts and steps without it.
  if (chart_.isNull()) {
    chart_ = new ChartWindow(this);
    chart_->setAttribute(Qt::WA_DeleteOnClose);
    chart_->ShowPlan(plan_, style_);
    chart_->show();
    PlaceBeside(*chart_);
  }
  chart_->show();
  chart_->raise();
  chart_->activateWindow();
}

chart::CardContent TForm1::PlanCard() const {
  return chart::PlanCard(plan_, style_, texts_, QDate::currentDate());
}

void TForm1::OpenSetupCheck() {
  if (setup_check_.isNull()) {
    setup_check_ =
        new SetupCheckWindow(plan_, settings::SetupStore(settings::SetupStore::DefaultPath()),
                             std::make_unique<StandardSetupDialogs>(), this);
    setup_check_->setAttribute(Qt::WA_DeleteOnClose);
    setup_check_->show();
    PlaceBeside(*setup_check_);
  }
  setup_check_->show();
  setup_check_->raise();
  setup_check_->activateWindow();
}

}  // namespace nivalor::window
