// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/setup_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedLayout>
#include <QTableWidget>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "chart/chart_content.h"
#include "locale/number_style.h"
#include "settings/setup_memory.h"
#include "window/card_output.h"
#include "window/window_keys.h"

namespace nivalor::window {

namespace {

using mix::SetupRow;
using texts::SetupText;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The results a diver reads first, beside the loop chart; the others follow
// under the levels.
constexpr SetupRow kKeyFigures[] = {
    SetupRow::kLoopO2,    SetupRow::kPlannedPo2,  SetupRow::kToleranceWindow, SetupRow::kMaxDepth,
    SetupRow::kGasNeeded, SetupRow::kNoStopLimit, SetupRow::kExposure};

std::vector<SetupRow> OtherResults() {
  std::vector<SetupRow> rows;
  for (std::size_t id = static_cast<std::size_t>(SetupRow::kLoopO2); id < texts::kSetupRows; ++id) {
    const auto row = static_cast<SetupRow>(id);
    if (std::find(std::begin(kKeyFigures), std::end(kKeyFigures), row) == std::end(kKeyFigures)) {
      rows.push_back(row);
    }
  }
  return rows;
}

// The narrowest the answers can be beside the inputs: the key figures beside a
// chart of its least width.
constexpr int kLeastAnswersWidth = 700;

QScrollArea* Pane(QWidget* parent) {
  auto* scroll = new QScrollArea(parent);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return scroll;
}

// One change of the inputs, as whole inputs before and after it. Changes one
// after the other in the same field are one step, as a word typed is.
class InputsEdit final : public QUndoCommand {
 public:
  using Apply = std::function<void(const mix::SetupInputs&)>;
  InputsEdit(Apply apply, mix::SetupInputs before, mix::SetupInputs after, const QObject* source)
      : apply_(std::move(apply)),
        before_(std::move(before)),
        after_(std::move(after)),
        source_(source) {}

  int id() const override { return 1; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* edit = static_cast<const InputsEdit*>(other);
    if (source_ == nullptr || edit->source_ != source_) return false;
    after_ = edit->after_;
    return true;
  }
  void undo() override { apply_(before_); }
  // Pushed once the fields hold the change already: only a redo applies it.
  void redo() override {
    if (!pushed_) {
      pushed_ = true;
      return;
    }
    apply_(after_);
  }

