// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/setup_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <span>
#include <stdexcept>

#include "chart/chart_content.h"
#include "locale/number_style.h"
#include "mix/keyed_table.h"
#include "mix/oxygen_exposure.h"
#include "window/card_output.h"
#include "window/controls/error_report.h"
#include "window/window_keys.h"

namespace nivalor::window {

namespace {

using controls::CueLevel;
using texts::SetupRow;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Each input's box, in the order of mix::InputId.
struct InputBoxDesign {
  mix::InputId id;
  BoxDesign design;
};
constexpr InputBoxDesign kInputBoxes[] = {
    {mix::InputId::kTMin, {0, 200, 1, 2, 1}},    {mix::InputId::kTMax, {0, 200, 1, 2, 1}},
    {mix::InputId::kVo2Min, {0, 10, 2, 3, 0.1}}, {mix::InputId::kVo2Max, {0, 10, 2, 3, 0.1}},
    {mix::InputId::kPo2Min, {0, 3, 2, 3, 0.05}}, {mix::InputId::kPo2Max, {0, 3, 2, 3, 0.05}},
};

// Each setup field's box, in the order of mix::SetupField: wide enough for any
// setup a diver can have, so that a saved one is taken as it is. A field with a
// range (mix::kSetupFields) takes its bounds from there: kFromRange here.
struct SetupBoxDesign {
  mix::SetupField id;
  BoxDesign design;
};
constexpr double kFromRange = 0;
constexpr SetupBoxDesign kSetupBoxes[] = {
    {mix::SetupField::kGas, {0.1, 100, 1, mix::kMostPlanDecimals, 0.5}},
    {mix::SetupField::kFlow, {0.01, 1000, 2, mix::kMostPlanDecimals, 0.1}},
    {mix::SetupField::kCylinder, {kFromRange, kFromRange, 1, 3, 0.5}},
    {mix::SetupField::kFill, {kFromRange, kFromRange, 0, 2, 10}},
    {mix::SetupField::kReserve, {kFromRange, kFromRange, 0, 2, 10}},
    {mix::SetupField::kBottomTime, {0, 100000, 0, 1, 5}},
    {mix::SetupField::kGasTolerance, {kFromRange, kFromRange, 1, 2, 0.5}},
    {mix::SetupField::kFlowTolerance, {kFromRange, kFromRange, 1, 2, 1}},
    {mix::SetupField::kIntermediatePressure, {kFromRange, kFromRange, 1, 2, 0.5}},
    {mix::SetupField::kGfLow, {1, 100, 0, 1, 5}},
    {mix::SetupField::kGfHigh, {1, 100, 0, 1, 5}},
    {mix::SetupField::kLoopVolume, {kFromRange, kFromRange, 1, 2, 0.5}},
    {mix::SetupField::kFlushes, {0, mix::kMostFlushes, 0, 0, 1}},
    {mix::SetupField::kBailoutRmv, {kFromRange, kFromRange, 0, 1, 1}},
    {mix::SetupField::kLastStop, {mix::kLastStopMetres, mix::kDeepLastStopMetres, 0, 0, 3}},
    {mix::SetupField::kBailoutGas, {0, 100, 1, 2, 1}},
    {mix::SetupField::kBailoutCylinder, {kFromRange, kFromRange, 1, 3, 0.5}},
    {mix::SetupField::kBailoutFill, {kFromRange, kFromRange, 0, 2, 10}},
    {mix::SetupField::kDecoGas, {0, 100, 1, 2, 1}},
    {mix::SetupField::kDecoCylinder, {kFromRange, kFromRange, 1, 3, 0.5}},
    {mix::SetupField::kDecoFill, {kFromRange, kFromRange, 0, 2, 10}},
    {mix::SetupField::kDecoSwitch, {0, 100, 0, 1, 3}},
};

// A field's box: bounded by the field's range where it has one, from 0 where 0
// stands on its own for "not known" or "none" (the check refuses what lies
// between).
BoxDesign DesignOf(mix::SetupField field) {
  BoxDesign design = kSetupBoxes[static_cast<std::size_t>(field)].design;
  if (const std::optional<mix::PlausibleRange>& range = mix::Describe(field).range) {
    design.min = range->zero_allowed ? 0 : range->low;
    design.max = range->high;
  }
  return design;
}

static_assert(mix::KeyedInIdOrder(kInputBoxes, mix::kInputs.size()),
              "a box for each input, in id order");
static_assert(mix::KeyedInIdOrder(kSetupBoxes, mix::kSetupFields.size()),
              "a box for each field, in id order");

// The fields of the equipment, and those of the dive after its six inputs; each
// setup field is in one of them.
constexpr mix::SetupField kEquipmentFields[] = {
    mix::SetupField::kGas,           mix::SetupField::kFlow,
    mix::SetupField::kCylinder,      mix::SetupField::kFill,
    mix::SetupField::kReserve,       mix::SetupField::kGasTolerance,
    mix::SetupField::kFlowTolerance, mix::SetupField::kIntermediatePressure,
    mix::SetupField::kLoopVolume};
constexpr mix::SetupField kDiveFields[] = {
    mix::SetupField::kBottomTime, mix::SetupField::kGfLow,           mix::SetupField::kGfHigh,
    mix::SetupField::kLastStop,   mix::SetupField::kFlushes,         mix::SetupField::kBailoutRmv,
    mix::SetupField::kBailoutGas, mix::SetupField::kBailoutCylinder, mix::SetupField::kBailoutFill,
    mix::SetupField::kDecoGas,    mix::SetupField::kDecoCylinder,    mix::SetupField::kDecoFill,
    mix::SetupField::kDecoSwitch};
static_assert(std::size(kEquipmentFields) + std::size(kDiveFields) == mix::kSetupFields.size(),
              "every setup field has its place");

// The waters the list offers, in the order of mix::Water.
struct WaterChoice {
  mix::Water id;
  texts::SetupText text;
};
constexpr WaterChoice kWaters[] = {{mix::Water::kNominal, texts::SetupText::kWaterNominal},
                                   {mix::Water::kSalt, texts::SetupText::kWaterSalt},
                                   {mix::Water::kFresh, texts::SetupText::kWaterFresh}};
static_assert(mix::KeyedInIdOrder(kWaters, static_cast<std::size_t>(mix::Water::kFresh) + 1),
              "a choice for each water, in id order");

void AddRow(QGridLayout* grid, const QString& caption, QWidget* field) {
  const int row = grid->rowCount();
  auto* label = new QLabel(caption + u':', grid->parentWidget());
  label->setBuddy(field);
  grid->addWidget(label, row, 0);
  grid->addWidget(field, row, 1);
}

}  // namespace

SetupCheckWindow::SetupCheckWindow(const mix::PlanResult& plan, settings::SetupStore store,
                                   std::unique_ptr<SetupDialogs> dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      style_(locale::SystemNumberStyle()),
      store_(std::move(store)),
      dialogs_(std::move(dialogs)) {
  setObjectName(QStringLiteral("SetupCheck"));
  setWindowTitle(Q(texts_.SetupWindowText(texts::SetupText::kWindowTitle)));
  BuildLayout();

  // The plan's flow and gas where it has them, with as many decimals as it takes
  // for the check to find what the plan found.
  const mix::SetupInputs start = mix::SetupOfPlan(plan, mix::SetupInputs{});
  for (const mix::InputDescription& input : mix::kInputs) {
    InputBox(input.id)->setValue(start.plan.*input.field);
  }
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    SetupBox(field.id)->setValue(mix::GivenOf(field, start.*field.member));
  }
  for (NumberBox* box : input_boxes_) {
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { Check(); });
  }
  for (NumberBox* box : setup_boxes_) {
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { Check(); });
  }
  // The reserve can be no more than the fill, GF low no more than GF high.
  for (const auto& [upper, lower] :
       {std::pair{mix::SetupField::kFill, mix::SetupField::kReserve},
        std::pair{mix::SetupField::kGfHigh, mix::SetupField::kGfLow}}) {
    connect(SetupBox(upper), &QDoubleSpinBox::valueChanged, this,
            [this, lower = lower](double value) { SetupBox(lower)->setMaximum(value); });
    SetupBox(lower)->setMaximum(SetupBox(upper)->value());
  }
  levels_->OnChange([this] { Check(); });
  day_->OnChange([this] { Check(); });
  for (NumberBox* box : {days_, altitude_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { Check(); });
  }
  connect(water_, &QComboBox::currentIndexChanged, this, [this] { Check(); });

  ShowSaved(store_.Load(), {});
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
  // A long name is cut in the list, not the window widened for it.
  saved_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  saved_->setMinimumContentsLength(24);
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
  for (const auto& [fields, group_box] :
       {std::pair{std::span<const mix::SetupField>(kEquipmentFields), setup_group},
        std::pair{std::span<const mix::SetupField>(kDiveFields), dive_group}}) {
    for (const mix::SetupField field : fields) {
      setup_boxes_[static_cast<std::size_t>(field)] =
          new NumberBox(DesignOf(field), Q(texts_.SetupFieldName(field)), group_box);
    }
  }
  for (const mix::SetupField field : kEquipmentFields) {
    AddRow(setup_grid, Q(texts_.SetupFieldName(field)), SetupBox(field));
  }
  // A box at 0 where 0 stands for "none" says what it stands for (no intermediate
  // pressure: the nozzle is not checked).
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    if (const std::string none = texts_.NoneText(field.id); !none.empty()) {
      SetupBox(field.id)->setSpecialValueText(Q(none));
    }
  }
  auto* note =
      new QLabel(Q(texts_.SetupWindowText(texts::SetupText::kPlanValuesNote)), setup_group);
  note->setObjectName("plan_values_note");
  note->setWordWrap(true);
  note->setTextFormat(Qt::PlainText);
  setup_grid->addWidget(note, setup_grid->rowCount(), 0, 1, 2);
  for (const mix::InputDescription& input : mix::kInputs) {
    const auto index = static_cast<std::size_t>(input.id);
    const QString name = Q(texts_.InputName(input.id));
    input_boxes_[index] = new NumberBox(kInputBoxes[index].design, name, dive_group);
    AddRow(dive_grid, name, input_boxes_[index]);
  }
  for (const mix::SetupField field : kDiveFields) {
    AddRow(dive_grid, Q(texts_.SetupFieldName(field)), SetupBox(field));
  }
  QGroupBox* levels_group = group(texts::SetupText::kLevelsGroup);
  auto* levels_layout = new QVBoxLayout(levels_group);
  levels_ = new LevelTable(texts_, style_, levels_group);
  levels_layout->addWidget(levels_);
  // Whether the dive's stops are the plan: a notice then, not a warning.
  deco_planned_ =
      new QCheckBox(Q(texts_.SetupWindowText(texts::SetupText::kDecoPlanned)), levels_group);
  deco_planned_->setObjectName("deco_planned");
  connect(deco_planned_, &QCheckBox::toggled, this, [this] { Check(); });
  levels_layout->addWidget(deco_planned_);
  // The dive's profile under its levels: the stops on the loop and the bailout.
  profile_ = new ProfileView(levels_group);
  profile_->setObjectName("dive_profile");
  profile_->setAccessibleName(Q(texts_.ChartWord(texts::ChartText::kLoopProfile)));
  levels_layout->addWidget(profile_);

  QGroupBox* results_group = group(texts::SetupText::kResultsGroup);
  auto* results_grid = new QGridLayout(results_group);
  // The results and the corners, a line each: every row that is no input.
  for (std::size_t id = static_cast<std::size_t>(SetupRow::kLoopO2); id < texts::kSetupRows; ++id) {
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
    result_lines_.emplace(static_cast<SetupRow>(id), ResultLine{caption, value});
    result_cues_.emplace_back(value, QPalette::WindowText);
    result_lines_.at(static_cast<SetupRow>(id)).cue = &result_cues_.back();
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

  left_ = new QVBoxLayout;
  left_->addWidget(saved_group);
  left_->addWidget(setup_group);
  left_->addWidget(dive_group);
  left_->addWidget(BuildDayGroup());
  left_->addStretch();
  // The levels in the wide column, where their results fit beside them.
  right_ = new QVBoxLayout;
  right_->addWidget(results_group);
  right_->addWidget(problems_group);
  right_->addWidget(levels_group);
  right_->addWidget(chart_, 1);
  // The check has more lines than a small screen is high: it scrolls, and no
  // line is squeezed onto its neighbour.
  auto* content = new QWidget;
  columns_ = new QBoxLayout(QBoxLayout::LeftToRight, content);
  columns_->addLayout(left_);
  columns_->addLayout(right_, 1);
  results_grid->setColumnStretch(1, 1);
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(content);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll_);
  const QSize wanted(1000, 900);
  resize(screen() ? wanted.boundedTo(screen()->availableGeometry().size() * 0.9) : wanted);
  CloseByKeys(*this);
  ContextMenuByKeys(*this);
}

