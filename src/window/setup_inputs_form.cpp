// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/setup_inputs_form.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "mix/keyed_table.h"
#include "mix/oxygen_exposure.h"

namespace nivalor::window {

namespace {

using mix::SetupRow;
using texts::SetupText;

// Builds the setup check's input form from constant tables and moves its values to and from
// mix::SetupInputs. Compile-time checks keep the tables in step with the ids, because the code
// indexes them without looking the id up. The constructor makes one box per input row and stores
// it in boxes_ under the row's number: setup fields first, then the plan inputs. Read collects the
// fields into a new setup and Show writes one back, converting setup fields both ways. Changes go
// through Change, which stays silent while Show has showing_ set.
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
// A mark for the reader of the table: no code tests for it. DesignOf overwrites both bounds of a
// field that has a range, so a field marked this way without one would get a box from 0 to 0.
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
// The constructor takes a design by the id's number, so a swapped row would give an input the
// bounds of another.
static_assert(mix::KeyedInIdOrder(kInputBoxes, mix::kInputs.size()),
              "a box for each input, in id order");
static_assert(mix::KeyedInIdOrder(kSetupBoxes, mix::kSetupFields.size()),
              "a box for each field, in id order");

// A field's box: bounded by the field's range where it has one, from 0 where 0
// stands on its own for "not known" or "none" (the check refuses what lies
// between).
BoxDesign DesignOf(mix::SetupField field) {
  BoxDesign design = kSetupBoxes[static_cast<std::size_t>(field)].design;
  if (const std::optional<mix::PlausibleRange>& range = mix::Describe(field).range) {
    // With a range of 5 to 20 the box runs from 5 to 20, or from 0 to 20 where zero is allowed.
    design.min = range->zero_allowed ? 0 : range->low;
    design.max = range->high;
  }
  return design;
}

// The groups of the form and the input rows of each, in the order they show.
constexpr SetupRow kEquipment[] = {SetupRow::kGas,       SetupRow::kFlow,
                                   SetupRow::kCylinder,  SetupRow::kFill,
                                   SetupRow::kReserve,   SetupRow::kIntermediatePressure,
                                   SetupRow::kLoopVolume};
constexpr SetupRow kLimits[] = {SetupRow::kPo2Min,       SetupRow::kPo2Max,
                                SetupRow::kGasTolerance, SetupRow::kFlowTolerance,
                                SetupRow::kGfLow,        SetupRow::kGfHigh};
constexpr SetupRow kDive[] = {SetupRow::kTMin,         SetupRow::kTMax,
                              SetupRow::kVo2Min,       SetupRow::kVo2Max,
                              SetupRow::kBottomTime,   SetupRow::kLastStop,
                              SetupRow::kFlushes,      SetupRow::kBailoutRmv,
                              SetupRow::kBailoutGas,   SetupRow::kBailoutCylinder,
                              SetupRow::kBailoutFill,  SetupRow::kDecoGas,
                              SetupRow::kDecoCylinder, SetupRow::kDecoFill,
                              SetupRow::kDecoSwitch};
struct FormGroup {
  SetupText title;
  std::span<const SetupRow> rows;
};
constexpr FormGroup kGroups[] = {{SetupText::kSetupGroup, kEquipment},
                                 {SetupText::kLimitsGroup, kLimits},
                                 {SetupText::kDiveGroup, kDive}};
// Input rows are numbered from 0, the setup fields before the plan inputs: 22 and 6 make 28 here.
constexpr std::size_t kInputRows = mix::kSetupFields.size() + mix::kInputs.size();

// Counts how often a row appears in the groups. A row left out would leave a null in boxes_, which
// the constructor then uses; a row named twice would get two boxes, the first of them lost to Read
// and Show.
constexpr bool EachInputRowOnce() {
  std::array<int, kInputRows> seen{};
  for (const FormGroup& group : kGroups) {
    for (const SetupRow row : group.rows) {
      if (static_cast<std::size_t>(row) >= kInputRows) return false;
      ++seen[static_cast<std::size_t>(row)];
    }
  }
  return std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; });
}
static_assert(EachInputRowOnce(), "every input has its one place in the form");

// The waters the list offers, in the order of mix::Water.
struct WaterChoice {
  mix::Water id;
  SetupText text;
};
constexpr WaterChoice kWaters[] = {{mix::Water::kNominal, SetupText::kWaterNominal},
                                   {mix::Water::kSalt, SetupText::kWaterSalt},
                                   {mix::Water::kFresh, SetupText::kWaterFresh}};
// Read takes the water by list index and Show sets the index from the water's number, so both rest
// on this order.
static_assert(mix::KeyedInIdOrder(kWaters, static_cast<std::size_t>(mix::Water::kFresh) + 1),
              "a choice for each water, in id order");

