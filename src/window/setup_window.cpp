// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/setup_window.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "chart/chart_content.h"
#include "locale/number_style.h"
#include "window/card_output.h"
#include "window/controls/error_report.h"

namespace nivalor::window {

namespace {

using controls::CueLevel;
using texts::SetupItem;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A spin box's range, decimals and step, in the units the user reads.
struct BoxDesign {
  double min, max;
  int decimals;
  double step;
};

// In the order of mix::InputId.
constexpr BoxDesign kInputBoxes[] = {
    {0, 200, 1, 1},  {0, 200, 1, 1},  {0, 10, 2, 0.1},
    {0, 10, 2, 0.1}, {0, 3, 2, 0.05}, {0, 3, 2, 0.05},
};

// In the order of mix::SetupField: gas [%], flow, cylinder, fill, reserve, time, tolerances.
constexpr BoxDesign kSetupBoxes[] = {
    {0.1, 100, 1, 0.5}, {0.1, 100, 2, 0.1}, {0.1, 50, 1, 0.5}, {1, 400, 0, 10},
    {0, 400, 0, 10},    {0, 1440, 0, 5},    {0, 10, 1, 0.5},   {0, 50, 1, 1},
};

// The result fields a problem is shown on.
std::vector<SetupItem> ItemsOf(mix::PlanProblemKind kind) {
  using Kind = mix::PlanProblemKind;
  switch (kind) {
    case Kind::kInputNotPhysical:
    case Kind::kCornerOutsideLimits:
    case Kind::kLoopPo2AboveCeiling:
      return {SetupItem::kPlannedPo2, SetupItem::kDepthWindow};
    case Kind::kLimitOutsidePhysiology:
      return {SetupItem::kDepthWindow};
    case Kind::kNoSteadyState:
    case Kind::kHypoxicAtSurface:
      return {SetupItem::kLoopO2, SetupItem::kSurfacePo2};
    case Kind::kLoopLeanerThanAir:
      return {SetupItem::kLoopO2};
    case Kind::kDosingGasAboveLimit:
      return {SetupItem::kDosingGasMod, SetupItem::kMaxDepth};
    case Kind::kEnduranceBelowBottomTime:
      return {SetupItem::kEndurance};
    case Kind::kCnsAboveLimit:
      return {SetupItem::kExposure};
    case Kind::kToleranceNarrowsWindow:
      return {SetupItem::kToleranceWindow};
    case Kind::kNoDosingFlow:
    case Kind::kGasBelowZero:
    case Kind::kGasAboveHundred:
    case Kind::kEadMinUndefined:
    case Kind::kEadMaxUndefined:
      break;  // only a calculated plan has these
  }
  return {};
}

QDoubleSpinBox* MakeBox(const BoxDesign& design, const QString& name, QWidget* parent) {
  auto* box = new QDoubleSpinBox(parent);
  box->setRange(design.min, design.max);
  box->setDecimals(design.decimals);
  box->setSingleStep(design.step);
  box->setAccessibleName(name);
  // Results follow each keystroke, not only the end of an edit.
  box->setKeyboardTracking(true);
  return box;
}

void AddRow(QGridLayout* grid, const QString& caption, QWidget* field) {
  const int row = grid->rowCount();
  auto* label = new QLabel(caption + u':', grid->parentWidget());
  label->setBuddy(field);
  grid->addWidget(label, row, 0);
  grid->addWidget(field, row, 1);
}

}  // namespace

SetupCheckWindow::SetupCheckWindow(const mix::TMixModel& plan, settings::SetupStore store,
                                   std::unique_ptr<SetupDialogs> dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      style_(locale::SystemNumberStyle()),
      store_(std::move(store)),
      dialogs_(std::move(dialogs)) {
  setObjectName(QStringLiteral("SetupCheck"));
  setWindowTitle(Q(texts_.SetupWindowText(texts::SetupText::kWindowTitle)));
  BuildLayout();

  mix::SetupInputs start;
  start.plan = plan;
  // The plan's dosing where it has one: a flow above its consumption, a gas that exists.
  if (plan.dosierung > 0 && plan.fo2_dosiergas > 0 && plan.fo2_dosiergas <= 1) {
    start.flow = plan.dosierung;
    start.fo2 = plan.fo2_dosiergas;
  }
  for (const mix::InputDescription& input : mix::kInputs) {
    InputBox(input.id)->setValue(plan.*input.field);
  }
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    SetupBox(field.id)->setValue(start.*field.member * field.given_per_held);
  }
  for (QDoubleSpinBox* box : input_boxes_) {
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { Check(); });
  }
  for (QDoubleSpinBox* box : setup_boxes_) {
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { Check(); });
  }
  // The reserve can be no more than the fill.
  QDoubleSpinBox* fill = SetupBox(mix::SetupField::kFill);
  connect(fill, &QDoubleSpinBox::valueChanged, this,
          [this](double value) { SetupBox(mix::SetupField::kReserve)->setMaximum(value); });
  SetupBox(mix::SetupField::kReserve)->setMaximum(fill->value());

  const settings::LoadedSetups loaded = store_.Load();
  setups_ = loaded.setups;
  if (loaded.problem) {
    store_message_->setText(
        Q(texts_.StoreProblemText(*loaded.problem, store_.Path().toStdString())));
  }
  ShowSaved({});
  Check();
}

