// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/plan_card.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPicture>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>

#include "chart/chart_drawing.h"
#include "look/cue_colours.h"
#include "mix/plan.h"
#include "mix/practical_plan.h"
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

// The widths of a table's columns in type of `size`: each its widest cell's.
std::vector<double> ColumnWidths(const CardTable& table, double size) {
  const QFontMetricsF bold_metrics(CardFont(size, true)), metrics(CardFont(size));
  std::vector<double> widths;
  for (const std::string& column : table.columns) {
    widths.push_back(bold_metrics.horizontalAdvance(Q(column)));
  }
  for (const std::vector<std::string>& row : table.rows) {
    for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i) {
      widths[i] = std::max(widths[i], metrics.horizontalAdvance(Q(row[i])));
    }
  }
  return widths;
}

// The width of the table's columns and the gaps between them.
double TableWidth(const std::vector<double>& widths, double size) {
  double total = size * static_cast<double>(widths.size() - 1);  // a gap as wide as the type
  for (const double width : widths) total += width;
  return total;
}

// The table in columns as wide as their widest cell, shrunk evenly where the
// area is narrower; returns the height it took.
double DrawTable(QPainter& painter, const QRectF& area, const CardTable& table, double size) {
  if (table.rows.empty()) return 0;
  const QFont bold = CardFont(size, true), plain = CardFont(size);
  const QFontMetricsF bold_metrics(bold), metrics(plain);
  const double gap = size;
  const std::vector<double> widths = ColumnWidths(table, size);
  const double total = TableWidth(widths, size);
  const double scale = total > area.width() ? area.width() / total : 1.0;
  const double line = metrics.height() * 1.15;
  double y = area.top();
  painter.setPen(Qt::black);
  painter.setFont(bold);
  const double heading =
      bold_metrics
          .boundingRect(QRectF(0, 0, area.width(), 1e6), Qt::TextWordWrap, Unbroken(table.heading))
          .height();
  painter.drawText(QRectF(area.left(), y, area.width(), heading), Qt::TextWordWrap,
                   Unbroken(table.heading));
  y += heading + line * 1.1 - bold_metrics.height();  // the room under it as under one line
  const auto cells = [&](const std::vector<std::string>& texts, const QFont& font) {
    painter.setFont(font);
    double x = area.left();
    double height = line;
    for (std::size_t i = 0; i < texts.size() && i < widths.size(); ++i) {
      const QRectF cell(x, y, widths[i] * scale, 1e6);
      // Measured apart from the device, as the card's layout is: its pages are
      // counted on a scratch picture before they are drawn.
      const QRectF bounds = QFontMetricsF(font).boundingRect(cell, Qt::TextWordWrap, Q(texts[i]));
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

// The table as high as DrawTable draws it into `width`.
double TableHeight(const CardTable& table, double width, double size) {
  QPicture scratch;
  QPainter painter(&scratch);
  return DrawTable(painter, QRectF(0, 0, width, 0), table, size);
}

// The columns [first, first + count) of a stop table, under `heading`: what the
// diver reads off the slate.
CardTable SlateTable(std::string heading, const std::vector<std::string>& columns,
                     std::size_t stops, std::size_t first, std::size_t count,
                     const std::function<std::vector<std::string>(std::size_t)>& cells) {
  const auto picked = [first, count](const std::vector<std::string>& all) {
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(first),
                                    all.begin() + static_cast<std::ptrdiff_t>(first + count));
  };
  CardTable table{std::move(heading), picked(columns), {}};
  for (std::size_t stop = 0; stop < stops; ++stop) table.rows.push_back(picked(cells(stop)));
  return table;
}

// The loop's stops and the bailout's as the slate lists them: depth, minutes and
// runtime on leaving, the bailout's with its gas; headed by their rows' words.
std::vector<CardTable> Slate(const mix::SetupInputs& setup, const mix::SetupResult& result,
                             mix::NumberStyle style, const texts::Catalogue& texts) {
  const mix::DiveResult& dive = result.dive;
  const auto heading = [&](texts::SetupRow id) {
    return texts::RowText(texts.SetupRowOf(id, setup, result, style));
  };
  // The stop tables' first column is the stop's number; the slate goes from its depth.
  std::vector<CardTable> slate;
  if (!dive.deco.stops.empty()) {
    slate.push_back(SlateTable(
        heading(texts::SetupRow::kDecoStops), texts.StopHeadings(), dive.deco.stops.size(), 1, 3,
        [&](std::size_t stop) { return texts.StopCells(dive, stop, style); }));
  }
  if (!dive.bailout.ascent.stops.empty()) {
    slate.push_back(
        SlateTable(heading(texts::SetupRow::kBailoutAscent), texts.BailoutStopHeadings(),
                   dive.bailout.ascent.stops.size(), 1, 4,
                   [&](std::size_t stop) { return texts.BailoutStopCells(dive, stop, style); }));
  }
  return slate;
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
    caption.erase(0, caption.find_first_not_of(' '));  // " %O2 Dosiergas" keeps the window's indent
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

CardContent Frame(const texts::Catalogue& texts, texts::ChartText title, mix::NumberStyle style,
                  QDate date) {
  CardContent card;
  card.title = texts.ChartWord(title);
  card.made = MadeLine(texts, date);
  card.page_label = [&texts, style](std::size_t page, std::size_t pages) {
    return texts.CardPage(page, pages, style);
  };
  card.blanks = {texts.ChartWord(texts::ChartText::kAnalysedBlank),
                 texts.ChartWord(texts::ChartText::kMeasuredBlank),
                 texts.ChartWord(texts::ChartText::kSignedBlank)};
  card.warnings_heading = texts.ChartWord(texts::ChartText::kWarningsHeading);
  card.notices_heading = texts.ChartWord(texts::ChartText::kNoticesHeading);
  card.safety_note = texts.ChartWord(texts::ChartText::kSafetyNote);
  return card;
}

// The dosing a plan's card names: its practical plan where it has one, else its
// own flow and gas where they answer its question; none for a plan without an
// answer, whose card keeps the program's title.
std::optional<mix::Dosing> NamedDosing(const mix::PlanResult& plan) {
  if (plan.facts.practical.dosing) return plan.facts.practical.dosing;
  if (!mix::Answers(plan)) return std::nullopt;
  return mix::Dosing{plan.model.dosierung, plan.model.fo2_dosiergas};
}

// The title and the file name the save dialog proposes name the dosing the key
// figures show, where the card has one; the subject, the file's metadata, says
// what kind of card it is and of which values.
void Entitle(CardContent& card, const std::optional<mix::Dosing>& dosing,
             const texts::Catalogue& texts, mix::NumberStyle style, QDate date) {
  card.subject = card.title + ": " + card.key_figures[0].value + ", " + card.key_figures[1].value;
  if (dosing) card.title = texts.CardTitle(*dosing, style);
  card.file_name = CardFileName(dosing, style, date);
}

}  // namespace

std::string CardFileName(const std::optional<mix::Dosing>& dosing, mix::NumberStyle style,
                         QDate date) {
  std::string name = "Nivalor-";
  if (dosing) {
    name += mix::FormatPercent(dosing->fo2_dosiergas, 1, style) + "%-" +
            mix::FormatFixed(dosing->dosierung, 1, style) + "l-";
  }
  name += date.toString(Qt::ISODate).toStdString();
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F ||
        std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
      c = '_';
    }
  }
  return name;
}