QWidget* SetupCheckWindow::BuildDayGroup() {
  using texts::SetupText;
  auto* day_group = new QGroupBox(Q(texts_.SetupWindowText(SetupText::kDayGroup)), this);
  auto* day_layout = new QVBoxLayout(day_group);
  day_ = new DayTable(texts_, style_, day_group);
  day_layout->addWidget(day_);
  auto* grid = new QGridLayout;
  day_layout->addLayout(grid);
  days_ = new NumberBox({1, mix::kMostRepexDays, 0, 0, 1},
                        Q(texts_.SetupWindowText(SetupText::kDaysInARow)), day_group);
  days_->setValue(1);
  AddRow(grid, Q(texts_.SetupWindowText(SetupText::kDaysInARow)), days_);
  // Its lowest value, one below the lowest site, stands for none: 1 bar, as the main window.
  altitude_ = new NumberBox({mix::kLowestAltitude - 1, mix::kHighestAltitude, 0, 0, 100},
                            Q(texts_.SetupWindowText(SetupText::kAltitude)), day_group);
  altitude_->setSpecialValueText(Q(texts_.SetupWindowText(SetupText::kAltitudeNone)));
  altitude_->setValue(altitude_->minimum());
  AddRow(grid, Q(texts_.SetupWindowText(SetupText::kAltitude)), altitude_);
  water_ = new QComboBox(day_group);
  for (const WaterChoice& water : kWaters) water_->addItem(Q(texts_.SetupWindowText(water.text)));
  water_->setAccessibleName(Q(texts_.SetupWindowText(SetupText::kWater)));
  AddRow(grid, Q(texts_.SetupWindowText(SetupText::kWater)), water_);
  return day_group;
}

