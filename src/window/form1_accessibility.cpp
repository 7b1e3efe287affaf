// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Names and descriptions for screen readers and UI test tools: each slider,
// its two bound fields and the two result fields say what they are.
#include <QString>
#include <string>

#include "window/form1.h"
#include "window/form1_inputs.h"

namespace nivalor::window {

namespace {

void Describe(QWidget* widget, const std::string& name, const std::string& description) {
  widget->setAccessibleName(QString::fromStdString(name));
  widget->setAccessibleDescription(QString::fromStdString(description));
}

}  // namespace

void TForm1::DescribeForAssistiveTools() {
  using texts::InputPart;
  for (const InputControls& input : kInputControls) {
    const std::pair<QWidget*, InputPart> parts[] = {
        {(this->*input.slider.member).Widget(), InputPart::kSlider},
        {(this->*input.lower.member).Widget(), InputPart::kLowerBound},
        {(this->*input.upper.member).Widget(), InputPart::kUpperBound}};
    for (const auto& [widget, part] : parts) {
      Describe(widget, texts_.AccessibleName(input.id, part),
               texts_.AccessibleDescription(input.id, part));
    }
  }
  for (const auto& [field, result] : {std::pair{&Edit13, texts::Result::kDosingFlow},
                                      std::pair{&Edit14, texts::Result::kDosingGas}}) {
    Describe(field->Widget(), texts_.AccessibleName(result), texts_.AccessibleDescription(result));
  }
}

}  // namespace nivalor::window