void SetupCheckWindow::BuildLayout() {
  const auto group = [this](texts::SetupText title) {
    auto* box = new QGroupBox(Q(texts_.SetupWindowText(title)), this);
    return box;
  };

  QGroupBox* saved_group = group(texts::SetupText::kSavedGroup);
  auto* saved_layout = new QGridLayout(saved_group);
  saved_ = new QComboBox(saved_group);
  saved_->setPlaceholderText(Q(texts_.SetupWindowText(texts::SetupText::kNoneSaved)));
  saved_->setAccessibleName(Q(texts_.SetupWindowText(texts::SetupText::kSavedGroup)));
  save_ = new QPushButton(Q(texts_.SetupWindowText(texts::SetupText::kSave)), saved_group);
  rename_ = new QPushButton(Q(texts_.SetupWindowText(texts::SetupText::kRename)), saved_group);
  delete_ = new QPushButton(Q(texts_.SetupWindowText(texts::SetupText::kDelete)), saved_group);
  store_message_ = new QLabel(saved_group);
  store_message_->setWordWrap(true);
  store_message_->setTextFormat(Qt::PlainText);
  saved_layout->addWidget(saved_, 0, 0, 1, 3);
  saved_layout->addWidget(save_, 1, 0);
  saved_layout->addWidget(rename_, 1, 1);
  saved_layout->addWidget(delete_, 1, 2);
  saved_layout->addWidget(store_message_, 2, 0, 1, 3);
  connect(saved_, &QComboBox::activated, this, [this](int index) { PickSaved(index); });
  connect(save_, &QPushButton::clicked, this, [this] { SaveSetup(); });
  connect(rename_, &QPushButton::clicked, this, [this] { RenameSetup(); });
  connect(delete_, &QPushButton::clicked, this, [this] { DeleteSetup(); });

  QGroupBox* setup_group = group(texts::SetupText::kSetupGroup);
  auto* setup_grid = new QGridLayout(setup_group);
  QGroupBox* dive_group = group(texts::SetupText::kDiveGroup);
  auto* dive_grid = new QGridLayout(dive_group);
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    const auto index = static_cast<std::size_t>(field.id);
    const bool of_the_dive = field.id == mix::SetupField::kBottomTime;
    QGroupBox* parent = of_the_dive ? dive_group : setup_group;
    const QString name = Q(texts_.SetupFieldName(field.id));
    setup_boxes_[index] = MakeBox(kSetupBoxes[index], name, parent);
  }
  for (const mix::SetupField field :
       {mix::SetupField::kGas, mix::SetupField::kFlow, mix::SetupField::kCylinder,
        mix::SetupField::kFill, mix::SetupField::kReserve, mix::SetupField::kGasTolerance,
        mix::SetupField::kFlowTolerance}) {
    AddRow(setup_grid, Q(texts_.SetupFieldName(field)), SetupBox(field));
  }
  for (const mix::InputDescription& input : mix::kInputs) {
    const auto index = static_cast<std::size_t>(input.id);
    const QString name = Q(texts_.InputName(input.id));
    input_boxes_[index] = MakeBox(kInputBoxes[index], name, dive_group);
    AddRow(dive_grid, name, input_boxes_[index]);
  }
  AddRow(dive_grid, Q(texts_.SetupFieldName(mix::SetupField::kBottomTime)),
         SetupBox(mix::SetupField::kBottomTime));

  QGroupBox* results_group = group(texts::SetupText::kResultsGroup);
  auto* results_grid = new QGridLayout(results_group);
  for (std::size_t item = 0; item < texts::kSetupItems; ++item) {
    auto* caption = new QLabel(results_group);
    auto* value = new QLabel(results_group);
    value->setTextFormat(Qt::PlainText);
    value->setWordWrap(true);
    caption->setTextFormat(Qt::PlainText);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    const int line = results_grid->rowCount();
    results_grid->addWidget(caption, line, 0);
    results_grid->addWidget(value, line, 1);
    result_labels_.emplace_back(caption, value);
    result_cues_.emplace_back(value, QPalette::WindowText);
  }

  QGroupBox* problems_group = group(texts::SetupText::kProblemsGroup);
  auto* problems_layout = new QVBoxLayout(problems_group);
  for (QLabel** list : {&warnings_, &notices_}) {
    *list = new QLabel(problems_group);
    (*list)->setWordWrap(true);
    (*list)->setTextFormat(Qt::PlainText);
    problems_layout->addWidget(*list);
    problem_cues_.emplace_back(*list, QPalette::WindowText);
  }
  warnings_->setAccessibleName(Q(texts_.SetupWindowText(texts::SetupText::kWarningLead)));
  notices_->setAccessibleName(Q(texts_.SetupWindowText(texts::SetupText::kNoticeLead)));

  chart_ = new ChartView(this);
  chart_->setMinimumHeight(300);

  // The card of the checked setup, to print or to save, as from the main window.
  card_actions_ = AddCardActions(*this, [this] { return Card(); });

  auto* left = new QVBoxLayout;
  left->addWidget(saved_group);
  left->addWidget(setup_group);
  left->addWidget(dive_group);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(results_group);
  right->addWidget(problems_group);
  right->addWidget(chart_, 1);
  auto* columns = new QHBoxLayout(this);
  columns->addLayout(left);
  columns->addLayout(right, 1);
  results_grid->setColumnStretch(1, 1);
  resize(1000, 900);
}