NumberBox* SetupCheckWindow::InputBox(mix::InputId input) const {
  return input_boxes_[static_cast<std::size_t>(input)];
}

NumberBox* SetupCheckWindow::SetupBox(mix::SetupField field) const {
  return setup_boxes_[static_cast<std::size_t>(field)];
}

QLabel* SetupCheckWindow::ResultValue(texts::SetupRow row) const {
  return result_lines_.at(row).value;
}

mix::SetupInputs SetupCheckWindow::Inputs() const {
  mix::SetupInputs setup;
  for (const mix::InputDescription& input : mix::kInputs) {
    setup.plan.*input.field = InputBox(input.id)->value();
  }
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    setup.*field.member = mix::HeldFrom(field, SetupBox(field.id)->Given());
  }
  setup.levels = levels_->Levels();
  setup.deco_planned = deco_planned_->isChecked();
  setup.earlier_dives = day_->Dives();
  setup.days = static_cast<int>(days_->value());
  if (altitude_->value() != altitude_->minimum()) {
    setup.where.altitude = altitude_->value();
    setup.where.surface_bar = mix::SurfaceBarAt(altitude_->value());
  }
  setup.where.water = kWaters[static_cast<std::size_t>(std::max(0, water_->currentIndex()))].id;
  return mix::Profiled(setup);
}