 private:
  Apply apply_;
  mix::SetupInputs before_, after_;
  const QObject* source_;  // the field the change was typed in, if any
  bool pushed_ = false;
};

}  // namespace

SetupCheckWindow::SetupCheckWindow(const mix::PlanResult& plan, settings::SetupStore store,
                                   std::unique_ptr<SetupDialogs> dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), style_(locale::SystemNumberStyle()) {
  setObjectName(QStringLiteral("SetupCheck"));
  setWindowTitle(Q(texts_.SetupWindowText(SetupText::kWindowTitle)));
  form_ = new SetupInputsForm(texts_, style_, this);
  saved_ = new SavedSetupsBox(
      texts_, style_, std::move(store), std::move(dialogs), *form_,
      [this](const mix::SetupInputs& setup) { Take(setup); }, this);
  BuildPanes();
  AddUndo();
  // The plan's flow and gas where it has them, with as many decimals as it takes
  // for the check to find what the plan found.
  const mix::SetupInputs planned = mix::SetupOfPlan(plan, mix::SetupInputs{});
  Apply(settings::RecallSetupInputs(saved_->Store(), planned).value_or(planned));
  if (parent != nullptr) parent->installEventFilter(this);
  form_->OnChange([this](const NumberBox* box) { UserChanged(box); });
  levels_->OnChange([this] { UserChanged(); });
  connect(deco_planned_, &QCheckBox::toggled, this, [this] { UserChanged(); });
}

void SetupCheckWindow::BuildPanes() {
  inputs_pane_ = new QWidget;
  auto* inputs = new QVBoxLayout(inputs_pane_);
  inputs->addWidget(saved_);
  inputs->addWidget(form_);
  inputs->addStretch();
  answers_pane_ = BuildAnswers();

  splitter_ = new QSplitter(Qt::Horizontal);
  inputs_scroll_ = Pane(splitter_);
  answers_scroll_ = Pane(splitter_);
  splitter_->addWidget(inputs_scroll_);
  splitter_->addWidget(answers_scroll_);
  splitter_->setStretchFactor(1, 1);
  splitter_->setChildrenCollapsible(false);
  stacked_scroll_ = Pane(nullptr);
  auto* stacked = new QWidget;
  new QVBoxLayout(stacked);
  stacked_scroll_->setWidget(stacked);

  arrangement_ = new QStackedLayout(this);
  arrangement_->addWidget(splitter_);
  arrangement_->addWidget(stacked_scroll_);
  Arrange(true);

  // The card of the checked setup, to print or to save, as from the main window.
  actions_ = AddCardActions(*this, [this] { return Card(); });
  const QSize wanted(1360, 900);
  resize(screen() ? wanted.boundedTo(screen()->availableGeometry().size()) : wanted);
  CloseByKeys(*this);
  ContextMenuByKeys(*this);
}

QWidget* SetupCheckWindow::BuildAnswers() {
  auto* pane = new QWidget;
  auto* layout = new QVBoxLayout(pane);
  verdict_ = new SetupVerdict(
      texts_, style_, [this](SetupRow row) { GoToField(row); }, pane);
  layout->addWidget(verdict_);

  auto* figures_group = new QGroupBox(Q(texts_.SetupWindowText(SetupText::kKeyFigures)), pane);
  auto* figures_layout = new QVBoxLayout(figures_group);
  key_figures_ = new ResultRows(kKeyFigures, figures_group);
  figures_layout->addWidget(key_figures_);
  figures_layout->addStretch();
  chart_ = new ChartView(pane);
  chart_->setMinimumHeight(240);
  auto* beside = new QHBoxLayout;
  beside->addWidget(figures_group, 1);
  beside->addWidget(chart_, 1);
  layout->addLayout(beside);

  layout->addWidget(BuildLevels());
  // Every warning and notice whole, where the verdict cuts them to a line.
  auto* problems_group = new QGroupBox(Q(texts_.SetupWindowText(SetupText::kProblemsGroup)), pane);
  auto* problems_layout = new QVBoxLayout(problems_group);
  verdict_->All()->setParent(problems_group);
  problems_layout->addWidget(verdict_->All());
  layout->addWidget(problems_group);
  auto* details_group = new QGroupBox(Q(texts_.SetupWindowText(SetupText::kResultsGroup)), pane);
  auto* details_layout = new QVBoxLayout(details_group);
  const std::vector<SetupRow> others = OtherResults();
  details_ = new ResultRows(others, details_group);
  details_layout->addWidget(details_);
  layout->addWidget(details_group);
  layout->addStretch();
  return pane;
}

QWidget* SetupCheckWindow::BuildLevels() {
  auto* group = new QGroupBox(Q(texts_.SetupWindowText(SetupText::kLevelsGroup)));
  auto* layout = new QVBoxLayout(group);
  levels_ = new LevelTable(texts_, style_, group);
  layout->addWidget(levels_);
  // Whether the dive's stops are the plan: a notice then, not a warning.
  deco_planned_ = new QCheckBox(Q(texts_.SetupWindowText(SetupText::kDecoPlanned)), group);
  deco_planned_->setObjectName("deco_planned");
  layout->addWidget(deco_planned_);
  // The dive's profile under its levels: the stops on the loop and the bailout.
  profile_ = new ProfileView(group);
  profile_->setObjectName("dive_profile");
  profile_->setAccessibleName(Q(texts_.ChartWord(texts::ChartText::kLoopProfile)));
  layout->addWidget(profile_);
  return group;
}

void SetupCheckWindow::AddUndo() {
  undo_ = new QUndoStack(this);
  QAction* undo = undo_->createUndoAction(this, Q(texts_.SetupWindowText(SetupText::kUndo)));
  QAction* redo = undo_->createRedoAction(this, Q(texts_.SetupWindowText(SetupText::kRedo)));
  undo->setShortcut(QKeySequence::Undo);
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo});
  for (QAction* action : {undo, redo}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
  }
  actions_.insert(actions_.begin(), {undo, redo});
  // A field's own undo knows only its own text: Ctrl+Z in a field undoes the
  // window's last step, whichever field it was in.
  for (QAbstractSpinBox* box : findChildren<QAbstractSpinBox*>()) box->installEventFilter(this);
}