CardVerdict VerdictOf(const std::vector<mix::PlanProblem>& problems,
                      const texts::Catalogue& texts) {
  CardVerdict verdict;
  for (const mix::PlanProblem& problem : problems) {
    ++(mix::LevelOf(problem.kind) == mix::Level::kWarning ? verdict.warnings : verdict.notices);
  }
  if (verdict.warnings > 0) {
    verdict.headline = texts.ChartWord(texts::ChartText::kDoNotDive);
    verdict.count = texts.CardWarningCount(verdict.warnings);
  } else if (verdict.notices > 0) {
    verdict.headline = texts.ChartWord(texts::ChartText::kMindTheNotices);
    verdict.count = texts.CardNoticeCount(verdict.notices);
  }
  return verdict;
}

CardContent PlanCard(const mix::PlanResult& plan, mix::NumberStyle style,
                     const texts::Catalogue& texts, QDate date) {
  CardContent card = Frame(texts, texts::ChartText::kPlanCardTitle, style, date);
  const texts::PlanRows rows = texts.PlanRowsOf(plan, style);
  card.sections = Sections(rows, texts);
  using texts::PlanRow;
  const mix::PracticalPlan& practical = plan.facts.practical;
  if (practical.dosing) {
    // The values to mix and set are the key figures, and the card's verdict is
    // theirs; what the unrounded solution would break is listed apart.
    card.key_figures = KeyFigures(rows, {PlanRow::kTMax});
    const auto figures = texts.PracticalFigures(practical, style);
    card.key_figures.insert(card.key_figures.begin(), {{figures[0].first, figures[0].second},
                                                       {figures[1].first, figures[1].second}});
    const std::vector<mix::PlanProblem> problems =
        mix::CheckLoopWithSuggestions(plan.model, *practical.dosing, plan.facts.tolerances);
    card.verdict = VerdictOf(problems, texts);
    SortProblems(problems, style, texts, card);
    card.exact_heading = texts.ChartWord(texts::ChartText::kExactSolutionHeading);
    for (const mix::PlanProblem& problem : plan.problems) {
      if (mix::LevelOf(problem.kind) == mix::Level::kWarning) {
        card.exact_warnings.push_back(texts.ProblemText(problem, style));
      }
    }
  } else {
    card.key_figures = KeyFigures(
        rows, {PlanRow::kDosingGas, PlanRow::kDosingFlow, PlanRow::kDosingGasMod, PlanRow::kTMax});
    card.verdict = VerdictOf(plan.problems, texts);  // the key figures are the plan's own values
    SortProblems(plan.problems, style, texts, card);
  }
  Entitle(card, NamedDosing(plan), texts, style, date);
  card.chart = WithoutNotes(PlanChart(plan, style, texts));  // the card writes them out
  return card;
}

