#include "window/form1.h"

#include <QEvent>
#include <QString>
#include <algorithm>
#include <string>

#include "mix/bound_text.h"
#include "mix/number_text.h"
#include "mix/result_texts.h"
#include "window/controls/error_report.h"
#include "window/decimal_separator.h"

namespace nivalor::window {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Where each slider starts and the bound texts that set its range; the
// fractional texts are written here with "." and shown with the current mark.
struct StartState {
  Slider TForm1::*slider;
  int position;
  int min;
  int max;
  LineEditor TForm1::*lower_editor;
  const char* lower_text;
  LineEditor TForm1::*upper_editor;
  const char* upper_text;
};

constexpr StartState kStartStates[] = {
    {&TForm1::Tmin, 0, 0, 10, &TForm1::Tmin_l, "0", &TForm1::Tmin_h, "10"},
    {&TForm1::Tmax, 40, 10, 60, &TForm1::Tmax_l, "10", &TForm1::Tmax_h, "60"},
    {&TForm1::overmin, 3, 2, 8, &TForm1::overmi_l, "0.2", &TForm1::overmi_h, "0.8"},
    {&TForm1::overmax, 20, 8, 30, &TForm1::overma_l, "0.8", &TForm1::overma_h, "3"},
    {&TForm1::pomin, 2, 2, 4, &TForm1::pomi_l, "0.16", &TForm1::pomi_h, "0.4"},
    {&TForm1::pomax, 16, 10, 16, &TForm1::poma_l, "1", &TForm1::poma_h, "1.6"},
};

QString WithCurrentSeparator(const char* text) {
  QString shown = QString::fromLatin1(text);
  shown.replace(QLatin1Char('.'), QLatin1Char(mix::DecimalSeparator()));
  return shown;
}

}  // namespace

TForm1::SeparatorSource TForm1::SystemDecimalSeparatorSource() { return SystemDecimalSeparator; }

TForm1::TForm1(SeparatorSource separator_source) : separator_source_(std::move(separator_source)) {
  mix::SetDecimalSeparator(separator_source_());
  Design();
  DescribeForAssistiveTools();
  BindHandlers();
}

bool TForm1::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // The start values are applied once, when the window first becomes active;
  // coming back from the error box or another program does not count.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    Tmin.Widget()->setFocus(Qt::ActiveWindowFocusReason);
    GuardUserEvent([this] { FormActivate(); });
  }
  return handled;
}

void TForm1::changeEvent(QEvent* event) {
  // Texts already shown keep the mark they were written with.
  if (event->type() == QEvent::LocaleChange) mix::SetDecimalSeparator(separator_source_());
  QWidget::changeEvent(event);
}

// Sliders.

void TForm1::SliderChange(const Slider& slider, double& field, Unit unit, Label& value_label) {
  const int position = slider.Position();
  field = unit == Unit::kMetres ? position : static_cast<double>(position / 10.0L);
  value_label.SetText(Text(mix::FormatFixed(field, 1)));
  mix::Recalculate(model_);
  ShowResults();
}

void TForm1::TminChange() { SliderChange(Tmin, model_.t_min, Unit::kMetres, Label11); }
void TForm1::TmaxChange() { SliderChange(Tmax, model_.t_max, Unit::kMetres, Label12); }
void TForm1::overminChange() { SliderChange(overmin, model_.vo2_min, Unit::kTenths, Label13); }
void TForm1::overmaxChange() { SliderChange(overmax, model_.vo2_max, Unit::kTenths, Label14); }
void TForm1::pominChange() { SliderChange(pomin, model_.po2_min, Unit::kTenths, Label15); }
void TForm1::pomaxChange() { SliderChange(pomax, model_.po2_max, Unit::kTenths, Label16); }

void TForm1::ShowResults() {
  const mix::ResultTexts results = mix::FormatResults(model_);
  Edit13.SetText(Text(results.dosierung));
  Edit14.SetText(Text(results.o2_percent));
  Label18.SetText(Text(results.ead_min));
  Label20.SetText(Text(results.ead_max));
  ShowPlanCues();
}

// Bound editors.

void TForm1::BoundChange(const LineEditor& editor, Slider& slider, Bound bound, Unit unit) {
  const std::string text = editor.Text().toStdString();
  const int value = unit == Unit::kMetres ? mix::ParseWhole(text) : mix::TenthsFromText(text);
  if (bound == Bound::kMin) {
    slider.SetMin(value);
  } else {
    slider.SetMax(value);
  }
}