bool SetupCheckWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Close) Remember();
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Left unaccepted, the key goes to the window's shortcuts.
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
        key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)) {
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QLabel* SetupCheckWindow::ResultValue(texts::SetupRow row) const {
  return key_figures_->Holds(row) ? key_figures_->Value(row) : details_->Value(row);
}

mix::SetupInputs SetupCheckWindow::Inputs() const {
  mix::SetupInputs setup = form_->Read();
  setup.levels = levels_->Levels();
  setup.deco_planned = deco_planned_->isChecked();
  return mix::Profiled(setup);
}

void SetupCheckWindow::Take(const mix::SetupInputs& setup) {
  const mix::SetupInputs before = last_;
  Apply(setup);
  Step(before, nullptr);
}

void SetupCheckWindow::UserChanged(const NumberBox* box) {
  const mix::SetupInputs before = last_;
  last_ = Inputs();
  Step(before, box);
  Check();
}

void SetupCheckWindow::Step(const mix::SetupInputs& before, const NumberBox* box) {
  undo_->push(
      new InputsEdit([this](const mix::SetupInputs& setup) { Apply(setup); }, before, last_, box));
}

void SetupCheckWindow::Apply(const mix::SetupInputs& setup) {
  form_->Show(setup);
  levels_->SetLevels(setup.levels);
  {
    const QSignalBlocker quiet(deco_planned_);
    deco_planned_->setChecked(setup.deco_planned);
  }
  last_ = Inputs();
  Check();
}

void SetupCheckWindow::Check() {
  const mix::SetupInputs setup = Inputs();
  form_->ShowProfile(setup);
  levels_->SetFirstDepth(setup.plan.t_max);
  checked_.reset();
  try {
    if (const std::optional<mix::SetupField> field = mix::FirstRefusedField(setup)) {
      throw std::invalid_argument(texts_.RefusedSetupField(*field, setup, style_));
    }
    // The level table's levels, or the one level at the maximum depth for the
    // bottom time: one rule for both.
    const std::vector<mix::DiveLevel> levels = mix::LevelsOf(setup);
    if (const std::optional<mix::BadLevel> bad = mix::FirstBadLevel(levels)) {
      const mix::DiveLevel& named = levels[std::min(bad->index, levels.size() - 1)];
      throw std::invalid_argument(setup.levels.empty()
                                      ? texts_.BadBottomTimeText(*bad, named, style_)
                                      : texts_.BadLevelText(*bad, named, style_));
    }
    checked_.emplace(Checked{setup, mix::CheckSetup(setup)});
    ShowResults(setup, checked_->result);
    verdict_->Show(checked_->result.problems);
    // The window lists the warnings and notices itself: the chart keeps its room for the loop.
    chart_->Show(chart::WithoutNotes(chart::SetupChart(setup, checked_->result, style_, texts_)));
    profile_->Show(chart::DayProfile(checked_->setup, checked_->result, style_, texts_));
  } catch (const std::exception& error) {
    // A field outside its range, or a bottom time shorter than its descent: say so.
    verdict_->ShowNotChecked(Q(texts_.ErrorMessage(error)));
    levels_->ShowResults(nullptr);
    form_->Day()->ShowResults(setup, nullptr);
  }
}

void SetupCheckWindow::ShowResults(const mix::SetupInputs& setup, const mix::SetupResult& result) {
  const RowReasons reasons = ReasonsByRow(result, texts_, style_);
  key_figures_->Show(setup, result, reasons, texts_, style_);
  details_->Show(setup, result, reasons, texts_, style_);
  levels_->ShowResults(&result.dive);
  form_->Day()->ShowResults(setup, &result);
}

void SetupCheckWindow::GoToField(SetupRow row) {
  NumberBox* box = form_->BoxOf(row);
  // With levels, the depths and the bottom time are theirs: the levels are the field.
  QWidget* field =
      box->isEnabled() ? static_cast<QWidget*>(box) : static_cast<QWidget*>(levels_->Table());
  // Scrolled into sight in the pane that holds it, as the panes stand now.
  for (QScrollArea* pane : {inputs_scroll_, answers_scroll_, stacked_scroll_}) {
    if (pane->widget() != nullptr && pane->widget()->isAncestorOf(field)) {
      pane->ensureWidgetVisible(field);
    }
  }
  field->setFocus(Qt::OtherFocusReason);
  if (field == box) box->selectAll();
}

chart::CardContent SetupCheckWindow::Card() const {
  if (!checked_) throw std::invalid_argument(Warnings()->Text().toStdString());
  return chart::SetupCard(checked_->setup, checked_->result, style_, texts_, QDate::currentDate());
}

QScrollArea* SetupCheckWindow::AnswersScroll() const {
  return SideBySide() ? answers_scroll_ : stacked_scroll_;
}

bool SetupCheckWindow::SideBySide() const { return arrangement_->currentWidget() == splitter_; }

void SetupCheckWindow::Arrange(bool side_by_side) {
  QVBoxLayout* stacked = static_cast<QVBoxLayout*>(stacked_scroll_->widget()->layout());
  // Out of where they stand now, into where they go.
  for (QScrollArea* scroll : {inputs_scroll_, answers_scroll_}) {
    if (scroll->widget() != nullptr) scroll->takeWidget();
  }
  if (side_by_side) {
    stacked->removeWidget(answers_pane_);
    stacked->removeWidget(inputs_pane_);
    inputs_scroll_->setWidget(inputs_pane_);
    answers_scroll_->setWidget(answers_pane_);
    arrangement_->setCurrentWidget(splitter_);
  } else {
    // The answers first: what the window is for stays in sight.
    stacked->addWidget(answers_pane_);
    stacked->addWidget(inputs_pane_);
    arrangement_->setCurrentWidget(stacked_scroll_);
  }
  inputs_pane_->show();
  answers_pane_->show();
}

void SetupCheckWindow::FitPanes() {
  const int inputs =
      inputs_pane_->sizeHint().width() + inputs_scroll_->verticalScrollBar()->sizeHint().width();
  // No narrower than either pane in the one column, beside its scroll bar.
  const QMargins margins = stacked_scroll_->widget()->layout()->contentsMargins();
  const int least =
      std::max(inputs_pane_->minimumSizeHint().width(), answers_pane_->minimumSizeHint().width()) +
      margins.left() + margins.right() + stacked_scroll_->verticalScrollBar()->sizeHint().width();
  if (minimumWidth() != least) setMinimumWidth(least);
  const bool side_by_side = width() >= inputs + splitter_->handleWidth() + kLeastAnswersWidth;
  if (side_by_side != SideBySide()) Arrange(side_by_side);
  if (side_by_side) {
    // The inputs as wide as they need, the answers the rest.
    const QList<int> sizes = splitter_->sizes();
    if (!sizes.isEmpty() && sizes.front() < inputs) {
      splitter_->setSizes({inputs, std::max(0, width() - inputs - splitter_->handleWidth())});
    }
  }
}

void SetupCheckWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitPanes();
}

void SetupCheckWindow::Remember() const {
  // Where the file cannot take them, the next start begins from the plan: nothing
  // the user asked for is lost.
  (void)settings::RememberSetupInputs(saved_->Store(), last_);
}

void SetupCheckWindow::closeEvent(QCloseEvent* event) {
  Remember();
  QWidget::closeEvent(event);
}

void SetupCheckWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  for (QAction* action : actions_) menu.addAction(action);
  menu.exec(event->globalPos());
}

}  // namespace nivalor::window