CardContent SetupCard(const mix::SetupInputs& setup, const mix::SetupResult& result,
                      mix::NumberStyle style, const texts::Catalogue& texts, QDate date) {
  CardContent card = Frame(texts, texts::ChartText::kSetupCardTitle, style, date);
  const texts::SetupRows rows = texts.SetupRowsOf(setup, result, style);
  card.sections = Sections(rows, texts);
  using texts::SetupRow;
  card.key_figures =
      KeyFigures(rows, {SetupRow::kGas, SetupRow::kFlow, SetupRow::kDosingGasMod,
                        SetupRow::kMaxDepth, SetupRow::kEndurance, SetupRow::kNoStopLimit});
  Entitle(card, mix::Dosing{setup.flow, setup.fo2}, texts, style, date);
  if (!setup.where.Nominal()) card.conditions = texts.ConditionsLine(setup.where, style);
  card.slate = Slate(setup, result, style, texts);
  card.levels.heading = texts.SetupWindowText(texts::SetupText::kLevelsGroup);
  card.levels.columns = texts.LevelHeadings();
  for (std::size_t level = 0; level < result.dive.levels.size(); ++level) {
    card.levels.rows.push_back(texts.LevelCells(result.dive, level, style));
  }
  if (const std::size_t dives = mix::DivesOfDay(result); dives > 1) {
    card.day.heading = texts.DayTableHeading();
    card.day.columns = texts.DayHeadings();
    for (std::size_t dive = 0; dive < dives; ++dive) {
      card.day.rows.push_back(texts.DayCells(setup, result, dive, style));
    }
    card.day_totals = texts.DayTotals(result.day, style);
  }
  card.verdict = VerdictOf(result.problems, texts);
  SortProblems(result.problems, style, texts, card);
  card.chart = WithoutNotes(SetupChart(setup, result, style, texts));  // the card writes them out
  card.profile = DayProfile(setup, result, style, texts);
  return card;
}

namespace {

// The card laid out down its `pages` pages: each block goes where the last one
// ended, or onto a new page where it would reach into the safety note at the foot.
class CardLayout {
 public:
  CardLayout(QPainter& painter, const QRectF& page, const CardContent& card,
             const NextPage& next_page, std::size_t pages)
      : p_(painter),
        card_(card),
        next_page_(next_page),
        pages_(pages),
        page_(page),
        area_(page.adjusted(Margin(page), Margin(page), -Margin(page), -Margin(page))),
        // Body text 9 pt on A4 and 8 pt on A5; the key figures 14 pt and 11 pt.
        small_(std::clamp(area_.width() / 58, 8.0, 9.0)),
        large_(std::clamp(area_.width() / 37, 11.0, 14.0)),
        y_(area_.top()) {
    note_height_ =
        QFontMetricsF(CardFont(small_ * 0.9))
            .boundingRect(QRectF(0, 0, area_.width(), 1e6), Qt::TextWordWrap, Q(card_.safety_note))
            .height();
    bottom_ = area_.bottom() - note_height_ - small_;
  }

