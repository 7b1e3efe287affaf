// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/plan_card.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <algorithm>

#include "chart/chart_drawing.h"
#include "look/cue_colours.h"
#include "nivalor_version.h"

namespace nivalor::chart {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QFont CardFont(double points, bool bold = false) {
  return PageFont(static_cast<int>(points), bold);  // 1 px = 1 pt on the page
}

std::string MadeLine(const texts::Catalogue& texts, QDate date) {
  return texts.CardMade(
      date.toString(Q(texts.ChartWord(texts::ChartText::kDatePattern))).toStdString(),
      NIVALOR_VERSION);
}

// The rows in the card's three sections: inputs, results and the corners.
template <class Id>
std::vector<CardSection> Sections(const std::vector<texts::Row<Id>>& rows,
                                  const texts::Catalogue& texts) {
  return {{texts.ChartWord(texts::ChartText::kInputsHeading),
           texts::RowLines(rows, texts::RowSection::kInputs)},
          {texts.ChartWord(texts::ChartText::kResultsHeading),
           texts::RowLines(rows, texts::RowSection::kResults)},
          {texts.ChartWord(texts::ChartText::kCornersHeading),
           texts::RowLines(rows, texts::RowSection::kCorners)}};
}

void SortProblems(const std::vector<mix::PlanProblem>& problems, mix::NumberStyle style,
                  const texts::Catalogue& texts, CardContent& card) {
  for (const mix::PlanProblem& problem : problems) {
    (mix::LevelOf(problem.kind) == mix::Level::kWarning ? card.warnings : card.notices)
        .push_back(texts.ProblemText(problem, style));
  }
}

CardContent Frame(const texts::Catalogue& texts, texts::ChartText title, QDate date) {
  CardContent card;
  card.title = texts.ChartWord(title);
  card.made = MadeLine(texts, date);
  card.warnings_heading = texts.ChartWord(texts::ChartText::kWarningsHeading);
  card.notices_heading = texts.ChartWord(texts::ChartText::kNoticesHeading);
  card.safety_note = texts.ChartWord(texts::ChartText::kSafetyNote);
  return card;
}

}  // namespace

CardContent PlanCard(const mix::PlanResult& plan, mix::NumberStyle style,
                     const texts::Catalogue& texts, QDate date) {
  CardContent card = Frame(texts, texts::ChartText::kPlanCardTitle, date);
  card.sections = Sections(texts.PlanRowsOf(plan, style), texts);
  SortProblems(plan.problems, style, texts, card);
  card.chart = PlanChart(plan, style, texts);
  card.chart.notes.clear();
  return card;
}

CardContent SetupCard(const mix::SetupInputs& setup, const mix::SetupResult& result,
                      mix::NumberStyle style, const texts::Catalogue& texts, QDate date) {
  CardContent card = Frame(texts, texts::ChartText::kSetupCardTitle, date);
  card.sections = Sections(texts.SetupRowsOf(setup, result, style), texts);
  SortProblems(result.problems, style, texts, card);
  card.chart = SetupChart(setup, result, style, texts);
  card.chart.notes.clear();
  return card;
}

void DrawCard(QPainter& painter, const QRectF& page, const CardContent& card) {
  const double margin = std::max(24.0, page.width() * 0.06);
  const QRectF area = page.adjusted(margin, margin, -margin, -margin);
  const double small = std::clamp(area.width() / 62, 6.0, 9.0);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(page, Qt::white);
  double y = area.top();

  const auto paragraph = [&](const std::string& text, const QFont& font, const QColor& colour) {
    painter.setFont(font);
    painter.setPen(colour);
    const QRectF bounds =
        painter.boundingRect(QRectF(area.left(), y, area.width(), 1e6), Qt::TextWordWrap, Q(text));
    painter.drawText(QRectF(area.left(), y, area.width(), bounds.height()), Qt::TextWordWrap,
                     Q(text));
    y += bounds.height();
  };
  paragraph(card.title, CardFont(small * 2, true), Qt::black);
  paragraph(card.made, CardFont(small), QColor(90, 90, 90));
  y += small;

  // The sections in two columns: inputs left, results right; the corners below both.
  const double column = (area.width() - small * 2) / 2;
  const auto section = [&](const CardSection& part, double left, double width, double top) {
    painter.setFont(CardFont(small, true));
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font());
    double line_y = top;
    painter.drawText(QRectF(left, line_y, width, metrics.height()), Q(part.heading));
    line_y += metrics.height() * 1.2;
    painter.setFont(CardFont(small));
    const QFontMetricsF rows(painter.font());
    for (const std::string& text : part.lines) {
      const QString line = Q(text);
      const QRectF bounds =
          painter.boundingRect(QRectF(left, line_y, width, 1e6), Qt::TextWordWrap, line);
      painter.drawText(QRectF(left, line_y, width, bounds.height()), Qt::TextWordWrap, line);
      line_y += bounds.height();
    }
    return line_y;
  };
  double bottom = y;
  if (!card.sections.empty())
    bottom = std::max(bottom, section(card.sections[0], area.left(), column, y));
  if (card.sections.size() > 1) {
    bottom =
        std::max(bottom, section(card.sections[1], area.left() + column + small * 2, column, y));
  }
  y = bottom + small;
  for (std::size_t i = 2; i < card.sections.size(); ++i) {
    y = section(card.sections[i], area.left(), area.width(), y) + small;
  }

  const auto problems = [&](const std::string& heading, const std::vector<std::string>& texts,
                            const QColor& colour) {
    if (texts.empty()) return;
    paragraph(heading, CardFont(small, true), colour);
    for (const std::string& text : texts) paragraph("– " + text, CardFont(small), colour);
    y += small / 2;
  };
  problems(card.warnings_heading, card.warnings, look::WarningColour());
  problems(card.notices_heading, card.notices, look::NoticeColour());

  // The safety note at the foot of the page, the chart in what is left above it.
  painter.setFont(CardFont(small * 0.9));
  const QRectF note = painter.boundingRect(QRectF(area.left(), 0, area.width(), 1e6),
                                           Qt::TextWordWrap, Q(card.safety_note));
  const double note_top = area.bottom() - note.height();
  const QRectF chart_area(area.left(), y, area.width(), std::max(note_top - small - y, 0.0));
  if (chart_area.height() > 4 * small) DrawChart(painter, chart_area, card.chart);
  painter.setFont(CardFont(small * 0.9));
  painter.setPen(QColor(60, 60, 60));
  painter.drawText(QRectF(area.left(), note_top, area.width(), note.height()), Qt::TextWordWrap,
                   Q(card.safety_note));
  painter.restore();
}

}  // namespace nivalor::chart
