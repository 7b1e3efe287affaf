// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart's words never collide: drawn for a table of plans and setups at every
// size the program draws the chart, no text covers another, a corner's dot or an
// arrow, none crosses a limit line, and none is cut at the plot's edge.
#include <gtest/gtest.h>

#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <string>
#include <utility>

#include "chart/chart_content.h"
#include "chart/chart_drawing.h"
#include "chart/plan_card.h"
#include "drawn_chart.h"
#include "mix/plan.h"
#include "mix/setup_check.h"
#include "support/number_styles.h"

namespace nivalor::chart {
namespace {

using testing_support::kComma;

// A chart as the chart window and nivalor-calc draw it, and as the card and the
// setup check's window do: without its headline and notes, which they write out
// beside it.
struct NamedChart {
  const char* name;
  ChartContent content;
  ChartContent without_notes;
};

NamedChart PlanOf(const char* name, double t_min, double t_max, double vo2_min, double vo2_max,
                  double po2_min, double po2_max) {
  mix::TMixModel m{t_min, t_max, vo2_min, vo2_max, po2_min, po2_max};
  mix::Recalculate(m);
  const mix::PlanResult plan = mix::Plan(m);
  return {name, PlanChart(plan, kComma, texts::Texts()),
          PlanCard(plan, kComma, texts::Texts(), QDate(2026, 12, 15)).chart};
}

NamedChart SetupOf(const char* name, double fo2, double flow, double vo2_min, double vo2_max,
                   double t_max) {
  mix::SetupInputs setup;
  setup.fo2 = fo2;
  setup.flow = flow;
  setup.plan = {0, t_max, vo2_min, vo2_max, 0.2, 1.6};
  setup = mix::Profiled(setup);
  const mix::SetupResult result = mix::CheckSetup(setup);
  return {name, SetupChart(setup, result, kComma, texts::Texts()),
          SetupCard(setup, result, kComma, texts::Texts(), QDate(2026, 12, 15)).chart};
}

std::vector<NamedChart> Charts() {
  return {
      PlanOf("start plan", 0, 40, 0.3, 2.0, 0.2, 1.6),
      PlanOf("shallow", 0, 6, 0.5, 1.5, 0.2, 1.4),
      PlanOf("deep", 30, 90, 0.5, 1.5, 0.2, 1.4),
      PlanOf("narrow range", 30, 32, 0.5, 1.5, 0.2, 1.4),
      PlanOf("wide range", 0, 100, 0.3, 3.0, 0.16, 1.6),
      PlanOf("shallowest below deepest", 20, 10, 0.3, 2.0, 0.2, 1.6),
      SetupOf("setup 32 % at 12 l/min", 0.32, 12, 0.5, 1.5, 30),
      SetupOf("setup 40 % at 8 l/min, deep", 0.40, 8, 0.3, 2.0, 45),
      SetupOf("setup 21 % at 15 l/min", 0.21, 15, 0.5, 2.5, 20),
  };
}

// Every size the program draws the chart in: the chart window at its default size and
// narrowed beside the main window, the setup check's chart, the chart areas of the plan
// and setup cards on A4 and A5 (in points), and the file of nivalor-calc --chart.
struct Size {
  const char* name;
  QSizeF size;
  bool without_notes;
};
constexpr Size kSizes[] = {
    {"chart window", {760, 520}, false},
    {"chart window narrowed", {708, 520}, false},
    {"chart window small", {480, 360}, false},
    {"setup check, one column", {740, 300}, true},
    {"setup check, two columns", {480, 300}, true},
    {"A4 plan card", {523.6, 199}, true},
    {"A4 setup card", {523.6, 385.3}, true},
    {"A5 plan card", {369.6, 272.3}, true},
    {"A5 setup card", {369.6, 229}, true},
    {"--chart file", {720, 450}, false},
};

// Two boxes that share more than a hair: glyph boxes of neighbouring lines touch.
bool Overlap(const QRectF& a, const QRectF& b) {
  const QRectF both = a.intersected(b);
  return both.width() > 0.5 && both.height() > 0.5;
}

std::string Named(const DrawnText& text) {
  const QRectF& box = text.box;
  return "\"" + text.text.toStdString() + "\" at " + std::to_string(box.x()) + "," +
         std::to_string(box.y()) + " " + std::to_string(box.width()) + "x" +
         std::to_string(box.height());
}

// The limit lines: the floor, the ceiling and the tolerated band's edges, drawn
// across the whole plot.
bool IsLimit(const DrawnLine& drawn, const QRectF& plot) {
  const bool limit_colour =
      drawn.colour == LimitColour() || drawn.colour == BandColour().darker(150);
  return limit_colour && drawn.line.dy() == 0 && drawn.line.length() > 0.9 * plot.width();
}

// The plot: where the grid lies.
QRectF PlotOf(const RecordingEngine& recorded) {
  QRectF plot;
  for (const DrawnLine& drawn : recorded.lines) {
    if (drawn.colour != PaperInk().grid) continue;
    plot |= QRectF(drawn.line.p1(), drawn.line.p2()).normalized();
  }
  return plot;
}

QString Bare(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// Each corner's value and each line's end is written in the plot, or named in the
// note under it; in a plot of a window's height, all in the plot.
void ExpectEveryValueShown(const ChartContent& content, const RecordingEngine& drawn, bool roomy) {
  QString everything;
  QStringList words;
  for (const DrawnText& text : drawn.texts) {
    everything += text.text;
    words << text.text;
  }
  const QString unlabelled = QString::fromStdString(content.unlabelled).section(u'%', 0, 0);
  const bool noted = Bare(everything).contains(Bare(unlabelled));
  std::vector<std::pair<QString, QString>> values;  // as labelled, as the note names it
  for (const ChartMarker& corner : content.corners) {
    values.emplace_back(QString::fromStdString(corner.label),
                        QString::fromStdString(corner.spelled));
  }
  for (const ChartLine& line : content.lines) {
    if (line.beyond.empty()) continue;
    const QString beyond = QStringLiteral("↑ ") + QString::fromStdString(line.beyond);
    values.emplace_back(beyond, QString::fromStdString(line.label) + " " + beyond);
  }
  for (const auto& [label, spelled] : values) {
    const bool labelled = words.contains(label);
    EXPECT_TRUE(labelled || (noted && Bare(everything).contains(Bare(spelled))))
        << label.toStdString() << " neither in the plot nor in the note";
    if (roomy) {
      EXPECT_TRUE(labelled) << label.toStdString();
    }
  }
}

TEST(ChartWords, NeverCollideAtAnySizeTheChartIsDrawn) {
  for (const NamedChart& chart : Charts()) {
    for (const auto& [size_name, size, without_notes] : kSizes) {
      SCOPED_TRACE(std::string(chart.name) + ", " + size_name);
      const RecordingDevice device(size.toSize());
      {
        QPainter painter(const_cast<RecordingDevice*>(&device));
        DrawChart(painter, QRectF(QPointF(0, 0), size),
                  without_notes ? chart.without_notes : chart.content);
      }
      const RecordingEngine& drawn = device.Recorded();
      const QRectF plot = PlotOf(drawn);
      ASSERT_FALSE(plot.isEmpty());
      const QRectF area(QPointF(0, 0), size);
      std::vector<const DrawnText*> words;
      for (const DrawnText& text : drawn.texts) {
        if (!text.text.trimmed().isEmpty()) words.push_back(&text);
      }
      ASSERT_GT(words.size(), 10u);
      for (std::size_t i = 0; i < words.size(); ++i) {
        const DrawnText& text = *words[i];
        const QRectF& box = text.box;
        EXPECT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box)) << Named(text);
        EXPECT_TRUE(plot.contains(box) || !Overlap(plot, box))
            << "cut at the plot's edge: " << Named(text);
        for (std::size_t j = 0; j < i; ++j) {
          EXPECT_FALSE(Overlap(box, words[j]->box)) << Named(text) << " on " << Named(*words[j]);
        }
        for (const QRectF& dot : drawn.dots) {
          EXPECT_FALSE(Overlap(box, dot)) << Named(text) << " on a dot";
        }
        for (const QRectF& arrow : drawn.shapes) {
          EXPECT_FALSE(Overlap(box, arrow)) << Named(text) << " on an arrow";
        }
        for (const DrawnLine& line : drawn.lines) {
          if (!IsLimit(line, plot)) continue;
          const double half = line.width / 2;
          const QRectF stroke(QPointF(line.line.x1(), line.line.y1() - half),
                              QPointF(line.line.x2(), line.line.y2() + half));
          EXPECT_FALSE(Overlap(box, stroke.normalized()))
              << Named(text) << " crosses the limit at " << line.line.y1();
        }
      }
      ExpectEveryValueShown(without_notes ? chart.without_notes : chart.content, drawn,
                            plot.height() >= 200);
    }
  }
}

}  // namespace
}  // namespace nivalor::chart
