// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/setup_verdict.h"

#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "mix/problem_kinds.h"

namespace nivalor::window {

namespace {

using controls::CueLevel;
using texts::SetupText;

// Shows what a check found: a headline with the counts, the warnings or notices in short lists,
// and a list of every problem in full. SetupVerdict::Show sorts the problems and AddLine puts each
// into two lists, its own and the whole one, with an action where it concerns an input row. A
// click or the Return key on such a ProblemLine runs that action, which passes the row to go_.
// Show and ShowNotChecked clear the lists first, so a verdict replaces the one before.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The caption of the field of an input row.
std::string FieldCaption(mix::SetupRow row, const texts::Catalogue& texts) {
  for (const mix::InputDescription& input : mix::kInputs) {
    if (texts::SetupInputRow(input.id) == row) return texts.InputName(input.id);
  }
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    if (texts::SetupFieldRow(field.id) == row) return texts.SetupFieldName(field.id);
  }
  // A row that belongs to no input has no caption.
  return {};
}

}  // namespace

// whole_ keeps the text, since resizeEvent replaces the label's own with a cut one. Without go the
// line takes no focus.
ProblemLine::ProblemLine(const QString& text, Shown shown, std::function<void()> go,
                         QWidget* parent)
    : QLabel(text, parent), whole_(text), shown_(shown), go_(std::move(go)) {
  setTextFormat(Qt::PlainText);
  setWordWrap(shown == Shown::kWhole);
  if (shown == Shown::kOneLine) {
    // As wide as the verdict, not as the text: the text is cut to it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setToolTip(text);
    setAccessibleName(text);
  }
  if (go_) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
  }
}

void ProblemLine::mousePressEvent(QMouseEvent* event) {
  if (go_ && event->button() == Qt::LeftButton) {
    // Runs inside this line's own event handler, so go_ must not lead to ProblemList::Clear, which
    // deletes the line.
    go_();
    return;
  }
  QLabel::mousePressEvent(event);
}

void ProblemLine::keyPressEvent(QKeyEvent* event) {
  if (go_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    go_();
    return;
  }
  QLabel::keyPressEvent(event);
}

void ProblemLine::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (shown_ == Shown::kOneLine) {
    // Cut from whole_, not from the text shown, so that a wider line gets its words back.
    setText(fontMetrics().elidedText(whole_, Qt::ElideRight, contentsRect().width()));
  }
}

ProblemList::ProblemList(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
}

QString ProblemList::Text() const {
  QStringList texts;
  for (const ProblemLine* line : lines_) texts << line->Whole();
  return texts.join(u'\n');
}

void ProblemList::Clear() {
  // Deleting a widget also takes it out of the layout and off its parent.
  for (ProblemLine* line : lines_) delete line;
  lines_.clear();
}

void ProblemList::Add(const QString& text, ProblemLine::Shown shown, std::function<void()> go) {
  lines_.push_back(new ProblemLine(text, shown, std::move(go), this));
  layout_->addWidget(lines_.back());
}

SetupVerdict::SetupVerdict(const texts::Catalogue& texts, mix::NumberStyle style, GoToField go,
                           QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      style_(style),
      go_(std::move(go)),
      headline_(new QLabel(this)),
      warnings_(new ProblemList(this)),
      notices_(new ProblemList(this)),
      all_(new ProblemList(this)) {
  all_->hide();  // until the window gives it its place
  headline_->setObjectName("verdict_headline");
  headline_->setTextFormat(Qt::PlainText);
  headline_->setWordWrap(true);
  QFont large = headline_->font();
  large.setBold(true);
  large.setPointSizeF(large.pointSizeF() * 1.2);
  headline_->setFont(large);
  warnings_->setAccessibleName(Q(texts_.SetupWindowText(SetupText::kWarningLead)));
  notices_->setAccessibleName(Q(texts_.SetupWindowText(SetupText::kNoticeLead)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(headline_);
  layout->addWidget(warnings_);
  layout->addWidget(notices_);
  // Show and ShowNotChecked use these by position: 0 is the headline, 1 the warnings.
  cues_.emplace_back(headline_, QPalette::WindowText);
  cues_.emplace_back(warnings_, QPalette::WindowText);
}

void SetupVerdict::AddLine(const mix::PlanProblem& problem) {
  const bool warning = mix::LevelOf(problem.kind) == mix::Level::kWarning;
  std::string text =
      texts_.SetupWindowText(warning ? SetupText::kWarningLead : SetupText::kNoticeLead) +
      texts_.ProblemText(problem, style_);
  std::function<void()> go;
  if (const std::optional<mix::SetupRow> row = mix::Describe(problem.kind).concerns) {
    text = texts_.WithConcernedField(text, FieldCaption(*row, texts_));
    // The row is copied into the action, which runs after this call has ended.
    go = [this, row = *row] { go_(row); };
  }
  ProblemList* list = warning ? warnings_ : notices_;
  // The weightiest warning whole; the others a line each.
  const bool first = warning && warnings_->Lines().empty();
  // go is copied here and below, so it can still be tested afterwards.
  list->Add(Q(text), first ? ProblemLine::Shown::kWhole : ProblemLine::Shown::kOneLine, go);
  all_->Add(Q(text), ProblemLine::Shown::kWhole, go);
  for (ProblemList* shown : {list, all_}) {
    if (go)
      shown->Lines().back()->setAccessibleDescription(
          Q(texts_.SetupWindowText(SetupText::kGoToField)));
  }
}

void SetupVerdict::Show(std::vector<mix::PlanProblem> problems) {
  mix::SortBySeverity(problems);
  warnings_->Clear();
  notices_->Clear();
  all_->Clear();
  for (const mix::PlanProblem& problem : problems) AddLine(problem);
  // Counted before the line for no problems is added, which would otherwise count as a notice.
  const std::size_t warnings = warnings_->Lines().size();
  const std::size_t notices = notices_->Lines().size();
  headline_->setText(Q(texts_.VerdictHeadline(warnings, notices)));
  if (problems.empty()) {
    for (ProblemList* list : {notices_, all_}) {
      list->Add(Q(texts_.SetupWindowText(SetupText::kNoProblems)), ProblemLine::Shown::kWhole, {});
    }
  }
  // With 2 warnings and 3 notices, the warnings show, the notices are hidden and the headline has
  // the warning cue; with 0 and 3, the notices show under a notice cue.
  warnings_->setVisible(warnings > 0);
  // Beside warnings, the notices wait in the whole list further down.
  notices_->setVisible(warnings == 0);
  cues_[0].Show(warnings > 0  ? CueLevel::kWarning
                : notices > 0 ? CueLevel::kNotice
                              : CueLevel::kNormal,
                QString());
  cues_[1].Show(CueLevel::kWarning, QString());
}

void SetupVerdict::ShowNotChecked(const QString& why) {
  warnings_->Clear();
  notices_->Clear();
  all_->Clear();
  headline_->setText(Q(texts_.SetupWindowText(SetupText::kNotCheckedVerdict)));
  // The reason goes in the warnings list, so that it shows under the warning cue although no
  // problem was counted.
  warnings_->Add(why, ProblemLine::Shown::kWhole, {});
  all_->Add(why, ProblemLine::Shown::kWhole, {});
  warnings_->setVisible(true);
  notices_->setVisible(false);
  cues_[0].Show(CueLevel::kWarning, QString());
  cues_[1].Show(CueLevel::kWarning, QString());
}

}  // namespace nivalor::window
