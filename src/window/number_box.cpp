// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/number_box.h"

#include <QFontMetrics>
#include <QLocale>
#include <QWheelEvent>
#include <algorithm>

#include "mix/number_text.h"

namespace nivalor::window {

NumberBox::NumberBox(const BoxDesign& design, const QString& accessible_name, QWidget* parent)
    : QDoubleSpinBox(parent), least_decimals_(design.least_decimals) {
  setDecimals(design.most_decimals);
  setRange(design.min, design.max);
  setSingleStep(design.step);
  setAccessibleName(accessible_name);
  // Results follow each keystroke, not only the end of an edit.
  setKeyboardTracking(true);
  // Clicked or tabbed into, not focused by the wheel passing over it.
  setFocusPolicy(Qt::StrongFocus);
}

void NumberBox::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();  // on to the scroll area around the box
    return;
  }
  QDoubleSpinBox::wheelEvent(event);
}

int NumberBox::Wider() const {
  QString longest = locale().toString(maximum(), 'f', decimals());
  longest.remove(locale().groupSeparator());
  return std::max(0, fontMetrics().horizontalAdvance(longest) -
                         fontMetrics().horizontalAdvance(textFromValue(maximum())));
}

QSize NumberBox::sizeHint() const { return QDoubleSpinBox::sizeHint() + QSize(Wider(), 0); }

QSize NumberBox::minimumSizeHint() const {
  return QDoubleSpinBox::minimumSizeHint() + QSize(Wider(), 0);
}

bool NumberBox::Holds(double value) const { return value >= minimum() && value <= maximum(); }

mix::Ext NumberBox::Given() const {
  const mix::NumberStyle point{'.'};
  return mix::ParseNumber(mix::FormatFixed(value(), decimals(), point), point);
}

QString NumberBox::textFromValue(double value) const {
  QString text = locale().toString(value, 'f', decimals());
  text.remove(locale().groupSeparator());
  const qsizetype mark = text.indexOf(locale().decimalPoint());
  if (mark < 0) return text;
  // Trailing zeros go, down to the decimals the box always shows.
  qsizetype end = text.size();
  while (end > mark + 1 + least_decimals_ && text[end - 1] == u'0') --end;
  if (end == mark + 1) --end;  // no mark without a decimal
  return text.left(end);
}

}  // namespace nivalor::window