// With a null parent the layout belongs to no widget yet, and the caller must add it to another
// layout, as BuildDayGroup does.
QFormLayout* CompactForm(QWidget* parent) {
  auto* form = new QFormLayout(parent);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  form->setRowWrapPolicy(QFormLayout::DontWrapRows);
  form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return form;
}

void AddRow(QFormLayout* form, const QString& caption, QWidget* field) {
  auto* label = new QLabel(caption + u':', form->parentWidget());
  // addRow makes a buddy itself when given a caption as text, but not when given a label.
  label->setBuddy(field);
  form->addRow(label, field);
}

}  // namespace

// The boxes come first, then the links between them, then the calls to Change. Qt runs a signal's
// slots in the order they were connected, so a listener that reads the form after a new fill finds
// the reserve already bounded by it.
SetupInputsForm::SetupInputsForm(const texts::Catalogue& texts, mix::NumberStyle style,
                                 QWidget* parent)
    : QWidget(parent), texts_(texts) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  for (const FormGroup& group : kGroups) {
    auto* box = new QGroupBox(Q(texts_.SetupWindowText(group.title)), this);
    QFormLayout* form = CompactForm(box);
    for (const SetupRow row : group.rows) {
      const auto index = static_cast<std::size_t>(row);
      const bool input = row >= SetupRow::kTMin;
      // One of the two ids is meaningful for a given row: with 22 setup fields, row 22 is input 0.
      // The other is out of its range and goes unused.
      const auto input_id = static_cast<mix::InputId>(index - mix::kSetupFields.size());
      const auto field_id = static_cast<mix::SetupField>(index);
      const QString name = Q(input ? texts_.InputName(input_id) : texts_.SetupFieldName(field_id));
      boxes_[index] = new NumberBox(
          input ? kInputBoxes[static_cast<std::size_t>(input_id)].design : DesignOf(field_id), name,
          box);
      AddRow(form, name, boxes_[index]);
    }
    if (group.title == SetupText::kSetupGroup) {
      auto* note = new QLabel(Q(texts_.SetupWindowText(SetupText::kPlanValuesNote)), box);
      note->setObjectName("plan_values_note");
      note->setWordWrap(true);
      note->setTextFormat(Qt::PlainText);
      form->addRow(note);
    }
    layout->addWidget(box);
  }
  // Sets day_, days_, altitude_ and water_, so it has to run before the connections below.
  layout->addWidget(BuildDayGroup(style));
  // A box at 0 where 0 stands for "none" says what it stands for (no intermediate
  // pressure: the nozzle is not checked).
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    // Qt shows the special text whenever a box is at its minimum, so it fits fields whose minimum
    // means none.
    if (const std::string none = texts_.NoneText(field.id); !none.empty()) {
      SetupBox(field.id)->setSpecialValueText(Q(none));
    }
  }
  // The reserve can be no more than the fill, GF low no more than GF high.
  for (const auto& [upper, lower] :
       {std::pair{mix::SetupField::kFill, mix::SetupField::kReserve},
        std::pair{mix::SetupField::kGfHigh, mix::SetupField::kGfLow}}) {
    // Lowering the upper value also pulls the lower one down: with a reserve of 60, a fill of 50
    // sets the reserve to 50, and a higher fill later does not bring 60 back. lower is copied, as
    // the list of pairs is gone by then.
    connect(SetupBox(upper), &QDoubleSpinBox::valueChanged, this,
            [this, lower = lower](double value) { SetupBox(lower)->setMaximum(value); });
  }
  for (NumberBox* box : boxes_) {
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, box] { Change(box); });
  }
  for (NumberBox* box : {days_, altitude_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, box] { Change(box); });
  }
  // The water list and the day table are not number boxes, so no field is named.
  connect(water_, &QComboBox::currentIndexChanged, this, [this] { Change(nullptr); });
  day_->OnChange([this] { Change(nullptr); });
}

QWidget* SetupInputsForm::BuildDayGroup(mix::NumberStyle style) {
  auto* group = new QGroupBox(Q(texts_.SetupWindowText(SetupText::kDayGroup)), this);
  auto* layout = new QVBoxLayout(group);
  day_ = new DayTable(texts_, style, group);
  layout->addWidget(day_);
  QFormLayout* form = CompactForm(nullptr);
  layout->addLayout(form);
  days_ = new NumberBox({1, mix::kMostRepexDays, 0, 0, 1},
                        Q(texts_.SetupWindowText(SetupText::kDaysInARow)), group);
  days_->setValue(1);
  // Its lowest value, one below the lowest site, stands for none: 1 bar, as the main window.
  altitude_ = new NumberBox({mix::kLowestAltitude - 1, mix::kHighestAltitude, 0, 0, 100},
                            Q(texts_.SetupWindowText(SetupText::kAltitude)), group);
  altitude_->setSpecialValueText(Q(texts_.SetupWindowText(SetupText::kAltitudeNone)));
  altitude_->setValue(altitude_->minimum());
  water_ = new QComboBox(group);
  // The first water added becomes the current one, so the form starts at kNominal.
  for (const WaterChoice& water : kWaters) water_->addItem(Q(texts_.SetupWindowText(water.text)));
  water_->setAccessibleName(Q(texts_.SetupWindowText(SetupText::kWater)));
  for (const auto& [text, field] : {std::pair<SetupText, QWidget*>{SetupText::kDaysInARow, days_},
                                    {SetupText::kAltitude, altitude_},
                                    {SetupText::kWater, water_}}) {
    auto* label = new QLabel(Q(texts_.SetupWindowText(text)) + u':', group);
    label->setBuddy(field);
    form->addRow(label, field);
  }
  return group;
}

