// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form1.h"

#include <QEvent>
#include <QString>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "locale/number_style.h"
#include "texts/result_texts.h"
#include "window/chart_window.h"
#include "window/controls/error_report.h"
#include "window/form1_inputs.h"
#include "window/problems_window.h"

namespace nivalor::window {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A moved slider shows its value with one decimal, whatever its unit; the start
// values show depths whole (InputDescription::start_label_decimals).
constexpr int kMovedLabelDecimals = 1;

// A start bound text, written with "." in the description, in the current style.
QString InStyle(const char* text, mix::NumberStyle style) {
  QString shown = QString::fromLatin1(text);
  shown.replace(QLatin1Char('.'), QLatin1Char(style.decimal_mark));
  return shown;
}

}  // namespace

TForm1::StyleSource TForm1::SystemStyleSource() { return locale::SystemNumberStyle; }

TForm1::TForm1(StyleSource style_source)
    : style_source_(std::move(style_source)), style_(style_source_()) {
  for (const InputControls& controls : kInputControls) {
    input_cues_.emplace_back((this->*controls.value_label.member).Widget(), QPalette::WindowText);
  }
  Design();
  DescribeForAssistiveTools();
  BindHandlers();
  MarkHandTypedResults();
  AddMenuActions();
}

bool TForm1::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // The start values are applied once, when the window first becomes active;
  // coming back from the error box or another program does not count.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    Tmin.Widget()->setFocus(Qt::ActiveWindowFocusReason);
    controls::GuardUserEvent([this] { RunHandler(&TForm1::FormActivate); });
    if (after_first_activation_) std::exchange(after_first_activation_, {})();
  }
  return handled;
}

void TForm1::changeEvent(QEvent* event) {
  // Texts already shown keep the mark they were written with.
  if (event->type() == QEvent::LocaleChange) style_ = style_source_();
  QWidget::changeEvent(event);
}

void TForm1::RunHandler(void (TForm1::*handler)()) {
  try {
    (this->*handler)();
  } catch (const std::exception& error) {
    throw std::runtime_error(texts_.ErrorMessage(error));
  }
}

// Sliders.

void TForm1::SliderChange(mix::InputId input) {
  const mix::InputDescription& description = mix::Describe(input);
  const double value =
      mix::ValueAt(description.scale, (this->*ControlsOf(input).slider.member).Position());
  model_.*description.field = value;
  (this->*ControlsOf(input).value_label.member)
      .SetText(Text(mix::FormatFixed(value, kMovedLabelDecimals, style_)));
  mix::Recalculate(model_);
  ShowResults();
}

void TForm1::TminChange() { SliderChange(mix::InputId::kTMin); }
void TForm1::TmaxChange() { SliderChange(mix::InputId::kTMax); }
void TForm1::overminChange() { SliderChange(mix::InputId::kVo2Min); }
void TForm1::overmaxChange() { SliderChange(mix::InputId::kVo2Max); }
void TForm1::pominChange() { SliderChange(mix::InputId::kPo2Min); }
void TForm1::pomaxChange() { SliderChange(mix::InputId::kPo2Max); }

// The window's four result fields and the row each shows, in the order they are written.
struct ResultField {
  texts::PlanRow row;
  std::variant<LineEditor TForm1::*, Label TForm1::*> field;
};
const ResultField kResultFields[] = {
    {texts::PlanRow::kDosingFlow, &TForm1::Edit13},
    {texts::PlanRow::kDosingGas, &TForm1::Edit14},
    {texts::PlanRow::kEadMin, &TForm1::Label18},
    {texts::PlanRow::kEadMax, &TForm1::Label20},
};

void TForm1::ShowResults() {
  // The plan once, for everything that shows it; the cues and the chart read it.
  plan_ = mix::Plan(model_);
  for (const ResultField& shown : kResultFields) {
    const QString text = Text(texts_.PlanRowOf(shown.row, plan_, style_).value);
    std::visit([this, &text](auto field) { (this->*field).SetText(text); }, shown.field);
  }
  ShowPlanCues();
  if (!chart_.isNull()) chart_->ShowPlan(plan_, style_);
  if (!problems_.isNull()) ShowProblems(QString());
}

// Bound editors.

