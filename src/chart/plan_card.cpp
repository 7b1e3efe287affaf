// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/plan_card.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QString>
#include <algorithm>

#include "chart/chart_drawing.h"
#include "look/cue_colours.h"
#include "nivalor_version.h"

namespace nivalor::chart {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A text as the card sets it: a number and its unit kept on one line, and no
// line broken inside a unit such as "l/min" or "g/l".
QString Unbroken(const std::string& text) {
  static const QRegularExpression number_unit(
      QStringLiteral(R"((\d) (l/min|g/l|bar|min|m|l|%|OTU|CNS)(?=$|[\s,;.)]))"));
  QString set = Q(text);
  set.replace(number_unit, QStringLiteral("\\1\u00A0\\2"));
  set.replace(QStringLiteral("/"), QStringLiteral("/\u2060"));
  return set;
}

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

// The rows `ids` as large figures: their caption without its unit, their value with it.
template <class Id>
std::vector<KeyFigure> KeyFigures(const std::vector<texts::Row<Id>>& rows,
                                  std::initializer_list<Id> ids) {
  std::vector<KeyFigure> figures;
  for (const Id id : ids) {
    const texts::Row<Id>& row = rows[static_cast<std::size_t>(id)];
    std::string caption = row.caption;
    if (!caption.empty() && caption.back() == ':') caption.pop_back();
    std::string value = texts::RowValue(row);
    // An input's unit stands in its caption, "Dosiergas [% O2]": beside the value here.
    const std::size_t open = caption.find(" [");
    if (open != std::string::npos && caption.back() == ']') {
      if (row.unit.empty()) {
        value += ' ';  // appended apart: " " + a temporary trips GCC 12's -Wrestrict at -O3
        value += caption.substr(open + 2, caption.size() - open - 3);
      }
      caption.erase(open);
    }
    figures.push_back({caption, value});
  }
  return figures;
}

CardContent Frame(const texts::Catalogue& texts, texts::ChartText title, QDate date) {
  CardContent card;
  card.title = texts.ChartWord(title);
  card.made = MadeLine(texts, date);
  card.blanks = {texts.ChartWord(texts::ChartText::kAnalysedBlank),
                 texts.ChartWord(texts::ChartText::kMeasuredBlank),
                 texts.ChartWord(texts::ChartText::kSignedBlank)};
  card.warnings_heading = texts.ChartWord(texts::ChartText::kWarningsHeading);
  card.notices_heading = texts.ChartWord(texts::ChartText::kNoticesHeading);
  card.safety_note = texts.ChartWord(texts::ChartText::kSafetyNote);
  return card;
}

}  // namespace

CardContent PlanCard(const mix::PlanResult& plan, mix::NumberStyle style,
                     const texts::Catalogue& texts, QDate date) {
  CardContent card = Frame(texts, texts::ChartText::kPlanCardTitle, date);
  const texts::PlanRows rows = texts.PlanRowsOf(plan, style);
  card.sections = Sections(rows, texts);
  using texts::PlanRow;
  card.key_figures = KeyFigures(
      rows, {PlanRow::kDosingGas, PlanRow::kDosingFlow, PlanRow::kDosingGasMod, PlanRow::kTMax});
  card.subject = card.title + ": " + card.key_figures[0].value + ", " + card.key_figures[1].value;
  SortProblems(plan.problems, style, texts, card);
  card.chart = PlanChart(plan, style, texts);
  card.chart.notes.clear();
  card.chart.headline.clear();  // the card writes its warnings above the chart
  return card;
}

