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

// The table in columns as wide as their widest cell, shrunk evenly where the
// area is narrower; returns the height it took.
double DrawTable(QPainter& painter, const QRectF& area, const CardTable& table, double size) {
  if (table.rows.empty()) return 0;
  const QFont bold = CardFont(size, true), plain = CardFont(size);
  const QFontMetricsF bold_metrics(bold), metrics(plain);
  const double gap = size;
  std::vector<double> widths;
  for (const std::string& column : table.columns) {
    widths.push_back(bold_metrics.horizontalAdvance(Q(column)));
  }
  for (const std::vector<std::string>& row : table.rows) {
    for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i) {
      widths[i] = std::max(widths[i], metrics.horizontalAdvance(Q(row[i])));
    }
  }
  double total = gap * static_cast<double>(widths.size() - 1);
  for (const double width : widths) total += width;
  const double scale = total > area.width() ? area.width() / total : 1.0;
  const double line = metrics.height() * 1.15;
  double y = area.top();
  painter.setPen(Qt::black);
  painter.setFont(bold);
  painter.drawText(QRectF(area.left(), y, area.width(), line), Q(table.heading));
  y += line * 1.1;
  const auto cells = [&](const std::vector<std::string>& texts, const QFont& font) {
    painter.setFont(font);
    double x = area.left();
    double height = line;
    for (std::size_t i = 0; i < texts.size() && i < widths.size(); ++i) {
      const QRectF cell(x, y, widths[i] * scale, 1e6);
      const QRectF bounds = painter.boundingRect(cell, Qt::TextWordWrap, Q(texts[i]));
      painter.drawText(QRectF(cell.topLeft(), QSizeF(cell.width(), bounds.height())),
                       Qt::TextWordWrap, Q(texts[i]));
      height = std::max(height, bounds.height());
      x += (widths[i] + gap) * scale;
    }
    y += height;
  };
  cells(table.columns, bold);
  painter.setPen(QColor(150, 150, 150));
  painter.drawLine(QPointF(area.left(), y), QPointF(area.left() + total * scale, y));
  painter.setPen(Qt::black);
  for (const std::vector<std::string>& row : table.rows) cells(row, plain);
  return y - area.top();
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
  card.chart.headline.clear();  // the card writes its warnings above the chart
  return card;
}

CardContent SetupCard(const mix::SetupInputs& setup, const mix::SetupResult& result,
                      mix::NumberStyle style, const texts::Catalogue& texts, QDate date) {
  CardContent card = Frame(texts, texts::ChartText::kSetupCardTitle, date);
  card.sections = Sections(texts.SetupRowsOf(setup, result, style), texts);
  card.levels.heading = texts.SetupWindowText(texts::SetupText::kLevelsGroup);
  card.levels.columns = texts.LevelHeadings();
  for (std::size_t level = 0; level < result.dive.levels.size(); ++level) {
    card.levels.rows.push_back(texts.LevelCells(result.dive, level, style));
  }
  SortProblems(result.problems, style, texts, card);
  card.chart = SetupChart(setup, result, style, texts);
  card.chart.notes.clear();
  card.chart.headline.clear();  // the card writes its warnings above the chart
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
  if (const double table =
          DrawTable(painter, QRectF(area.left(), y, area.width(), 0), card.levels, small);
      table > 0) {
    y += table + small;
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
