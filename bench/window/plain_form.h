// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QWidget>
#include <vector>

// The yardstick for a step as the user feels it: a form of plain Qt widgets of
// the same kinds, places, texts, fonts, colours and backgrounds as a given window, copied
// from it. A slider move writes numbers into the same fields the planner writes
// into (its value label and the four results), sizing the labels to their text as
// the planner's labels do, and does nothing else.
class PlainForm final : public QWidget {
 public:
  explicit PlainForm(const QWidget& original);

  QSlider* SliderNamed(const QString& name) const;
  // How many widgets were copied: the planner window has 47.
  int CopiedWidgets() const { return copied_; }

 private:
  void CopyChildren(const QWidget& from, QWidget& to);
  void Connect(QSlider* slider, QLabel* value_label);

  int copied_ = 0;
  std::vector<QLineEdit*> result_editors_;
  std::vector<QLabel*> result_labels_;
};