CardContent SetupCard(const mix::SetupInputs& setup, const mix::SetupResult& result,
                      mix::NumberStyle style, const texts::Catalogue& texts, QDate date) {
  CardContent card = Frame(texts, texts::ChartText::kSetupCardTitle, date);
  const texts::SetupRows rows = texts.SetupRowsOf(setup, result, style);
  card.sections = Sections(rows, texts);
  using texts::SetupRow;
  card.key_figures =
      KeyFigures(rows, {SetupRow::kGas, SetupRow::kFlow, SetupRow::kDosingGasMod,
                        SetupRow::kMaxDepth, SetupRow::kEndurance, SetupRow::kNoStopLimit});
  card.subject = card.title + ": " + card.key_figures[0].value + ", " + card.key_figures[1].value;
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

namespace {

// The card laid out down its pages: each block goes where the last one ended,
// or onto a new page where it would reach into the safety note at the foot.
class CardLayout {
 public:
  CardLayout(QPainter& painter, const QRectF& page, const CardContent& card,
             const NextPage& next_page)
      : p_(painter),
        card_(card),
        next_page_(next_page),
        page_(page),
        area_(page.adjusted(Margin(page), Margin(page), -Margin(page), -Margin(page))),
        // Body text 9 pt on A4 and 8 pt on A5; the key figures 14 pt and 11 pt.
        small_(std::clamp(area_.width() / 58, 8.0, 9.0)),
        large_(std::clamp(area_.width() / 37, 11.0, 14.0)),
        y_(area_.top()) {
    p_.setFont(CardFont(small_ * 0.9));
    note_height_ =
        p_.boundingRect(QRectF(0, 0, area_.width(), 1e6), Qt::TextWordWrap, Q(card_.safety_note))
            .height();
    bottom_ = area_.bottom() - note_height_ - small_;
  }

  void Draw() {
    p_.fillRect(Page(), Qt::white);
    Paragraph(card_.title, CardFont(small_ * 2, true), Qt::black);
    Paragraph(card_.made, CardFont(small_), QColor(90, 90, 90));
    y_ += small_;
    KeyFigures();
    Blanks();
    Sections();
    Levels();
    Problems(card_.warnings_heading, card_.warnings, look::WarningColour());
    Problems(card_.notices_heading, card_.notices, look::NoticeColour());
    Chart();
    SafetyNote();
  }

 private:
  static double Margin(const QRectF& page) { return std::max(24.0, page.width() * 0.06); }
  const QRectF& Page() const { return page_; }

  // Room for `height` more on this page, or a new page where the writer gives one.
  void Room(double height) {
    if (y_ + height <= bottom_ || !next_page_ || y_ <= area_.top()) return;
    SafetyNote();
    next_page_();
    p_.fillRect(Page(), Qt::white);
    y_ = area_.top();
  }

  double Height(const std::string& text, const QFont& font, double width) const {
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, Unbroken(text))
        .height();
  }

  void Paragraph(const std::string& text, const QFont& font, const QColor& colour) {
    const double height = Height(text, font, area_.width());
    Room(height);
    p_.setFont(font);
    p_.setPen(colour);
    p_.drawText(QRectF(area_.left(), y_, area_.width(), height), Qt::TextWordWrap, Unbroken(text));
    y_ += height;
  }

  // The key figures, large, in boxes of three to a row, each row as high as its
  // highest caption and value need.
  void KeyFigures() {
    constexpr std::size_t kPerRow = 3;
    const double gap = small_;
    const double width = (area_.width() - gap * (kPerRow - 1)) / kPerRow;
    const double inner_width = width - small_;
    for (std::size_t first = 0; first < card_.key_figures.size(); first += kPerRow) {
      const std::size_t last = std::min(first + kPerRow, card_.key_figures.size());
      double caption_height = 0, value_height = 0;
      for (std::size_t i = first; i < last; ++i) {
        caption_height = std::max(
            caption_height, Height(card_.key_figures[i].caption, CardFont(small_), inner_width));
        value_height = std::max(
            value_height, Height(card_.key_figures[i].value, CardFont(large_, true), inner_width));
      }
      const double height = caption_height + value_height + small_ * 0.9;
      Room(height);
      for (std::size_t i = first; i < last; ++i) {
        const QRectF box(area_.left() + static_cast<double>(i - first) * (width + gap), y_, width,
                         height);
        p_.setPen(QPen(QColor(120, 120, 120), 0.8));
        p_.drawRect(box);
        const QRectF inner = box.adjusted(small_ * 0.5, small_ * 0.3, -small_ * 0.5, 0);
        p_.setFont(CardFont(small_));
        p_.setPen(QColor(60, 60, 60));
        p_.drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                    Unbroken(card_.key_figures[i].caption));
        p_.setFont(CardFont(large_, true));
        p_.setPen(Qt::black);
        p_.drawText(inner.adjusted(0, caption_height, 0, 0),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                    Unbroken(card_.key_figures[i].value));
      }
      y_ += height + gap;
    }
  }

  // The fields the diver fills in by hand, side by side where they fit.
  void Blanks() {
    if (card_.blanks.empty()) return;
    std::string line;
    for (const std::string& blank : card_.blanks) line += (line.empty() ? "" : "      ") + blank;
    Paragraph(line, CardFont(small_ + 1), Qt::black);
    y_ += small_;
  }

  // A section's heading and lines from `top`; returns where it ends. Drawn only
  // where `draw`, else measured.
  double Section(const CardSection& part, double left, double width, double top, bool draw) {
    const QFont heading = CardFont(small_, true), body = CardFont(small_);
    double y = top;
    if (draw) {
      p_.setFont(heading);
      p_.setPen(Qt::black);
      p_.drawText(QRectF(left, y, width, QFontMetricsF(heading).height()), Q(part.heading));
    }
    y += QFontMetricsF(heading).height() * 1.2;
    for (const std::string& text : part.lines) {
      const double height = Height(text, body, width);
      if (draw) {
        p_.setFont(body);
        p_.drawText(QRectF(left, y, width, height), Qt::TextWordWrap, Unbroken(text));
      }
      y += height;
    }
    return y;
  }

  // Inputs left, results right; the corners below both.
  void Sections() {
    const double column = (area_.width() - small_ * 2) / 2;
    const double right = area_.left() + column + small_ * 2;
    if (card_.sections.size() >= 2) {
      const double height = std::max(Section(card_.sections[0], area_.left(), column, 0, false),
                                     Section(card_.sections[1], right, column, 0, false));
      Room(height);
      Section(card_.sections[0], area_.left(), column, y_, true);
      Section(card_.sections[1], right, column, y_, true);
      y_ += height + small_;
    }
    for (std::size_t i = 2; i < card_.sections.size(); ++i) {
      Room(Section(card_.sections[i], area_.left(), area_.width(), 0, false));
      y_ = Section(card_.sections[i], area_.left(), area_.width(), y_, true) + small_;
    }
  }

  void Levels() {
    if (card_.levels.rows.empty()) return;
    const QFontMetricsF metrics(CardFont(small_));
    Room(metrics.height() * 1.15 * (static_cast<double>(card_.levels.rows.size()) + 2.5));
    y_ += DrawTable(p_, QRectF(area_.left(), y_, area_.width(), 0), card_.levels, small_) + small_;
  }

  void Problems(const std::string& heading, const std::vector<std::string>& texts,
                const QColor& colour) {
    if (texts.empty()) return;
    Paragraph(heading, CardFont(small_, true), colour);
    for (const std::string& text : texts) Paragraph("– " + text, CardFont(small_), colour);
    y_ += small_ / 2;
  }

  // The chart in what is left of the page, at most half a page high; on the next
  // page where less than a fifth is left.
  void Chart() {
    Room(area_.height() / 5);
    const QRectF chart(area_.left(), y_, area_.width(),
                       std::clamp(bottom_ - y_, 0.0, area_.height() / 2));
    if (chart.height() > 4 * small_) DrawChart(p_, chart, card_.chart);
    y_ = bottom_;
  }

  void SafetyNote() {
    p_.setFont(CardFont(small_ * 0.9));
    p_.setPen(QColor(60, 60, 60));
    p_.drawText(QRectF(area_.left(), area_.bottom() - note_height_, area_.width(), note_height_),
                Qt::TextWordWrap, Q(card_.safety_note));
  }

  QPainter& p_;
  const CardContent& card_;
  const NextPage& next_page_;
  QRectF page_;
  QRectF area_;
  double small_, large_;
  double y_;
  double note_height_ = 0;
  double bottom_ = 0;
};

}  // namespace

void DrawCard(QPainter& painter, const QRectF& page, const CardContent& card,
              const NextPage& next_page) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  CardLayout(painter, page, card, next_page).Draw();
  painter.restore();
}

}  // namespace nivalor::chart
