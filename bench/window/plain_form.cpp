// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plain_form.h"

#include <QPushButton>

#include "window/form1_inputs.h"

namespace {

QWidget* CopyOf(const QWidget& original, QWidget& parent) {
  if (const auto* slider = qobject_cast<const QSlider*>(&original)) {
    auto* copy = new QSlider(slider->orientation(), &parent);
    copy->setRange(slider->minimum(), slider->maximum());
    copy->setValue(slider->value());
    copy->setTickPosition(slider->tickPosition());
    copy->setTickInterval(slider->tickInterval());
    return copy;
  }
  if (const auto* editor = qobject_cast<const QLineEdit*>(&original)) {
    auto* copy = new QLineEdit(editor->text(), &parent);
    copy->setAlignment(editor->alignment());
    copy->setReadOnly(editor->isReadOnly());
    return copy;
  }
  if (const auto* label = qobject_cast<const QLabel*>(&original)) {
    auto* copy = new QLabel(label->text(), &parent);
    copy->setAlignment(label->alignment());
    return copy;
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&original)) {
    return new QPushButton(button->text(), &parent);
  }
  if (const auto* frame = qobject_cast<const QFrame*>(&original)) {
    auto* copy = new QFrame(&parent);
    copy->setFrameStyle(frame->frameStyle());
    return copy;
  }
  return nullptr;
}

// The fields every planner step writes its results into.
constexpr const char* kResultEditors[] = {"Edit13", "Edit14"};
constexpr const char* kResultLabels[] = {"Label18", "Label20"};

}  // namespace

PlainForm::PlainForm(const QWidget& original) {
  setWindowTitle(original.windowTitle());
  setFont(original.font());
  setPalette(original.palette());
  resize(original.size());
  CopyChildren(original, *this);
  for (const char* name : kResultEditors) {
    result_editors_.push_back(findChild<QLineEdit*>(QString::fromLatin1(name)));
  }
  for (const char* name : kResultLabels) {
    result_labels_.push_back(findChild<QLabel*>(QString::fromLatin1(name)));
  }
  for (const nivalor::window::InputControls& input : nivalor::window::kInputControls) {
    Connect(SliderNamed(QString::fromLatin1(input.slider.name)),
            findChild<QLabel*>(QString::fromLatin1(input.value_label.name)));
  }
}

void PlainForm::CopyChildren(const QWidget& from, QWidget& to) {
  for (const QWidget* child : from.findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisibleTo(&from)) continue;
    QWidget* copy = CopyOf(*child, to);
    if (copy == nullptr) continue;
    ++copied_;
    copy->setObjectName(child->objectName());
    copy->setGeometry(child->geometry());
    copy->setFont(child->font());
    copy->setPalette(child->palette());
    copy->setBackgroundRole(child->backgroundRole());
    copy->setAutoFillBackground(child->autoFillBackground());
    if (qobject_cast<const QFrame*>(child) != nullptr &&
        qobject_cast<const QLabel*>(child) == nullptr) {
      CopyChildren(*child, *copy);
    }
  }
}

void PlainForm::Connect(QSlider* slider, QLabel* value_label) {
  connect(slider, &QSlider::valueChanged, this, [this, value_label](int value) {
    // Labels size themselves to their text, as the planner's do.
    value_label->setText(QString::number(value));
    value_label->adjustSize();
    const QString result = QString::number(value * 0.1, 'f', 1);
    for (QLineEdit* editor : result_editors_) editor->setText(result);
    for (QLabel* label : result_labels_) {
      label->setText(result);
      label->adjustSize();
    }
  });
}

QSlider* PlainForm::SliderNamed(const QString& name) const { return findChild<QSlider*>(name); }