QDoubleSpinBox* SetupCheckWindow::InputBox(mix::InputId input) const {
  return input_boxes_[static_cast<std::size_t>(input)];
}

QDoubleSpinBox* SetupCheckWindow::SetupBox(mix::SetupField field) const {
  return setup_boxes_[static_cast<std::size_t>(field)];
}

QLabel* SetupCheckWindow::ResultValue(texts::SetupItem item) const {
  return result_labels_[static_cast<std::size_t>(item)].second;
}

mix::SetupInputs SetupCheckWindow::Inputs() const {
  mix::SetupInputs setup;
  for (const mix::InputDescription& input : mix::kInputs) {
    setup.plan.*input.field = InputBox(input.id)->value();
  }
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    setup.*field.member = SetupBox(field.id)->value() / field.given_per_held;
  }
  return setup;
}

void SetupCheckWindow::Check() {
  const mix::SetupInputs setup = Inputs();
  try {
    if (const std::optional<mix::SetupField> field = mix::FirstImpossibleField(setup)) {
      throw std::invalid_argument(texts_.ImpossibleSetupField(*field));
    }
    const mix::SetupResult result = mix::CheckSetup(setup);
    ShowResults(setup, result);
    ShowProblems(result.problems);
    chart_->Show(chart::SetupChart(setup, result, style_, texts_));
  } catch (const std::exception& error) {
    // The spin boxes' ranges keep every number possible; should one not be, say so.
    warnings_->setText(Q(texts_.ErrorMessage(error)));
    notices_->clear();
    problem_cues_[0].Show(CueLevel::kWarning, QString());
  }
}

void SetupCheckWindow::ShowResults(const mix::SetupInputs& setup, const mix::SetupResult& result) {
  const std::vector<texts::SetupRow> rows = texts_.SetupRows(setup, result, style_);
  std::vector<QStringList> warnings(rows.size()), notices(rows.size());
  for (const mix::PlanProblem& problem : result.problems) {
    const QString text = Q(texts_.ProblemText(problem, style_));
    for (const SetupItem item : ItemsOf(problem.kind)) {
      auto& reasons = mix::LevelOf(problem.kind) == mix::Level::kWarning ? warnings : notices;
      reasons[static_cast<std::size_t>(item)] << text;
    }
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    result_labels_[i].first->setText(Q(rows[i].caption) + u':');
    result_labels_[i].second->setText(Q(rows[i].value));
    result_labels_[i].second->setAccessibleName(Q(rows[i].caption));
    result_cues_[i].Show(controls::LevelOfReasons(!warnings[i].empty(), !notices[i].empty()),
                         (warnings[i] + notices[i]).join(u'\n'));
  }
}

