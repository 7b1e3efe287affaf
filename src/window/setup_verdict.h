// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "mix/number_text.h"
#include "mix/plan_check.h"
#include "mix/setup_rows.h"
#include "texts/catalogue.h"
#include "window/controls/field_cue.h"

class QVBoxLayout;

namespace nivalor::window {

// One warning or notice of the verdict: whole, wrapped over as many lines as it
// takes, or on one line cut to the width, with the whole text in its tooltip and
// its accessible name. Where it concerns a field, a click on it or Enter while
// it has the focus moves the focus to that field.
class ProblemLine final : public QLabel {
 public:
  enum class Shown { kWhole, kOneLine };
  ProblemLine(const QString& text, Shown shown, std::function<void()> go, QWidget* parent);
  const QString& Whole() const { return whole_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString whole_;
  Shown shown_;
  std::function<void()> go_;
};

// The lines of one level, warnings or notices.
class ProblemList final : public QWidget {
 public:
  explicit ProblemList(QWidget* parent);
  // All lines whole, one under the other, as a reader reads them.
  QString Text() const;
  const std::vector<ProblemLine*>& Lines() const { return lines_; }
  void Clear();
  void Add(const QString& text, ProblemLine::Shown shown, std::function<void()> go);

 private:
  QVBoxLayout* layout_;
  std::vector<ProblemLine*> lines_;
};

// The verdict over a checked setup: a headline that says whether to dive it,
// the weightiest warning whole, then the other warnings a line each (the
// notices, where there is no warning), each with the field it concerns; every
// one of them whole in a list of its own (All), which the window shows further
// down.
class SetupVerdict final : public QWidget {
 public:
  // Where a line leads: the field of an input row.
  using GoToField = std::function<void(mix::SetupRow)>;

  SetupVerdict(const texts::Catalogue& texts, mix::NumberStyle style, GoToField go,
               QWidget* parent);

  void Show(std::vector<mix::PlanProblem> problems);
  // No check: why not.
  void ShowNotChecked(const QString& why);

  QLabel* Headline() const { return headline_; }
  ProblemList* Warnings() const { return warnings_; }
  ProblemList* Notices() const { return notices_; }
  ProblemList* All() const { return all_; }

 private:
  void AddLine(const mix::PlanProblem& problem);

  const texts::Catalogue& texts_;
  mix::NumberStyle style_;
  GoToField go_;
  QLabel* headline_;
  ProblemList* warnings_;
  ProblemList* notices_;
  ProblemList* all_;
  std::deque<controls::FieldCue> cues_;  // the headline's and the warnings' colour
};

}  // namespace nivalor::window
