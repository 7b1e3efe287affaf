// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/result_rows.h"

#include <QFont>
#include <QGridLayout>

#include "mix/plan_check.h"
#include "mix/problem_kinds.h"

namespace nivalor::window {

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

RowReasons ReasonsByRow(const mix::SetupResult& result, const texts::Catalogue& texts,
                        mix::NumberStyle style) {
  RowReasons reasons;
  for (const mix::PlanProblem& problem : result.problems) {
    const QString text = Q(texts.ProblemText(problem, style));
    const mix::RowMarks& marks = mix::Describe(problem.kind).rows;
    auto& by_row =
        mix::LevelOf(problem.kind) == mix::Level::kWarning ? reasons.warnings : reasons.notices;
    for (std::size_t i = 0; i < marks.count; ++i) by_row[marks.rows[i]] << text;
  }
  return reasons;
}

ResultRows::ResultRows(std::span<const mix::SetupRow> rows, QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setColumnStretch(1, 1);
  for (const mix::SetupRow id : rows) {
    auto* caption = new QLabel(this);
    auto* value = new QLabel(this);
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    value->setTextFormat(Qt::PlainText);
    value->setWordWrap(true);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    const int line = grid->rowCount();
    grid->addWidget(caption, line, 0, Qt::AlignTop);
    grid->addWidget(value, line, 1, Qt::AlignTop);
    cues_.emplace_back(value, QPalette::WindowText);
    lines_.emplace(id, Line{caption, value, &cues_.back()});
  }
}

void ResultRows::Show(const mix::SetupInputs& setup, const mix::SetupResult& result,
                      const RowReasons& reasons, const texts::Catalogue& texts,
                      mix::NumberStyle style) {
  const auto of = [](const std::map<mix::SetupRow, QStringList>& map, mix::SetupRow row) {
    const auto found = map.find(row);
    return found == map.end() ? QStringList() : found->second;
  };
  for (auto& [id, line] : lines_) {
    const texts::Row<mix::SetupRow> row = texts.SetupRowOf(id, setup, result, style);
    line.caption->setText(Q(row.caption));
    line.value->setText(Q(texts::RowValue(row)));
    line.value->setAccessibleName(Q(row.caption));
    const QStringList warnings = of(reasons.warnings, id), notices = of(reasons.notices, id);
    line.cue->Show(controls::LevelOfReasons(!warnings.empty(), !notices.empty()),
                   (warnings + notices).join(u'\n'));
  }
}

}  // namespace nivalor::window