void SetupCheckWindow::ShowProfile(const mix::SetupInputs& setup) {
  const bool typed = setup.levels.empty();
  const auto show = [typed](NumberBox* box, double value) {
    if (!typed) {
      const QSignalBlocker quiet(box);
      box->setValue(value);
    }
    box->setEnabled(typed);
  };
  show(InputBox(mix::InputId::kTMin), setup.plan.t_min);
  show(InputBox(mix::InputId::kTMax), setup.plan.t_max);
  show(SetupBox(mix::SetupField::kBottomTime), setup.bottom_time);
  levels_->SetFirstDepth(setup.plan.t_max);
}

void SetupCheckWindow::Check() {
  const mix::SetupInputs setup = Inputs();
  ShowProfile(setup);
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
    ShowProblems(checked_->result.problems);
    // The window lists the warnings and notices itself: the chart keeps its room for the loop.
    chart_->Show(chart::WithoutNotes(chart::SetupChart(setup, checked_->result, style_, texts_)));
    profile_->Show(chart::DayProfile(checked_->setup, checked_->result, style_, texts_));
  } catch (const std::exception& error) {
    // A field outside its range, or a bottom time shorter than its descent: say so.
    warnings_->setText(Q(texts_.ErrorMessage(error)));
    notices_->clear();
    levels_->ShowResults(nullptr);
    day_->ShowResults(setup, nullptr);
    problem_cues_[0].Show(CueLevel::kWarning, QString());
  }
}