  // Draws the card; returns the pages it took.
  std::size_t Draw() {
    p_.fillRect(Page(), Qt::white);
    Paragraph(card_.title, CardFont(small_ * 2, true), Qt::black);
    HeadLine(card_.made, CardFont(small_), QColor(90, 90, 90));
    if (!card_.conditions.empty()) Paragraph(card_.conditions, CardFont(small_, true), Qt::black);
    y_ += small_;
    VerdictBand();
    KeyFigures();
    Blanks();
    Slate();
    Sections();
    Levels();
    Problems(card_.warnings_heading, card_.warnings, look::WarningColour());
    Problems(card_.notices_heading, card_.notices, look::NoticeColour());
    Problems(card_.exact_heading, card_.exact_warnings, QColor(60, 60, 60));
    Picture([this](const QRectF& area) { DrawChart(p_, area, card_.chart); });
    if (card_.profile) {
      Picture([this](const QRectF& area) { DrawProfile(p_, area, *card_.profile); });
    }
    SafetyNote();
    return page_number_;
  }

 private:
  static double Margin(const QRectF& page) { return std::max(24.0, page.width() * 0.06); }
  const QRectF& Page() const { return page_; }

  // Room for `height` more on this page, or a new page where the writer gives one.
  void Room(double height) {
    if (!Fits(y_, height)) NewPage();
  }

  // Whether `height` from `y` fits on this page, or has to: where there is no
  // next page, or `y` is the top of an empty page.
  bool Fits(double y, double height) const {
    return y + height <= bottom_ || !next_page_ || y <= area_.top();
  }

  void NewPage() {
    SafetyNote();
    next_page_();
    ++page_number_;
    p_.fillRect(Page(), Qt::white);
    y_ = area_.top();
    RunningHead();
  }

  // The title line of a further page, so that a page that comes apart from the
  // others still says what it belongs to.
  void RunningHead() {
    HeadLine(card_.title, CardFont(small_, true), Qt::black);
    p_.setPen(QPen(QColor(150, 150, 150), 0.5));
    p_.drawLine(QPointF(area_.left(), y_ + small_ * 0.3),
                QPointF(area_.right(), y_ + small_ * 0.3));
    y_ += small_;
  }

  // `text` on the left and the page's number on the right of one line.
  void HeadLine(const std::string& text, const QFont& font, const QColor& colour) {
    const QString label = card_.page_label
                              ? Q(card_.page_label(page_number_, std::max(pages_, page_number_)))
                              : QString();
    const QFont label_font = CardFont(small_);
    const double label_width = QFontMetricsF(label_font).horizontalAdvance(label);
    const double width = area_.width() - (label.isEmpty() ? 0 : label_width + small_);
    const double height = std::max(Height(text, font, width), QFontMetricsF(label_font).height());
    p_.setFont(font);
    p_.setPen(colour);
    p_.drawText(QRectF(area_.left(), y_, width, height), Qt::TextWordWrap, Unbroken(text));
    p_.setFont(label_font);
    p_.setPen(QColor(60, 60, 60));
    p_.drawText(QRectF(area_.left(), y_, area_.width(), height), Qt::AlignRight | Qt::AlignTop,
                label);
    y_ += height;
  }

  bool Warned() const { return card_.verdict.warnings > 0; }