void TForm1::BoundChange(mix::InputId input, Bound bound) {
  const InputControls& controls = ControlsOf(input);
  const LineEditor& editor = this->*(bound == Bound::kMin ? controls.lower : controls.upper).member;
  const int value =
      mix::PositionFromText(mix::Describe(input).scale, editor.Text().toStdString(), style_);
  Slider& slider = this->*controls.slider.member;
  if (bound == Bound::kMin) {
    slider.SetMin(value);
  } else {
    slider.SetMax(value);
  }
}

void TForm1::Tmin_lChange() { BoundChange(mix::InputId::kTMin, Bound::kMin); }
void TForm1::Tmin_hChange() { BoundChange(mix::InputId::kTMin, Bound::kMax); }
void TForm1::Tmax_lChange() { BoundChange(mix::InputId::kTMax, Bound::kMin); }
void TForm1::Tmax_hChange() { BoundChange(mix::InputId::kTMax, Bound::kMax); }
void TForm1::overmi_lChange() { BoundChange(mix::InputId::kVo2Min, Bound::kMin); }
void TForm1::overmi_hChange() { BoundChange(mix::InputId::kVo2Min, Bound::kMax); }
void TForm1::overma_lChange() { BoundChange(mix::InputId::kVo2Max, Bound::kMin); }
void TForm1::overma_hChange() { BoundChange(mix::InputId::kVo2Max, Bound::kMax); }
void TForm1::pomi_lChange() { BoundChange(mix::InputId::kPo2Min, Bound::kMin); }
void TForm1::pomi_hChange() { BoundChange(mix::InputId::kPo2Min, Bound::kMax); }
void TForm1::poma_lChange() { BoundChange(mix::InputId::kPo2Max, Bound::kMin); }
void TForm1::poma_hChange() { BoundChange(mix::InputId::kPo2Max, Bound::kMax); }

// Start values and reset.

void TForm1::FormActivate() {
  ShowStaticCaptions();
  mix::SetStartValues(model_);
  ApplyStartPositionsAndBounds();
  ShowInputLabels();
  ShowEadLine(texts::EadLine::kAtStart);
}

void TForm1::StartwerteClick() {
  mix::SetStartValues(model_);
  mix::Recalculate(model_);
  ShowResults();
  ApplyStartPositionsAndBounds();
  ShowInputLabels();
  ShowEadLine(texts::EadLine::kAfterReset);
}

void TForm1::ApplyStartPositionsAndBounds() {
  // Positions first, each running its slider's handler when it moves. A range
  // the user narrowed or moved away is widened just enough to take the start
  // position, so that no start position is clamped to the user's bounds.
  for (const mix::InputDescription& start : mix::kInputs) {
    Slider& slider = this->*ControlsOf(start.id).slider.member;
    slider.SetRange(start.start_position, std::min(slider.Min(), start.start_position),
                    std::max(slider.Max(), start.start_position));
  }
  // Then the bound texts, each running its editor's handler when it changes.
  for (const mix::InputDescription& start : mix::kInputs) {
    const InputControls& controls = ControlsOf(start.id);
    (this->*controls.lower.member).SetText(InStyle(start.start_lower, style_));
    (this->*controls.upper.member).SetText(InStyle(start.start_upper, style_));
  }
  // A text that was already shown, or a bound the slider ignored, leaves the
  // range where the user had it: take the start range in any case. The start
  // positions lie inside it, so nothing moves here.
  for (const mix::InputDescription& start : mix::kInputs) {
    Slider& slider = this->*ControlsOf(start.id).slider.member;
    slider.SetRange(slider.Position(), start.start_min, start.start_max);
  }
}

void TForm1::ShowInputLabels() {
  for (const mix::InputDescription& input : mix::kInputs) {
    (this->*ControlsOf(input.id).value_label.member)
        .SetText(Text(mix::FormatFixed(model_.*input.field, input.start_label_decimals, style_)));
  }
}

void TForm1::ShowEadLine(texts::EadLine line) {
  const std::array<std::string, 2> units = texts_.EadUnits(line);
  Label17.SetText(Text(texts_.CaptionText(texts::Caption::kEadLead)));
  Label18.SetText(Text(texts::EadMinText(model_, style_)));
  Label19.SetText(Text(units[0]));
  Label20.SetText(Text(texts::EadMaxText(model_, style_)));
  Label21.SetText(Text(units[1]));
}

void TForm1::BeendenClick() { close(); }

}  // namespace nivalor::window
