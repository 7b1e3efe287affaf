// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window offers beside its controls: a context menu on its
// background and keyboard shortcuts that open the further windows.
#include <QAction>
#include <QContextMenuEvent>
#include <QDate>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QScreen>

#include "nivalor_version.h"
#include "settings/setup_store.h"
#include "texts/language.h"
#include "window/card_output.h"
#include "window/chart_window.h"
#include "window/controls/error_report.h"
#include "window/form1.h"
#include "window/manual_window.h"
#include "window/placement.h"
#include "window/problems_window.h"
#include "window/setup_window.h"
#include "window/window_keys.h"
#include "window/window_memory.h"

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
    {texts::MenuText::kProblems, QKeySequence(Qt::CTRL | Qt::Key_I), &TForm1::OpenProblems},
};

// Makes a further window at its first use with `make`, puts it where it was
// when it last closed (where the program remembers that), else where `place`
// says, and brings it to the front.
template <class Window, class Make, class Place>
void BringUp(QPointer<Window>& window, const Make& make, const Place& place) {
  if (window.isNull()) {
    window = make();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    WindowMemory* memory = WindowMemory::Of(*window);
    if (memory == nullptr || !memory->Keep(*window)) place(*window);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

void TForm1::AddMenuActions() {
  for (const MenuEntry& entry : kMenu) {
    auto* action = new QAction(QString::fromStdString(texts_.MarkedMenuItem(entry.text)), this);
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
  // F1 from any of the program's windows.
  auto* manual =
      new QAction(QString::fromStdString(texts_.MarkedMenuItem(texts::MenuText::kManual)), this);
  manual->setShortcuts(QKeySequence::HelpContents);
  manual->setShortcutContext(Qt::ApplicationShortcut);
  connect(manual, &QAction::triggered, this,
          [this] { controls::GuardUserEvent([this] { OpenManual(); }); });
  addAction(manual);
  menu_actions_.push_back(manual);
  auto* about =
      new QAction(QString::fromStdString(texts_.MarkedMenuItem(texts::MenuText::kAbout)), this);
  connect(about, &QAction::triggered, this,
          [this] { controls::GuardUserEvent([this] { ShowAbout(); }); });
  menu_actions_.push_back(about);
  // Ctrl+Q quits as "Beenden" does; the window's own button stays what it is.
  auto* quit = new QAction(this);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  quit->setShortcutContext(Qt::WindowShortcut);
  connect(quit, &QAction::triggered, this,
          [this] { controls::GuardUserEvent([this] { BeendenClick(); }); });
  addAction(quit);
  ContextMenuByKeys(*this);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("FormMenu"));
  for (QAction* action : menu_actions_) menu.addAction(action);
  menu.exec(event->globalPos());
}

void TForm1::PlaceBeside(QWidget& window) const {
  // The frame the window manager adds: before it has framed a new window, as it
  // framed this one.
  QSize frame = window.frameGeometry().size() - window.size();
  if (frame.isNull()) frame = frameGeometry().size() - size();
  const QWidget& results = *Bevel1.Widget();
  const QRect place = PlaceFurtherWindow(
      screen()->availableGeometry(), frameGeometry(),
      QRect(results.mapToGlobal(QPoint(0, 0)), results.size()), window.size() + frame,
      window.minimumSizeHint().expandedTo(window.minimumSize()) + frame);
  window.resize(place.size() - frame);
  window.move(place.topLeft());
}

void TForm1::PlaceInFrontOf(QWidget& window) const {
  QSize frame = window.frameGeometry().size() - window.size();
  if (frame.isNull()) frame = frameGeometry().size() - size();
  const QRect place =
      PlaceInFront(screen()->availableGeometry(), frameGeometry(), window.size() + frame);
  window.resize(place.size() - frame);
  window.move(place.topLeft());
}

void TForm1::AfterFirstActivation(std::function<void()> then) {
  after_first_activation_ = std::move(then);
}

SetupCheckWindow* TForm1::SetupCheck() const { return setup_check_; }
ProblemsWindow* TForm1::Problems() const { return problems_; }

void TForm1::ShowAbout() {
  QMessageBox::about(this, QString::fromStdString(texts_.MenuItem(texts::MenuText::kAbout)),
                     QString::fromStdString(texts_.AboutText(NIVALOR_VERSION)));
}

void TForm1::ShowProblems(const QString& field_reason) {
  QStringList lines;
  for (const mix::PlanProblem& problem : plan_.problems) {
    const bool warning = mix::LevelOf(problem.kind) == mix::Level::kWarning;
    lines << QString::fromStdString(texts_.SetupWindowText(warning
                                                               ? texts::SetupText::kWarningLead
                                                               : texts::SetupText::kNoticeLead) +
                                    texts_.ProblemText(problem, style_));
  }
  if (lines.isEmpty()) {
    lines << QString::fromStdString(texts_.ProblemsWindowText(texts::ProblemsText::kNone));
  }
  problems_->Show(field_reason, lines);
}

void TForm1::OpenProblems() {
  // The field that has the focus, and the reason its cue gives, if it shows one.
  QString field_reason;
  std::vector<FieldCue*> cues = {&dosierung_cue_, &gas_cue_, &ead_min_cue_, &ead_max_cue_};
  for (FieldCue& cue : input_cues_) cues.push_back(&cue);
  for (FieldCue* cue : cues) {
    if (cue->Widget() != focusWidget() || cue->Level() == CueLevel::kNormal) continue;
    field_reason = QString::fromStdString(texts_.FieldReason(
        cue->Widget()->accessibleName().toStdString(), cue->CurrentReasons().toStdString()));
  }
  BringUp(
      problems_,
      [this] {
        return new ProblemsWindow(
            QString::fromStdString(texts_.ProblemsWindowText(texts::ProblemsText::kTitle)), this);
      },
      [this](QWidget& window) { PlaceBeside(window); });
  ShowProblems(field_reason);
}
ChartWindow* TForm1::Chart() const { return chart_; }
ManualWindow* TForm1::Manual() const { return manual_; }

void TForm1::OpenManual() {
  BringUp(
      manual_,
      [this] {
        // In the language the program speaks to this user.
        return new ManualWindow(QString::fromStdString(texts_.MenuItem(texts::MenuText::kManual)),
                                texts::SpokenLanguage(), this);
      },
      [this](QWidget& window) { PlaceBeside(window); });
}

void TForm1::OpenChart() {
  // Made at its first use only: the main window alone starts and steps without it.
  BringUp(
      chart_,
      [this] {
        auto* chart = new ChartWindow(this);
        chart->ShowPlan(plan_, style_);
        return chart;
      },
      [this](QWidget& window) { PlaceBeside(window); });
}

chart::CardContent TForm1::PlanCard() const {
  return chart::PlanCard(plan_, style_, texts_, QDate::currentDate());
}

void TForm1::OpenSetupCheck() {
  BringUp(
      setup_check_,
      [this] {
        return new SetupCheckWindow(plan_,
                                    settings::SetupStore(settings::SetupStore::DefaultPath()),
                                    std::make_unique<StandardSetupDialogs>(), this);
      },
      [this](QWidget& window) { PlaceInFrontOf(window); });
}

}  // namespace nivalor::window