  // The verdict of the key figures, above them in one band: its headline large
  // on the left, how many and where the reasons stand beside it; white on the
  // warning colour, or on the notice colour where there are notices only.
  void VerdictBand() {
    const CardVerdict& verdict = card_.verdict;
    if (verdict.headline.empty()) return;
    const QFont headline = CardFont(large_ * 1.25, true), count = CardFont(small_, true);
    const double pad = small_ * 0.5;
    const double headline_width = std::min(
        QFontMetricsF(headline).horizontalAdvance(Unbroken(verdict.headline)), area_.width() / 2);
    const double count_width = area_.width() - headline_width - 4 * pad;
    const double headline_height = Height(verdict.headline, headline, headline_width);
    const double count_height = Height(verdict.count, count, count_width);
    const double height = std::max(headline_height, count_height) + 2 * pad;
    Room(height);
    p_.fillRect(QRectF(area_.left(), y_, area_.width(), height),
                Warned() ? look::WarningColour() : look::NoticeColour());
    p_.setPen(Qt::white);
    p_.setFont(headline);
    const auto centred = [this, height](double left, double width, double text_height) {
      return QRectF(left, y_ + (height - text_height) / 2, width, text_height);
    };
    p_.drawText(centred(area_.left() + pad, headline_width, headline_height), Qt::TextWordWrap,
                Unbroken(verdict.headline));
    p_.setFont(count);
    p_.drawText(centred(area_.left() + headline_width + 3 * pad, count_width, count_height),
                Qt::TextWordWrap, Unbroken(verdict.count));
    y_ += height + small_ * 0.6;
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

  // The key figures, large, in boxes of at most four to a row and as many in
  // each row as can be (four, or six in two rows of three), each row as high as
  // its highest caption and value need.
  void KeyFigures() {
    constexpr std::size_t kMostPerRow = 4;
    const std::size_t figures = card_.key_figures.size();
    if (figures == 0) return;
    const std::size_t rows = (figures + kMostPerRow - 1) / kMostPerRow;
    const std::size_t per_row = (figures + rows - 1) / rows;
    const double gap = small_;
    const double width =
        (area_.width() - gap * static_cast<double>(per_row - 1)) / static_cast<double>(per_row);
    const double inner_width = width - small_;
    for (std::size_t first = 0; first < card_.key_figures.size(); first += per_row) {
      const std::size_t last = std::min(first + per_row, card_.key_figures.size());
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
        // Framed in the warning colour where the figures are not to be dived.
        p_.setPen(Warned() ? QPen(look::WarningColour(), 2.0) : QPen(QColor(120, 120, 120), 0.8));
        p_.drawRect(box);
        const QRectF inner = box.adjusted(small_ * 0.5, small_ * 0.3, -small_ * 0.5, 0);
        p_.setFont(CardFont(small_));
        p_.setPen(QColor(60, 60, 60));
        p_.drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                    Unbroken(card_.key_figures[i].caption));
        p_.setFont(CardFont(large_, true));
        p_.setPen(Qt::black);
        // At the foot of the box, so that the values of a row stand on one line
        // whatever their captions take.
        p_.drawText(inner.adjusted(0, caption_height, 0, -small_ * 0.45),
                    Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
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

  // The height a section's heading takes, with the room under it.
  double HeadingHeight() const { return QFontMetricsF(CardFont(small_, true)).height() * 1.2; }

  void DrawHeading(const std::string& heading, double left, double width, double top) {
    const QFont font = CardFont(small_, true);
    p_.setFont(font);
    p_.setPen(Qt::black);
    p_.drawText(QRectF(left, top, width, QFontMetricsF(font).height()), Q(heading));
  }

  // A section's heading and lines from `top`; returns where it ends. Drawn only
  // where `draw`, else measured.
  double Section(const CardSection& part, double left, double width, double top, bool draw) {
    const QFont body = CardFont(small_);
    if (draw) DrawHeading(part.heading, left, width, top);
    double y = top + HeadingHeight();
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

  // The lines of `part` from `first` down a column from `y`, as many as fit on
  // this page; returns the first one left over and leaves `y` below the last.
  std::size_t ColumnLines(const CardSection& part, std::size_t first, double left, double width,
                          double& y) {
    const QFont body = CardFont(small_);
    p_.setFont(body);
    p_.setPen(Qt::black);
    const double top = y;
    std::size_t line = first;
    for (; line < part.lines.size(); ++line) {
      const double height = Height(part.lines[line], body, width);
      if (y > top && !Fits(y, height)) break;
      p_.drawText(QRectF(left, y, width, height), Qt::TextWordWrap, Unbroken(part.lines[line]));
      y += height;
    }
    return line;
  }

  // Inputs left, results right, going on side by side over the next page where
  // this one ends before them; the corners below both.
  void Sections() {
    const double column = (area_.width() - small_ * 2) / 2;
    const double right = area_.left() + column + small_ * 2;
    if (card_.sections.size() >= 2) {
      const CardSection &inputs = card_.sections[0], &results = card_.sections[1];
      const QFont body = CardFont(small_);
      // The headings stay with their first lines.
      Room(HeadingHeight() +
           std::max(inputs.lines.empty() ? 0 : Height(inputs.lines[0], body, column),
                    results.lines.empty() ? 0 : Height(results.lines[0], body, column)));
      DrawHeading(inputs.heading, area_.left(), column, y_);
      DrawHeading(results.heading, right, column, y_);
      double left_y = y_ + HeadingHeight(), right_y = left_y;
      std::size_t left_next = 0, right_next = 0;
      for (;;) {
        left_next = ColumnLines(inputs, left_next, area_.left(), column, left_y);
        right_next = ColumnLines(results, right_next, right, column, right_y);
        y_ = std::max(left_y, right_y);
        if (left_next == inputs.lines.size() && right_next == results.lines.size()) break;
        NewPage();
        left_y = right_y = y_;
      }
      y_ += small_;
    }
    for (std::size_t i = 2; i < card_.sections.size(); ++i) {
      Room(Section(card_.sections[i], area_.left(), area_.width(), 0, false));
      y_ = Section(card_.sections[i], area_.left(), area_.width(), y_, true) + small_;
    }
  }

  // The dive's levels, and a day's dives with their totals under them.
  void Levels() {
    for (const CardTable* table : {&card_.levels, &card_.day}) {
      if (table->rows.empty()) continue;
      const QFontMetricsF metrics(CardFont(small_));
      Room(metrics.height() * 1.15 * (static_cast<double>(table->rows.size()) + 2.5));
      y_ += DrawTable(p_, QRectF(area_.left(), y_, area_.width(), 0), *table, small_) + small_;
    }
    if (!card_.day_totals.empty()) {
      Paragraph(card_.day_totals, CardFont(small_), Qt::black);
      y_ += small_;
    }
  }

  void Problems(const std::string& heading, const std::vector<std::string>& texts,
                const QColor& colour) {
    if (texts.empty()) return;
    // The heading stays with its first line.
    Room(Height(heading, CardFont(small_, true), area_.width()) +
         Height("– " + texts.front(), CardFont(small_), area_.width()));
    Paragraph(heading, CardFont(small_, true), colour);
    for (const std::string& text : texts) Paragraph("– " + text, CardFont(small_), colour);
    y_ += small_ / 2;
  }

  // A picture in what is left of the page, at most half a page high; on the next
  // page where less than a fifth is left.
  void Picture(const std::function<void(const QRectF&)>& draw) {
    Room(area_.height() / 5);
    const QRectF area(area_.left(), y_, area_.width(),
                      std::clamp(bottom_ - y_, 0.0, area_.height() / 2));
    if (area.height() > 4 * small_) draw(area);
    y_ = area.bottom() + small_;
  }

  // The slate's tables in large type, two side by side, each pair kept together
  // in one size: the large figures', or as much smaller as keeps every cell on
  // one line (not below the body text's).
  void Slate() {
    const double column = (area_.width() - small_ * 2) / 2;
    for (std::size_t first = 0; first < card_.slate.size(); first += 2) {
      const std::size_t last = std::min(first + 2, card_.slate.size());
      double size = large_;
      const auto fits = [&](double tried) {
        for (std::size_t i = first; i < last; ++i) {
          if (TableWidth(ColumnWidths(card_.slate[i], tried), tried) > column) return false;
        }
        return true;
      };
      while (size - 1 >= small_ && !fits(size)) size -= 1;
      double height = 0;
      for (std::size_t i = first; i < last; ++i) {
        height = std::max(height, TableHeight(card_.slate[i], column, size));
      }
      Room(height);
      for (std::size_t i = first; i < last; ++i) {
        const double left = area_.left() + static_cast<double>(i - first) * (column + small_ * 2);
        DrawTable(p_, QRectF(left, y_, column, 0), card_.slate[i], size);
      }
      y_ += height + small_;
    }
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
  std::size_t pages_;
  std::size_t page_number_ = 1;
  QRectF page_;
  QRectF area_;
  double small_, large_;
  double y_;
  double note_height_ = 0;
  double bottom_ = 0;
};

// The pages the card takes, laid out on a picture that records and shows nothing.
std::size_t PagesOf(const QRectF& page, const CardContent& card, const NextPage& next_page) {
  if (!next_page) return 1;
  QPicture scratch;
  QPainter painter(&scratch);
  const NextPage turn = [] {};
  return CardLayout(painter, page, card, turn, 1).Draw();
}

}  // namespace

void DrawCard(QPainter& painter, const QRectF& page, const CardContent& card,
              const NextPage& next_page) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  CardLayout(painter, page, card, next_page, PagesOf(page, card, next_page)).Draw();
  painter.restore();
}

}  // namespace nivalor::chart