void SetupCheckWindow::ShowProblems(const std::vector<mix::PlanProblem>& problems) {
  QStringList warnings, notices;
  for (const mix::PlanProblem& problem : problems) {
    const bool warning = mix::LevelOf(problem.kind) == mix::Level::kWarning;
    (warning ? warnings : notices)
        << Q(texts_.SetupWindowText(warning ? texts::SetupText::kWarningLead
                                            : texts::SetupText::kNoticeLead) +
             texts_.ProblemText(problem, style_));
  }
  if (problems.empty()) notices << Q(texts_.SetupWindowText(texts::SetupText::kNoProblems));
  warnings_->setText(warnings.join(u'\n'));
  notices_->setText(notices.join(u'\n'));
  warnings_->setVisible(!warnings.empty());
  problem_cues_[0].Show(CueLevel::kWarning, QString());
  problem_cues_[1].Show(problems.empty() ? CueLevel::kNormal : CueLevel::kNotice, QString());
}

chart::CardContent SetupCheckWindow::Card() const {
  const mix::SetupInputs setup = Inputs();
  return chart::SetupCard(setup, mix::CheckSetup(setup), style_, texts_, QDate::currentDate());
}

void SetupCheckWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  for (QAction* action : card_actions_) menu.addAction(action);
  menu.exec(event->globalPos());
}

// Saved setups.

void SetupCheckWindow::ShowSaved(const QString& selected) {
  saved_->clear();
  for (const settings::SavedSetup& setup : setups_) saved_->addItem(Q(setup.name));
  saved_->setCurrentIndex(saved_->findText(selected));
  rename_->setEnabled(!setups_.empty());
  delete_->setEnabled(!setups_.empty());
}

void SetupCheckWindow::PickSaved(int index) {
  if (index < 0 || index >= static_cast<int>(setups_.size())) return;
  for (const auto& [field, member] : settings::kSavedFields) {
    const mix::SetupFieldDescription& description = mix::Describe(field);
    SetupBox(field)->setValue(setups_[index].*member * description.given_per_held);
  }
}

void SetupCheckWindow::SaveSetup() {
  const std::optional<QString> name = dialogs_->AskName(
      this, windowTitle(), Q(texts_.SetupWindowText(texts::SetupText::kNamePrompt)),
      saved_->currentText());
  if (!name || name->trimmed().isEmpty()) return;
  const mix::SetupInputs setup = Inputs();
  settings::SavedSetup saved{name->trimmed().toStdString(), 0, 0, 0, 0, 0};
  for (const auto& [field, member] : settings::kSavedFields) {
    saved.*member = setup.*mix::Describe(field).member;
  }
  std::vector<settings::SavedSetup> setups = setups_;
  const auto same_name = [&saved](const auto& other) { return other.name == saved.name; };
  if (auto it = std::find_if(setups.begin(), setups.end(), same_name); it != setups.end()) {
    *it = saved;  // the same name again replaces what it held
  } else {
    setups.push_back(saved);
  }
  Store(std::move(setups), Q(saved.name));
}

void SetupCheckWindow::RenameSetup() {
  const int index = saved_->currentIndex();
  if (index < 0) return;
  const std::optional<QString> name = dialogs_->AskName(
      this, windowTitle(), Q(texts_.SetupWindowText(texts::SetupText::kNewNamePrompt)),
      saved_->currentText());
  if (!name || name->trimmed().isEmpty() || *name == saved_->currentText()) return;
  if (settings::FindSetup(setups_, name->trimmed().toStdString()) != nullptr) {
    store_message_->setText(Q(texts_.SetupWindowText(texts::SetupText::kNameTaken)));
    return;
  }
  std::vector<settings::SavedSetup> setups = setups_;
  setups[index].name = name->trimmed().toStdString();
  Store(std::move(setups), name->trimmed());
}

void SetupCheckWindow::DeleteSetup() {
  const int index = saved_->currentIndex();
  if (index < 0) return;
  if (!dialogs_->Confirm(this, windowTitle(), Q(texts_.DeletePrompt(setups_[index].name)))) {
    return;
  }
  std::vector<settings::SavedSetup> setups = setups_;
  setups.erase(setups.begin() + index);
  Store(std::move(setups), {});
}

void SetupCheckWindow::Store(std::vector<settings::SavedSetup> setups, const QString& selected) {
  if (const std::optional<settings::StoreProblem> problem = store_.Save(setups)) {
    store_message_->setText(Q(texts_.StoreProblemText(*problem, store_.Path().toStdString())));
    return;
  }
  setups_ = std::move(setups);
  store_message_->clear();
  ShowSaved(selected);
}

}  // namespace nivalor::window