// A flag rather than blocked signals: while Show writes, the boxes' signals must still move the
// maximum of the reserve and GF low. Without a listener nothing happens.
void SetupInputsForm::Change(const NumberBox* box) const {
  if (changed_ && !showing_) changed_(box);
}

NumberBox* SetupInputsForm::InputBox(mix::InputId input) const {
  return BoxOf(texts::SetupInputRow(input));
}

NumberBox* SetupInputsForm::SetupBox(mix::SetupField field) const {
  return BoxOf(texts::SetupFieldRow(field));
}

// Takes input rows alone; the index is not checked.
NumberBox* SetupInputsForm::BoxOf(mix::SetupRow row) const {
  return boxes_[static_cast<std::size_t>(row)];
}

mix::SetupInputs SetupInputsForm::Read() const {
  mix::SetupInputs setup;
  for (const mix::InputDescription& input : mix::kInputs) {
    setup.plan.*input.field = InputBox(input.id)->value();
  }
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    // HeldFrom is the way back from GivenOf in Show. The plan inputs above need no conversion.
    setup.*field.member = mix::HeldFrom(field, SetupBox(field.id)->Given());
  }
  setup.earlier_dives = day_->Dives();
  setup.days = static_cast<int>(days_->value());
  // At the minimum no altitude is meant, and altitude and surface pressure keep their defaults. An
  // exact comparison works because Show and BuildDayGroup set the box to minimum() itself.
  if (altitude_->value() != altitude_->minimum()) {
    setup.where.altitude = altitude_->value();
    setup.where.surface_bar = mix::SurfaceBarAt(altitude_->value());
  }
  // The index is -1 when nothing is chosen, which then counts as the first water.
  setup.where.water = kWaters[static_cast<std::size_t>(std::max(0, water_->currentIndex()))].id;
  return setup;
}

void SetupInputsForm::Show(const mix::SetupInputs& setup) {
  // The boxes still bound each other (the reserve by the fill), but the change
  // is not the user's.
  showing_ = true;
  // The upper bounds first: the reserve and GF low may be no more than they.
  for (const mix::SetupField field : {mix::SetupField::kFill, mix::SetupField::kGfHigh}) {
    // If the form holds a fill of 50 and the setup has a fill of 200 and a reserve of 60, writing
    // the reserve first would cut it to 50.
    const mix::SetupFieldDescription& described = mix::Describe(field);
    SetupBox(field)->setValue(mix::GivenOf(described, setup.*described.member));
  }
  for (const mix::InputDescription& input : mix::kInputs) {
    InputBox(input.id)->setValue(setup.plan.*input.field);
  }
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    SetupBox(field.id)->setValue(mix::GivenOf(field, setup.*field.member));
  }
  day_->SetDives(setup.earlier_dives);
  days_->setValue(setup.days);
  // No altitude goes back to the minimum, the value Read takes for none.
  altitude_->setValue(setup.where.altitude ? *setup.where.altitude : altitude_->minimum());
  water_->setCurrentIndex(static_cast<int>(setup.where.water));
  // Must be reached on every way out of Show; while the flag is set, the user's changes are not
  // reported.
  showing_ = false;
}

void SetupInputsForm::ShowProfile(const mix::SetupInputs& setup) {
  const bool typed = setup.levels.empty();
  const auto show = [typed](NumberBox* box, double value) {
    if (!typed) {
      // A value that comes with the levels is not the user's change, so Change must not hear of
      // it. No other box takes its maximum from these three, so blocking their signals breaks no
      // link.
      const QSignalBlocker quiet(box);
      box->setValue(value);
    }
    // Without levels the boxes keep the last value shown and can be typed in again.
    box->setEnabled(typed);
  };
  show(InputBox(mix::InputId::kTMin), setup.plan.t_min);
  show(InputBox(mix::InputId::kTMax), setup.plan.t_max);
  show(SetupBox(mix::SetupField::kBottomTime), setup.bottom_time);
}

}  // namespace nivalor::window