void TForm1::Tmin_lChange() { BoundChange(Tmin_l, Tmin, Bound::kMin, Unit::kMetres); }
void TForm1::Tmin_hChange() { BoundChange(Tmin_h, Tmin, Bound::kMax, Unit::kMetres); }
void TForm1::Tmax_lChange() { BoundChange(Tmax_l, Tmax, Bound::kMin, Unit::kMetres); }
void TForm1::Tmax_hChange() { BoundChange(Tmax_h, Tmax, Bound::kMax, Unit::kMetres); }
void TForm1::overmi_lChange() { BoundChange(overmi_l, overmin, Bound::kMin, Unit::kTenths); }
void TForm1::overmi_hChange() { BoundChange(overmi_h, overmin, Bound::kMax, Unit::kTenths); }
void TForm1::overma_lChange() { BoundChange(overma_l, overmax, Bound::kMin, Unit::kTenths); }
void TForm1::overma_hChange() { BoundChange(overma_h, overmax, Bound::kMax, Unit::kTenths); }
void TForm1::pomi_lChange() { BoundChange(pomi_l, pomin, Bound::kMin, Unit::kTenths); }
void TForm1::pomi_hChange() { BoundChange(pomi_h, pomin, Bound::kMax, Unit::kTenths); }
void TForm1::poma_lChange() { BoundChange(poma_l, pomax, Bound::kMin, Unit::kTenths); }
void TForm1::poma_hChange() { BoundChange(poma_h, pomax, Bound::kMax, Unit::kTenths); }

// Start values and reset.

void TForm1::FormActivate() {
  ShowStaticCaptions();
  mix::SetStartValues(model_);
  ApplyStartPositionsAndBounds();
  ShowInputLabels();
  ShowEadLine("m  min   ", "m  max ");
}

void TForm1::StartwerteClick() {
  mix::SetStartValues(model_);
  mix::Recalculate(model_);
  ShowResults();
  ApplyStartPositionsAndBounds();
  ShowInputLabels();
  ShowEadLine("m min   ", "m max ");
}

void TForm1::ApplyStartPositionsAndBounds() {
  // Positions first, each running its slider's handler when it moves. A range
  // the user narrowed or moved away is widened just enough to take the start
  // position, so that no start position is clamped to the user's bounds.
  for (const StartState& start : kStartStates) {
    Slider& slider = this->*start.slider;
    slider.SetRange(start.position, std::min(slider.Min(), start.position),
                    std::max(slider.Max(), start.position));
  }
  // Then the bound texts, each running its editor's handler when it changes.
  for (const StartState& start : kStartStates) {
    (this->*start.lower_editor).SetText(WithCurrentSeparator(start.lower_text));
    (this->*start.upper_editor).SetText(WithCurrentSeparator(start.upper_text));
  }
  // A text that was already shown, or a bound the slider ignored, leaves the
  // range where the user had it: take the start range in any case. The start
  // positions lie inside it, so nothing moves here.
  for (const StartState& start : kStartStates) {
    Slider& slider = this->*start.slider;
    slider.SetRange(slider.Position(), start.min, start.max);
  }
}

void TForm1::ShowInputLabels() {
  Label11.SetText(Text(mix::FormatFixed(model_.t_min, 0)));
  Label12.SetText(Text(mix::FormatFixed(model_.t_max, 0)));
  Label13.SetText(Text(mix::FormatFixed(model_.vo2_min, 1)));
  Label14.SetText(Text(mix::FormatFixed(model_.vo2_max, 1)));
  Label15.SetText(Text(mix::FormatFixed(model_.po2_min, 1)));
  Label16.SetText(Text(mix::FormatFixed(model_.po2_max, 1)));
}

void TForm1::ShowEadLine(const char* min_unit, const char* max_unit) {
  Label17.SetText(QStringLiteral("EAD : "));
  Label18.SetText(Text(mix::FormatFixed(model_.ead_min, 0)));
  Label19.SetText(QString::fromLatin1(min_unit));
  Label20.SetText(Text(mix::FormatFixed(model_.ead_max, 0)));
  Label21.SetText(QString::fromLatin1(max_unit));
}

void TForm1::BeendenClick() { close(); }

}  // namespace nivalor::window