void SetupCheckWindow::ShowResults(const mix::SetupInputs& setup, const mix::SetupResult& result) {
  std::map<SetupRow, QStringList> warnings, notices;
  for (const mix::PlanProblem& problem : result.problems) {
    const QString text = Q(texts_.ProblemText(problem, style_));
    const mix::RowMarks& marks = mix::Describe(problem.kind).rows;
    for (std::size_t i = 0; i < marks.count; ++i) {
      (mix::LevelOf(problem.kind) == mix::Level::kWarning ? warnings : notices)[marks.rows[i]]
          << text;
    }
  }
  for (auto& [id, line] : result_lines_) {
    const texts::Row<SetupRow> row = texts_.SetupRowOf(id, setup, result, style_);
    line.caption->setText(Q(row.caption));
    line.value->setText(Q(texts::RowValue(row)));
    line.value->setAccessibleName(Q(row.caption));
    line.cue->Show(controls::LevelOfReasons(!warnings[id].empty(), !notices[id].empty()),
                   (warnings[id] + notices[id]).join(u'\n'));
  }
  levels_->ShowResults(&result.dive);
  day_->ShowResults(setup, &result);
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
  if (!checked_) throw std::invalid_argument(warnings_->text().toStdString());
  return chart::SetupCard(checked_->setup, checked_->result, style_, texts_, QDate::currentDate());
}

int SetupCheckWindow::SideBySideWidth() const {
  const QMargins margins = columns_->contentsMargins();
  return left_->minimumSize().width() + columns_->spacing() + right_->minimumSize().width() +
         margins.left() + margins.right();
}

int SetupCheckWindow::OneColumnWidth() const {
  const QMargins margins = columns_->contentsMargins();
  return std::max(left_->minimumSize().width(), right_->minimumSize().width()) + margins.left() +
         margins.right() + scroll_->verticalScrollBar()->sizeHint().width();
}

void SetupCheckWindow::FitColumns() {
  // No narrower than one column with the scroll bar beside it, in the sizes the
  // style and the font give now.
  if (const int least = OneColumnWidth(); minimumWidth() != least) setMinimumWidth(least);
  // The room left where a vertical scroll bar may come, so that its coming and
  // going does not turn the columns back and forth.
  const int room = scroll_->width() - scroll_->verticalScrollBar()->sizeHint().width();
  const QBoxLayout::Direction direction =
      room >= SideBySideWidth() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (columns_->direction() != direction) columns_->setDirection(direction);
}

bool SetupCheckWindow::SideBySide() const {
  return columns_->direction() == QBoxLayout::LeftToRight;
}

void SetupCheckWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitColumns();
}

void SetupCheckWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  for (QAction* action : card_actions_) menu.addAction(action);
  menu.exec(event->globalPos());
}

// Saved setups.

