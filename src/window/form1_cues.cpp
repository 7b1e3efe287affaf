// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Safety cues on the results: what a diver sees around the numbers when the
// plan has no solution, needs an impossible gas or does not hold.
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <vector>

#include "mix/loop_po2.h"
#include "mix/plan.h"
#include "mix/plan_check.h"
#include "window/form1.h"

namespace nivalor::window {

namespace {

// Tooltips show plain text on one line per line break: wrap the sentences so
// that a tooltip stays narrower than the window.
QString Wrapped(const std::string& utf8) {
  constexpr qsizetype kLineLength = 60;
  QString wrapped;
  qsizetype line_start = 0;
  for (const QString& word : QString::fromStdString(utf8).split(u' ')) {
    if (wrapped.size() > line_start &&
        wrapped.size() - line_start + 1 + word.size() > kLineLength) {
      wrapped += u'\n';
      line_start = wrapped.size();
    } else if (wrapped.size() > line_start) {
      wrapped += u' ';
    }
    wrapped += word;
  }
  return wrapped;
}

// The plan whose cues are shown, kept for the tooltips composed from it later.
struct CuedPlan {
  mix::PlanResult plan;
  mix::NumberStyle style;
  const texts::Catalogue& texts;
};

// What a plan that answers gives beyond the four fields: the loop pO2 at its
// corners under their heading, then its further results.
QStringList FurtherResults(const CuedPlan& cued) {
  const texts::PlanRows rows = cued.texts.PlanRowsOf(cued.plan, cued.style);
  QStringList lines{
      QString::fromStdString(cued.texts.ChartWord(texts::ChartText::kCornersHeading) + ":")};
  for (const std::string& line : texts::RowLines(rows, texts::RowSection::kCorners)) {
    lines << QString::fromStdString(line);
  }
  for (const texts::Row<texts::PlanRow>& row : rows) {
    const bool on_a_field = row.id <= texts::PlanRow::kEadMax;
    if (row.section == texts::RowSection::kResults && !on_a_field) {
      lines << Wrapped(texts::RowText(row));
    }
  }
  // The tolerances the plan was checked under, which no field shows.
  for (const texts::Row<texts::PlanRow>& row : rows) {
    const bool shown = static_cast<std::size_t>(row.id) < mix::kInputs.size();
    if (row.section == texts::RowSection::kInputs && !shown) lines << Wrapped(texts::RowText(row));
  }
  return lines;
}

// The problems a field is marked for, by level, as indices into the plan's problems.
struct Reasons {
  std::vector<std::size_t> warnings;
  std::vector<std::size_t> notices;

  void Add(mix::Level level, std::size_t problem) {
    (level == mix::Level::kWarning ? warnings : notices).push_back(problem);
  }
  CueLevel Level() const { return controls::LevelOfReasons(!warnings.empty(), !notices.empty()); }
};

// What a field always says of itself after its reasons.
enum class Always { kNothing, kCornersIfAnswered, kEadMin, kEadMax };

// The tooltip: the reasons, warnings first, then what the field always says.
FieldCue::Reasons Tooltip(std::shared_ptr<const CuedPlan> plan, Reasons reasons, Always always) {
  return [plan = std::move(plan), reasons = std::move(reasons), always] {
    QStringList lines;
    for (const std::vector<std::size_t>* level : {&reasons.warnings, &reasons.notices}) {
      for (const std::size_t problem : *level) {
        lines << Wrapped(plan->texts.ProblemText(plan->plan.problems[problem], plan->style));
      }
    }
    switch (always) {
      case Always::kNothing:
        break;
      case Always::kCornersIfAnswered:
        // A plan that answers shows where its loop pO2 lies and what else it
        // gives, the plans that fix its warnings among them.
        if (mix::Answers(plan->plan)) lines << FurtherResults(*plan);
        break;
      case Always::kEadMin:
      case Always::kEadMax:
        lines << Wrapped(plan->texts.EadExplanation(
            always == Always::kEadMin ? texts::Ead::kMin : texts::Ead::kMax, plan->plan.model,
            plan->style));
        break;
    }
    return lines.join(u'\n');
  };
}

}  // namespace

void TForm1::ShowPlanCues() {
  const std::vector<mix::PlanProblem>& problems = plan_.problems;
  Reasons flow, gas, ead_min, ead_max;
  std::array<Reasons, mix::kInputs.size()> inputs;
  for (std::size_t index = 0; index < problems.size(); ++index) {
    const mix::PlanProblem& problem = problems[index];
    const mix::Level level = mix::LevelOf(problem.kind);
    const mix::WindowMarks& marks = mix::Describe(problem.kind).marks;
    if (marks.named_inputs) {
      for (const mix::InputValue& input : std::get<mix::InputDetails>(problem.details).inputs) {
        inputs[static_cast<std::size_t>(input.input)].Add(level, index);
      }
    }
    if (marks.deepest) inputs[static_cast<std::size_t>(mix::InputId::kTMax)].Add(level, index);
    if (marks.dosing) flow.Add(level, index);
    if (marks.dosing || marks.gas) gas.Add(level, index);
    if (marks.ead_min) ead_min.Add(level, index);
    if (marks.ead_max) ead_max.Add(level, index);
  }
  const auto plan = std::make_shared<const CuedPlan>(CuedPlan{plan_, style_, texts_});
  const auto show = [&plan](FieldCue& cue, Reasons& reasons, Always always) {
    const CueLevel level = reasons.Level();
    cue.Show(level, Tooltip(plan, std::move(reasons), always));
  };
  show(dosierung_cue_, flow, Always::kCornersIfAnswered);
  show(gas_cue_, gas, Always::kCornersIfAnswered);
  show(ead_min_cue_, ead_min, Always::kEadMin);
  show(ead_max_cue_, ead_max, Always::kEadMax);
  for (std::size_t i = 0; i < inputs.size(); ++i) show(input_cues_[i], inputs[i], Always::kNothing);
}

void TForm1::MarkHandTypedResults() {
  for (auto [field, cue] : {std::pair{&Edit13, &dosierung_cue_}, std::pair{&Edit14, &gas_cue_}}) {
    QObject::connect(field->Widget(), &QLineEdit::textEdited, this, [this, cue = cue] {
      cue->Show(CueLevel::kHandTyped, QString::fromStdString(texts_.HandTypedResult()));
    });
  }
}

QString TForm1::Described(texts::Result result) const {
  return QString::fromStdString(texts_.AccessibleDescription(result));
}

}  // namespace nivalor::window