void SetupCheckWindow::ShowSaved(const settings::LoadedSetups& loaded, const QString& selected) {
  setups_ = loaded.setups;
  saved_->clear();
  for (const settings::SavedSetup& setup : setups_) saved_->addItem(Q(setup.name));
  saved_->setCurrentIndex(saved_->findText(selected));
  saved_->setPlaceholderText(Q(texts_.SetupWindowText(
      setups_.empty() ? texts::SetupText::kNoneSaved : texts::SetupText::kNoneChosen)));
  rename_->setEnabled(!setups_.empty());
  delete_->setEnabled(!setups_.empty());
  QStringList messages;
  const std::string file = store_.Path();
  if (loaded.problem) messages << Q(texts_.StoreProblemText(*loaded.problem, file, loaded.error));
  if (!loaded.skipped.empty()) messages << Q(texts_.SkippedSetupsText(loaded.skipped, file));
  store_message_->setText(messages.join(u'\n'));
}

void SetupCheckWindow::PickSaved(int index) {
  if (index < 0 || index >= static_cast<int>(setups_.size())) return;
  const settings::SavedSetup& saved = setups_[static_cast<std::size_t>(index)];
  // A value that a box cannot hold would be clamped and then saved so: the
  // setup is not taken at all, and it stays in the file as it is.
  for (const auto& [field, member, key] : settings::kSavedFields) {
    const double given = mix::GivenOf(mix::Describe(field), saved.*member);
    if (!SetupBox(field)->Holds(given)) {
      store_message_->setText(
          Q(texts_.OutsideTheField(saved.name, field, given, SetupBox(field)->minimum(),
                                   SetupBox(field)->maximum(), style_)));
      return;
    }
  }
  // The fill first: the reserve may be no more than the fill shown.
  for (const mix::SetupField field :
       {mix::SetupField::kFill, mix::SetupField::kGas, mix::SetupField::kFlow,
        mix::SetupField::kCylinder, mix::SetupField::kReserve}) {
    for (const auto& [saved_field, member, key] : settings::kSavedFields) {
      if (saved_field == field) {
        SetupBox(field)->setValue(mix::GivenOf(mix::Describe(field), saved.*member));
      }
    }
  }
}

void SetupCheckWindow::SaveSetup() {
  const std::optional<QString> name = dialogs_->AskName(
      this, windowTitle(), Q(texts_.SetupWindowText(texts::SetupText::kNamePrompt)),
      saved_->currentText());
  if (!name || name->trimmed().isEmpty()) return;
  const mix::SetupInputs setup = Inputs();
  settings::SavedSetup saved{name->trimmed().toStdString(), 0, 0, 0, 0, 0};
  for (const auto& [field, member, key] : settings::kSavedFields) {
    saved.*member = setup.*mix::Describe(field).member;
  }
  AfterChange(store_.Put(saved), Q(saved.name));
}

void SetupCheckWindow::RenameSetup() {
  const int index = saved_->currentIndex();
  if (index < 0) return;
  const QString current = saved_->currentText();
  const std::optional<QString> name = dialogs_->AskName(
      this, windowTitle(), Q(texts_.SetupWindowText(texts::SetupText::kNewNamePrompt)), current);
  if (!name || name->trimmed().isEmpty() || name->trimmed() == current) return;
  const settings::StoreOutcome outcome =
      store_.Rename(current.toStdString(), name->trimmed().toStdString());
  AfterChange(outcome, outcome.problem ? current : name->trimmed());
}

void SetupCheckWindow::DeleteSetup() {
  const int index = saved_->currentIndex();
  if (index < 0) return;
  const std::string name = setups_[static_cast<std::size_t>(index)].name;
  if (!dialogs_->Confirm(this, windowTitle(), Q(texts_.DeletePrompt(name)))) return;
  AfterChange(store_.Remove(name), {});
}

void SetupCheckWindow::AfterChange(const settings::StoreOutcome& outcome, const QString& selected) {
  // The list as the file holds it now, with what other windows and programs saved meanwhile.
  ShowSaved(outcome.now, selected);
  const std::string file = store_.Path();
  QStringList messages;
  if (outcome.moved_aside) {
    messages << Q(texts_.MovedAsideText(file, *outcome.moved_aside));
  }
  if (outcome.problem)
    messages << Q(texts_.StoreProblemText(*outcome.problem, file, outcome.error));
  if (!outcome.now.skipped.empty()) {
    messages << Q(texts_.SkippedSetupsText(outcome.now.skipped, file));
  }
  store_message_->setText(messages.join(u'\n'));
}

}  // namespace nivalor::window
