// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "chart/chart_content.h"
#include "chart/chart_drawing.h"
#include "chart/chart_labels.h"
#include "chart/picture_file.h"
#include "chart/plan_card.h"
#include "look/cue_colours.h"
#include "mix/mix_model.h"
#include "mix/plan.h"
#include "mix/plan_check.h"
#include "mix/practical_plan.h"
#include "mix/setup_check.h"
#include "support/number_styles.h"

namespace nivalor::chart {
namespace {

using testing_support::kComma;
using testing_support::kPoint;

mix::TMixModel Plan(double t_min, double t_max, double vo2_min, double vo2_max, double po2_min,
                    double po2_max) {
  mix::TMixModel m{t_min, t_max, vo2_min, vo2_max, po2_min, po2_max};
  mix::Recalculate(m);
  return m;
}

ChartContent ChartOf(const mix::TMixModel& m) {
  return PlanChart(mix::Plan(m), kComma, texts::Texts());
}

// The chart of `content` drawn into an image of `size`, and where it put things.
struct Drawn {
  Drawn(const ChartContent& content, QSize size)
      : image(size, QImage::Format_RGB32),
        layout(content, QRectF(QPointF(0, 0), size)),
        geometry(layout.Geometry()) {
    image.fill(Qt::black);
    QPainter painter(&image);
    DrawChart(painter, QRectF(QPointF(0, 0), size), content);
  }

  QColor At(double depth, double po2) const {
    return image.pixelColor(geometry.At(depth, po2).toPoint());
  }

  QImage image;
  ChartLayout layout;
  const ChartGeometry& geometry;
};

double Distance(const QColor& a, const QColor& b) {
  return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// The start plan: 0 to 40 m, 0,3 to 2,0 l/min, 0,2 to 1,6 bar. Its loop holds 32 % O2 at
// 0,3 l/min and 20 % at 2,0 l/min, at every depth; its gas 33,75 %.
class StartPlanChart : public ::testing::Test {
 protected:
  const mix::TMixModel plan_ = Plan(0, 40, 0.3, 2.0, 0.2, 1.6);
  const ChartContent content_ = ChartOf(plan_);
  const Drawn drawn_{content_, QSize(900, 600)};
};

TEST_F(StartPlanChart, TheLinesGoThroughTheLoopsPressures) {
  ASSERT_EQ(content_.lines.size(), 3u);
  EXPECT_NEAR(content_.lines[0].fraction, 0.32, 1e-12);
  EXPECT_NEAR(content_.lines[1].fraction, 0.20, 1e-12);
  EXPECT_NEAR(content_.lines[2].fraction, plan_.fo2_dosiergas, 1e-15);
  // At 25 m (3,5 bar): 1,12 and 0,70 bar, away from the legend, the markers and each other.
  EXPECT_LT(Distance(drawn_.At(25, 0.32 * 3.5), LowestConsumptionColour()), 40);
  // The highest consumption's line is dashed: one of a few neighbouring points is on a dash.
  bool dash_seen = false;
  for (double depth = 24; depth < 26; depth += 0.25) {
    const double po2 = 0.20 * (1 + depth / 10);
    dash_seen = dash_seen || Distance(drawn_.At(depth, po2), HighestConsumptionColour()) < 40;
  }
  EXPECT_TRUE(dash_seen);
  // Half a bar off a line there is none.
  EXPECT_GT(Distance(drawn_.At(25, 0.32 * 3.5 - 0.5), LowestConsumptionColour()), 100);
}

TEST_F(StartPlanChart, TheToleratedBandIsShadedAndTheRegionsBeyondTheLimitsHatched) {
  // Beyond the planned 40 m, at 0,6 bar: inside the band; at 0,18 bar: between the floor
  // and the band, white.
  const QColor band = drawn_.At(47, 0.6);
  EXPECT_GT(band.green(), band.red() + 20);
  EXPECT_GT(band.green(), band.blue() + 20);
  EXPECT_EQ(drawn_.At(47, 0.18), QColor(Qt::white));
  // The floor: a dashed line at 0,16 bar; one of a few neighbouring points is on a dash.
  bool floor_seen = false;
  for (double depth = 44; depth < 48; depth += 0.25) {
    floor_seen = floor_seen || Distance(drawn_.At(depth, 0.16), LimitColour()) < 60;
  }
  EXPECT_TRUE(floor_seen);
  // Below the floor the hypoxic region is tinted red, not white.
  const QColor hypoxic = drawn_.At(47, 0.05);
  EXPECT_GT(hypoxic.red(), hypoxic.green());
}

TEST_F(StartPlanChart, TheFourCornersAreMarkedAndLabelled) {
  ASSERT_EQ(content_.corners.size(), 4u);
  EXPECT_EQ(content_.corners[2].label, "1,60");
  EXPECT_FALSE(content_.corners[2].warned);
  EXPECT_LT(Distance(drawn_.At(40, 1.6), Qt::black), 40);
  EXPECT_LT(Distance(drawn_.At(0, 0.2), Qt::black), 40);
}

// On screen the chart takes the palette's background and text; every colour that
// carries a word or a line reads on it, in a light palette as on paper and in a dark one.
TEST(ScreenInk, FollowsThePaletteAndKeepsEveryLineAndWordLegible) {
  const ChartInk paper = PaperInk();
  for (const auto& [base, text] : {std::pair{QColor(Qt::white), QColor(Qt::black)},
                                   {QColor(35, 35, 35), QColor(Qt::white)},
                                   {QColor(20, 30, 60), QColor(230, 230, 230)}}) {
    SCOPED_TRACE(base.name().toStdString());
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    const ChartInk ink = ScreenInk(palette);
    EXPECT_EQ(ink.paper, base);
    EXPECT_EQ(ink.ink, text);
    for (const QColor& colour : {ink.region_text, ink.lowest, ink.highest, ink.dosing_gas,
                                 ink.limit, ink.warning, ink.notice}) {
      EXPECT_GE(look::Contrast(colour, base), look::kLeastContrast) << colour.name().toStdString();
    }
    if (base == Qt::white) {
      EXPECT_EQ(ink.lowest, paper.lowest);
      EXPECT_EQ(ink.warning, paper.warning);
      EXPECT_EQ(ink.notice, paper.notice);
    }
  }
  // Drawn in a dark palette: its background where nothing else is, and the lines lighter.
  QPalette dark;
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::Text, Qt::white);
  const ChartContent content = ChartOf(Plan(0, 40, 0.3, 2.0, 0.2, 1.6));
  QImage image(900, 600, QImage::Format_RGB32);
  QPainter painter(&image);
  DrawChart(painter, QRectF(image.rect()), content, ScreenInk(dark));
  painter.end();
  const ChartLayout layout(content, QRectF(image.rect()));
  const ChartGeometry& geometry = layout.Geometry();
  EXPECT_EQ(image.pixelColor(geometry.At(47, 0.18).toPoint()), QColor(35, 35, 35));
  const QColor line = image.pixelColor(geometry.At(25, 0.32 * 3.5).toPoint());
  EXPECT_GT(look::Luminance(line), look::Luminance(LowestConsumptionColour()));
}

TEST(PlanChart, ACornerOutsideTheLimitsIsMarkedInTheWarningColour) {
  // Shallowest below deepest: at 20 m with 0,3 l/min the loop would reach 2,40 bar.
  const ChartContent content = ChartOf(Plan(20, 10, 0.3, 2.0, 0.2, 1.6));
  const Drawn drawn(content, QSize(900, 600));
  bool warned = false;
  for (const ChartMarker& marker : content.corners) {
    if (!marker.warned) continue;
    warned = true;
    if (marker.po2 < content.po2_end) {
      EXPECT_LT(Distance(drawn.At(marker.depth, marker.po2), look::WarningColour()), 40);
    }
  }
  EXPECT_TRUE(warned);
  ASSERT_FALSE(content.notes.empty());
  EXPECT_EQ(content.notes.front().level, mix::Level::kWarning);
}

TEST(PlanChart, SpeaksGermanWithTheUsersDecimalMark) {
  const ChartContent content = ChartOf(Plan(0, 40, 0.3, 2.0, 0.2, 1.6));
  EXPECT_EQ(content.depth_axis, "Tiefe [m]");
  EXPECT_EQ(content.po2_axis, "pO2 im Loop [bar]");
  EXPECT_EQ(content.band_label, "toleriert 0,20 bis 1,60 bar");
  EXPECT_EQ(content.lines[0].label, "Loop bei 0,3 l/min");
  EXPECT_EQ(content.planned_label, "geplant 0,0 bis 40,0 m");
  // The depth axis reaches a little beyond 40 m.
  EXPECT_EQ(content.depth_end, 50.0);
  // Its two warnings first, then its three notices, then what to mix and set.
  ASSERT_EQ(content.notes.size(), 6u);
  EXPECT_EQ(content.notes[0].level, mix::Level::kWarning);
  EXPECT_EQ(content.notes[1].level, mix::Level::kWarning);
  EXPECT_EQ(content.notes[2].level, mix::Level::kNotice);
  EXPECT_EQ(content.notes[4].text.rfind("Gasdichte im Loop bei 40,0 m: 6,09 g/l", 0), 0u);
  EXPECT_EQ(content.notes[5].text,
            "Praktische Planung (±1,0 Prozentpunkte, ±5,0 %): 31,0 % O2, 16,9 l/min");
  EXPECT_FALSE(content.notes[5].level.has_value());
}

// A warned plan says so over the plot; its lines that leave the plot say where
// they go; its notes are written whole, however long, under the legend.
// Notes that would leave the plot less than six lines give way, the last first, to one
// note that says where they stand, in the colour of the gravest of them.
TEST(PlanChart, NotesWithoutRoomGiveWayToTheirPlace) {
  ChartContent crowded = ChartOf(Plan(0, 40, 0.3, 2.0, 0.2, 1.6));
  const std::vector<ChartNote> notes = crowded.notes;
  for (int i = 0; i < 3; ++i) crowded.notes.insert(crowded.notes.end(), notes.begin(), notes.end());
  const ChartGeometry geometry(crowded, QRectF(0, 0, 720, 450));
  ASSERT_FALSE(geometry.NoteTexts().empty());
  ASSERT_LT(geometry.NoteTexts().size(), crowded.notes.size());
  EXPECT_EQ(geometry.NoteTexts().back().text, crowded.notes_left_out);
  EXPECT_EQ(geometry.NoteTexts().back().level, mix::Level::kWarning);  // warnings among them
  EXPECT_GE(geometry.Plot().height(), 6 * geometry.LineHeight() - 1e-9);
  EXPECT_LE(geometry.Notes().back().bottom(), 450.0);
  // With room for all, all stand.
  const ChartGeometry roomy(crowded, QRectF(0, 0, 720, 2400));
  EXPECT_EQ(roomy.NoteTexts().size(), crowded.notes.size());
}

TEST(PlanChart, AWarnedPlanSaysSoAndLosesNoWordAndNoLine) {
  const ChartContent warned = ChartOf(Plan(0, 40, 0.3, 2.0, 0.2, 1.6));
  EXPECT_EQ(warned.headline,
            "2 WARNUNGEN: Diese Planung taugt nicht zum Tauchen. Die Gründe stehen unter dem "
            "Diagramm.");
  // At 50 m (6 bar) the loop at 0,3 l/min (32,0 %) reaches 1,92 bar, the gas (33,75 %)
  // 2,03 bar, over the axis's 1,8 bar; the loop at 2,0 l/min (20,0 %) 1,20 bar.
  ASSERT_EQ(warned.lines.size(), 3u);
  EXPECT_EQ(warned.lines[0].beyond, "1,92 bar bei 50,0 m");
  EXPECT_EQ(warned.lines[1].beyond, "");
  EXPECT_EQ(warned.lines[2].beyond, "2,03 bar bei 50,0 m");
  EXPECT_EQ(ChartOf(Plan(0, 20, 0.3, 2.0, 0.2, 1.2)).headline, "");  // notices only

  // Narrow: every note wraps into lines of its own, the legend and the plot above them.
  for (const QSize size : {QSize(900, 600), QSize(420, 700)}) {
    SCOPED_TRACE(size.width());
    const ChartGeometry geometry(warned, QRectF(QPointF(0, 0), size));
    ASSERT_EQ(geometry.Notes().size(), warned.notes.size());
    const QFontMetricsF metrics(PageFont(static_cast<int>(std::lround(geometry.FontPixels()))));
    for (std::size_t i = 0; i < warned.notes.size(); ++i) {
      const QRectF& box = geometry.Notes()[i];
      const QRectF needed = metrics.boundingRect(QRectF(0, 0, box.width(), 1e6), Qt::TextWordWrap,
                                                 QString::fromStdString(warned.notes[i].text));
      EXPECT_GE(box.height() + 0.5, needed.height()) << warned.notes[i].text;
      EXPECT_LE(box.bottom(), size.height());
      if (i > 0) {
        EXPECT_GE(box.top(), geometry.Notes()[i - 1].bottom());
      }
    }
    EXPECT_GT(geometry.Notes().front().height(), 1.5 * metrics.height());  // it wrapped
    EXPECT_LT(geometry.Plot().bottom(), geometry.LegendTop());
    EXPECT_GT(geometry.Plot().top(), geometry.Headline().bottom());
  }
}

TEST(PlanChart, IsSharpAtAScaleFactorOfTwo) {
  const ChartContent content = ChartOf(Plan(0, 40, 0.3, 2.0, 0.2, 1.6));
  QImage image(QSize(1800, 1200), QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    DrawChart(painter, QRectF(0, 0, 900, 600), content);
  }
  const ChartLayout layout(content, QRectF(0, 0, 900, 600));
  const QPointF on_line = layout.Geometry().At(25, 0.32 * 3.5) * 2;
  EXPECT_LT(Distance(image.pixelColor(on_line.toPoint()), LowestConsumptionColour()), 40);
  // The line is drawn in device pixels: two pixels off its middle it is still solid.
  EXPECT_LT(
      Distance(image.pixelColor((on_line + QPointF(0, 1)).toPoint()), LowestConsumptionColour()),
      60);
}

class CardFiles : public ::testing::Test {
 protected:
  QString PathOf(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

  static QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  static bool Save(const QString& path, const std::optional<QByteArray>& drawn) {
    QFile file(path);
    return drawn && file.open(QIODevice::WriteOnly) && file.write(*drawn) == drawn->size();
  }

  // The card as a PDF on `paper`, written to `name`.
  QString CardPdf(const CardContent& card, QPageSize::PageSizeId paper, const char* name) const {
    const QString pdf = PathOf(name);
    EXPECT_TRUE(Save(
        pdf, DrawPages(FileKind::kPdf, QPageSize(paper),
                       {QString::fromStdString(card.title), QString::fromStdString(card.subject)},
                       [&card](QPainter& painter, const QRectF& page, const NextPage& next_page) {
                         DrawCard(painter, page, card, next_page);
                       })));
    return pdf;
  }

  QTemporaryDir folder_;
};

// A plan hypoxic at the surface as calculated, whose practical plan holds: the card shows
// the practical plan in its key figures and what the unrounded solution would break apart.
TEST_F(CardFiles, ThePdfHoldsThePlanOnOnePageThatRenders) {
  const mix::TMixModel plan = Plan(5, 40, 0.3, 2.0, 0.2, 1.6);
  const CardContent card = PlanCard(mix::Plan(plan), kComma, texts::Texts(), QDate(2026, 12, 15));
  const QString pdf = CardPdf(card, QPageSize::A4, "card.pdf");
  const QString text = Run("pdftotext", {"-layout", pdf, "-"}).simplified();
  for (const char* expected :
       {"Nivalor – 31,0 % O2, 15,8 l/min", "erstellt am 15.12.2026 mit Nivalor",
        "min. Einsatztiefe [m]: 5,0", "Dosierung [l/min]: 8,2", "bei 5,0 m und 2,0 l/min: 0,20 bar",
        "Hinweise beachten", "Mischen", "Einstellen",
        "Die ungerundete Lösung (Dosierung und %O2 Dosiergas in den Ergebnissen) bräche",
        "Hypoxie beim Aufstieg", "HINWEIS, diese Planung braucht Aufmerksamkeit", "Tiefe [m]",
        "Planungshilfe"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
  }
  EXPECT_TRUE(Run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
  Run("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, PathOf("page")});
  const QImage page(PathOf("page.png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_NEAR(static_cast<double>(page.height()) / page.width(), 297.0 / 210.0, 0.01);  // A4
}

// The card for the boat, on A4 and on A5: its key figures and the fields to fill
// in by hand, every warning whole, its fonts embedded, its title in the file; a
// card longer than its page goes on over more pages, losing nothing.
TEST_F(CardFiles, TheBoatCardOnA4AndA5LosesNothingAndSaysWhatItIs) {
  mix::SetupInputs setup;
  setup.fo2 = 0.32;
  setup.flow = 12;
  setup.reserve = 70;
  setup.plan.vo2_min = 0.5;
  setup.plan.vo2_max = 1.5;
  setup.plan.po2_max = 1.4;
  setup.levels = {{30, 8}, {15, 10}, {38.5, 1.5}};  // the last below the usable depth
  setup = mix::Profiled(setup);
  const mix::SetupResult result = mix::CheckSetup(setup);
  const CardContent card = SetupCard(setup, result, kComma, texts::Texts(), QDate(2026, 12, 15));
  ASSERT_FALSE(card.warnings.empty());
  for (const auto& [paper, name] :
       {std::pair{QPageSize::A4, "a4.pdf"}, {QPageSize::A5, "a5.pdf"}}) {
    SCOPED_TRACE(name);
    const QString pdf = CardPdf(card, paper, name);
    const QString text = Run("pdftotext", {pdf, "-"}).simplified();
    for (const char* expected :
         {"Dosiergas", "32,0 % O2", "Dosierfluss", "12,0 l/min", "nutzbare Maximaltiefe",
          "38,2 m (der Loop begrenzt)", "analysiert: ________ % O2", "gemessen: ________ l/min",
          "Datum/Unterschrift:", "Stufen", "Planungshilfe"}) {
      EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                              << text.toStdString();
    }
    // The legend whole, in two columns or in one.
    for (const char* entry :
         {"Dosiergas pur (Spülung, Bailout)", "Hypoxiegrenze 0,16 bar, Höchstgrenze 1,6 bar"}) {
      EXPECT_TRUE(text.contains(QString::fromUtf8(entry))) << entry;
    }
    EXPECT_FALSE(text.contains(u'…')) << "nothing cut short";
    // Every warning whole, wherever its lines break (pdftotext drops the hyphen of a
    // word broken at one, as a reader would).
    const auto bare = [](QString words) {
      return words.remove(QRegularExpression(QStringLiteral("[\\s\u2060-]")));
    };
    for (const std::string& warning : card.warnings) {
      EXPECT_TRUE(bare(text).contains(bare(QString::fromStdString(warning)))) << warning;
    }
    const QString info = Run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Nivalor – 32,0 % O2, 12,0 l/min\\n")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Nivalor \\d"))) << info.toStdString();
    // pdffonts: two header lines, then one line per font whose "emb" column says yes.
    const QStringList fonts = Run("pdffonts", {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
      EXPECT_TRUE(font.contains(QRegularExpression("\\byes\\s+(yes|no)\\s+(yes|no)\\s+\\d+")))
          << font.toStdString();
    }
  }
}

// A card's title names the dosing its key figures show, with the user's decimal
// mark: a plan's practical plan, else the plan's own flow and gas where they answer
// its question; a plan without an answer keeps the program's line. The file's
// subject says which kind of card it is, and of which values.
TEST(CardTitle, NamesTheDosingTheKeyFiguresShow) {
  const QDate date(2026, 12, 15);
  mix::TMixModel start;
  mix::SetStartValues(start);
  mix::Recalculate(start);
  mix::SetupInputs setup;
  setup.fo2 = 0.32;
  setup.flow = 13.3;
  const struct {
    const char* name;
    CardContent card;
    const char* title;
    const char* subject;
  } cases[] = {
      {"the start plan's practical plan", PlanCard(mix::Plan(start), kComma, texts::Texts(), date),
       "Nivalor – 31,0 % O2, 16,9 l/min",
       "Nivalor – Gasplanung für ein aktives SCR: 31,0 % O2, 16,9 l/min"},
      {"with a decimal point", PlanCard(mix::Plan(start), kPoint, texts::Texts(), date),
       "Nivalor – 31.0 % O2, 16.9 l/min",
       "Nivalor – Gasplanung für ein aktives SCR: 31.0 % O2, 16.9 l/min"},
      {"no practical plan: the plan's own values",
       PlanCard(mix::Plan(Plan(0, 40, 0.3, 2.5, 0.2, 1.4)), kComma, texts::Texts(), date),
       "Nivalor – 29,0 % O2, 22,3 l/min",
       "Nivalor – Gasplanung für ein aktives SCR: 29,0 %, 22,3 l/min"},
      {"no steady state: no answer",
       PlanCard(mix::Plan(Plan(0, 60, 0.3, 2.0, 0.2, 1.2)), kComma, texts::Texts(), date),
       "Nivalor – Gasplanung für ein aktives SCR",
       "Nivalor – Gasplanung für ein aktives SCR: 16,6 %, -47,3 l/min"},
      {"a setup", SetupCard(setup, mix::CheckSetup(setup), kComma, texts::Texts(), date),
       "Nivalor – 32,0 % O2, 13,3 l/min",
       "Nivalor – Prüfung einer Ausrüstung: 32,0 % O2, 13,3 l/min"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.card.title, c.title);
    EXPECT_EQ(c.card.subject, c.subject);
  }
}

// A card and the problems of the values in its key figures.
struct VerdictCase {
  const char* name;
  CardContent card;
  std::vector<mix::PlanProblem> shown;
};

// The verdict a card of values with `problems` gives: its band's headline and
// its count in the plural's form, "1 Warnung", "2 Warnungen"; no band where neither.
struct ExpectedVerdict {
  explicit ExpectedVerdict(const std::vector<mix::PlanProblem>& problems)
      : warnings(static_cast<std::size_t>(std::count_if(problems.begin(), problems.end(),
                                                        [](const mix::PlanProblem& problem) {
                                                          return mix::LevelOf(problem.kind) ==
                                                                 mix::Level::kWarning;
                                                        }))),
        notices(problems.size() - warnings) {
    if (warnings > 0) {
      headline = QStringLiteral("NICHT TAUCHEN");
      count = warnings == 1 ? QStringLiteral("1 Warnung")
                            : QStringLiteral("%1 Warnungen").arg(warnings);
    } else if (notices > 0) {
      headline = QStringLiteral("Hinweise beachten");
      count =
          notices == 1 ? QStringLiteral("1 Hinweis") : QStringLiteral("%1 Hinweise").arg(notices);
    }
  }
  std::size_t warnings, notices;
  QString headline, count;
};

// The problems of the values a plan's card shows: its practical plan's, checked as
// the setup check judges them, where it has one; the plan's own where it has none.
std::vector<mix::PlanProblem> ShownOf(const mix::PlanResult& plan) {
  const mix::PracticalPlan& practical = plan.facts.practical;
  if (!practical.dosing) return plan.problems;
  return mix::CheckLoopWithSuggestions(plan.model, *practical.dosing, plan.facts.tolerances);
}

// The start plan (its practical plan with notices), a plan of wide consumption (no
// practical plan, warned) and a setup that holds, each with the verdict of the values
// it shows, and the start plan's card given the verdict of another list.
std::vector<VerdictCase> VerdictCases() {
  const QDate date(2026, 12, 15);
  mix::TMixModel start;
  mix::SetStartValues(start);
  mix::Recalculate(start);
  const mix::PlanResult start_plan = mix::Plan(start);
  const mix::PlanResult wide = mix::Plan(Plan(0, 40, 0.3, 2.5, 0.2, 1.4));
  mix::SetupInputs holding;
  holding.plan = mix::TMixModel{0, 30, 0.5, 1.5, 0.2, 1.4};
  holding.cylinder = 7;
  holding.reserve = 70;
  holding.bottom_time = 5;
  const mix::SetupResult checked = mix::CheckSetup(holding);
  using K = mix::PlanProblemKind;
  const std::vector<mix::PlanProblem> notices = {mix::MakeProblem<K::kLoopLeanerThanAir>(),
                                                 mix::MakeProblem<K::kGasDensityHigh>()};
  CardContent other = PlanCard(start_plan, kComma, texts::Texts(), date);
  other.verdict = VerdictOf(notices, texts::Texts());
  return {
      {"start plan", PlanCard(start_plan, kComma, texts::Texts(), date), ShownOf(start_plan)},
      {"wide consumption", PlanCard(wide, kComma, texts::Texts(), date), ShownOf(wide)},
      {"holding setup", SetupCard(holding, checked, kComma, texts::Texts(), date),
       checked.problems},
      {"notices of another list", other, notices},
  };
}

// The cases give each of the three verdicts.
TEST(VerdictCases, GiveAWarnedANoticedAndACleanCard) {
  bool warned = false, noticed = false, clean = false;
  for (const VerdictCase& verdict : VerdictCases()) {
    const ExpectedVerdict expected(verdict.shown);
    warned = warned || expected.warnings > 0;
    noticed = noticed || (expected.warnings == 0 && expected.notices > 0);
    clean = clean || expected.headline.isEmpty();
  }
  EXPECT_TRUE(warned && noticed && clean) << warned << noticed << clean;
}

// On A4 and A5: the verdict stands above the key figures on the first page, or
// no band where the figures have neither warnings nor notices; every page has
// the card's title and its number of all ("Seite 2 von 2").
TEST_F(CardFiles, TheVerdictStandsAboveTheKeyFiguresAndEveryPageSaysWhichItIs) {
  for (const VerdictCase& verdict : VerdictCases()) {
    for (const auto& [paper, name] :
         {std::pair{QPageSize::A4, "a4.pdf"}, {QPageSize::A5, "a5.pdf"}}) {
      SCOPED_TRACE(std::string(verdict.name) + ", " + name);
      const ExpectedVerdict expected(verdict.shown);
      EXPECT_EQ(verdict.card.verdict.warnings, expected.warnings);
      EXPECT_EQ(verdict.card.verdict.notices, expected.notices);
      const QString pdf = CardPdf(verdict.card, paper, name);
      const QRegularExpressionMatch pages =
          QRegularExpression("Pages:\\s+(\\d+)\\n").match(Run("pdfinfo", {pdf}));
      ASSERT_TRUE(pages.hasMatch());
      const int count = pages.captured(1).toInt();
      for (int page = 1; page <= count; ++page) {
        const QString number = QString::number(page);
        const QString text = Run("pdftotext", {"-f", number, "-l", number, pdf, "-"}).simplified();
        EXPECT_TRUE(text.contains(QString::fromStdString(verdict.card.title))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von %2").arg(page).arg(count)))
            << page << "\n"
            << text.toStdString();
      }
      const QString first = Run("pdftotext", {"-f", "1", "-l", "1", pdf, "-"}).simplified();
      const qsizetype figures =
          first.indexOf(QString::fromStdString(verdict.card.key_figures.front().caption));
      ASSERT_GE(figures, 0);
      if (!expected.headline.isEmpty()) {
        const qsizetype band = first.indexOf(expected.headline);
        EXPECT_GE(band, 0) << first.toStdString();
        EXPECT_LT(band, figures);
        EXPECT_TRUE(first.contains(expected.count + QStringLiteral(" zu den Werten dieser Karte")))
            << expected.count.toStdString() << "\n"
            << first.toStdString();
      } else {
        const QString all = Run("pdftotext", {pdf, "-"});
        EXPECT_FALSE(all.contains("NICHT TAUCHEN") || all.contains("Hinweise beachten"));
      }
    }
  }
}

// Down the left edge of the card's area the band and the key figures' frames
// show their colours: the band in the warning colour and each row of figures
// framed in it where the figures have warnings, an amber band over grey frames
// where they have notices only, and neither colour on a clean card.
TEST(PlanCardDrawing, TheBandAndTheFramesShowTheVerdictsColour) {
  constexpr double kPixelsPerPoint = 2;
  for (const VerdictCase& verdict : VerdictCases()) {
    SCOPED_TRACE(verdict.name);
    const QSizeF page = QPageSize(QPageSize::A5).size(QPageSize::Point);
    QImage image((page * kPixelsPerPoint).toSize(), QImage::Format_RGB32);
    {
      QPainter painter(&image);
      painter.scale(kPixelsPerPoint, kPixelsPerPoint);
      DrawCard(painter, QRectF(QPointF(0, 0), page), verdict.card);
    }
    // The runs of `colour` down the first whole column of pixels inside the
    // area's left edge, in the top third of the page (a warned card's frames are
    // 2 pt wide, centred on the edge).
    const int edge =
        static_cast<int>(std::ceil(std::max(24.0, page.width() * 0.06) * kPixelsPerPoint));
    const auto runs = [&image, edge](const QColor& colour) {
      int found = 0;
      bool inside = false;
      for (int y = 0; y < image.height() / 3; ++y) {
        const bool now = Distance(image.pixelColor(edge, y), colour) < 40;
        found += now && !inside ? 1 : 0;
        inside = now;
      }
      return found;
    };
    const ExpectedVerdict expected(verdict.shown);
    const int band = expected.headline.isEmpty() ? 0 : 1;
    if (expected.warnings > 0) {
      // Rows of at most four: the plan's four figures in one, a setup's six in two.
      const int framed_rows = static_cast<int>((verdict.card.key_figures.size() + 3) / 4);
      EXPECT_EQ(runs(look::WarningColour()), band + framed_rows);
      EXPECT_EQ(runs(look::NoticeColour()), 0);
    } else {
      EXPECT_EQ(runs(look::WarningColour()), 0);
      EXPECT_EQ(runs(look::NoticeColour()), band);
    }
  }
}

// The verdict counts the problems by their level; its words say how many.
TEST(CardVerdict, CountsTheWarningsAndNoticesOfTheValuesShown) {
  using K = mix::PlanProblemKind;
  const struct {
    std::vector<mix::PlanProblem> problems;
    std::size_t warnings, notices;
    const char* headline;
    const char* count;
  } cases[] = {
      {{}, 0, 0, "", ""},
      {{mix::MakeProblem<K::kLoopLeanerThanAir>()},
       0,
       1,
       "Hinweise beachten",
       "1 Hinweis zu den Werten dieser Karte, er steht weiter unten"},
      {{mix::MakeProblem<K::kGasDensityHigh>(), mix::MakeProblem<K::kLoopLeanerThanAir>(),
        mix::MakeProblem<K::kSmallWorkloadMargin>()},
       0,
       3,
       "Hinweise beachten",
       "3 Hinweise zu den Werten dieser Karte, sie stehen weiter unten"},
      {{mix::MakeProblem<K::kLoopLeanerThanAir>(), mix::MakeProblem<K::kHypoxicAtSurface>()},
       1,
       1,
       "NICHT TAUCHEN",
       "1 Warnung zu den Werten dieser Karte, der Grund steht weiter unten"},
      {{mix::MakeProblem<K::kDosingGasAboveMod>(), mix::MakeProblem<K::kGasDensityHigh>(),
        mix::MakeProblem<K::kHyperoxicWithinTolerance>()},
       2,
       1,
       "NICHT TAUCHEN",
       "2 Warnungen zu den Werten dieser Karte, die Gründe stehen weiter unten"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    const CardVerdict verdict = VerdictOf(c.problems, texts::Texts());
    EXPECT_EQ(verdict.warnings, c.warnings);
    EXPECT_EQ(verdict.notices, c.notices);
    EXPECT_EQ(verdict.headline, c.headline);
    EXPECT_EQ(verdict.count, c.count);
  }
}

TEST_F(CardFiles, TheSvgParsesAndHoldsTheLoopLines) {
  const ChartContent content = ChartOf(Plan(0, 40, 0.3, 2.0, 0.2, 1.6));
  const QString svg = PathOf("chart.svg");
  ASSERT_TRUE(Save(svg, DrawPicture(FileKind::kSvg, QSizeF(720, 450),
                                    [&content](QPainter& painter, const QRectF& area) {
                                      DrawChart(painter, area, content);
                                    })));
  EXPECT_TRUE(QSvgRenderer(svg).isValid());
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray xml = file.readAll();
  for (const QColor& series :
       {LowestConsumptionColour(), HighestConsumptionColour(), DosingGasColour()}) {
    EXPECT_TRUE(xml.contains(("stroke=\"" + series.name() + "\"").toLatin1()))
        << series.name().toStdString();
  }
  EXPECT_TRUE(xml.contains("Loop bei 0,3 l/min"));
}

// However deep the plan, the depth labels stand side by side without touching.
TEST(DepthTicks, LabelsNeverOverlap) {
  for (const double t_max : {40.0, 1234.5, 1e7, 3.3e17, 1e300}) {
    for (const double width : {300.0, 720.0}) {
      SCOPED_TRACE(t_max);
      const ChartContent content = ChartOf(Plan(0, t_max, 0.3, 2.0, 0.2, 1.6));
      const ChartGeometry geometry(content, QRectF(0, 0, width, 450));
      const std::vector<AxisTick> ticks = geometry.DepthTicks();
      ASSERT_GE(ticks.size(), 2u);
      const QFontMetricsF metrics(PageFont(static_cast<int>(std::lround(geometry.FontPixels()))));
      for (std::size_t i = 1; i < ticks.size(); ++i) {
        const double gap =
            geometry.At(ticks[i].value, 0).x() - geometry.At(ticks[i - 1].value, 0).x();
        EXPECT_LT((metrics.horizontalAdvance(ticks[i].label) +
                   metrics.horizontalAdvance(ticks[i - 1].label)) /
                      2,
                  gap)
            << ticks[i - 1].label.toStdString() << " " << ticks[i].label.toStdString();
        EXPECT_LE(ticks[i].label.size(), 12) << ticks[i].label.toStdString();
      }
    }
  }
}

TEST(KindOfFile, ByItsEndingInAnyCase) {
  EXPECT_EQ(KindOfFile("a/b.pdf"), FileKind::kPdf);
  EXPECT_EQ(KindOfFile("B.SVG"), FileKind::kSvg);
  EXPECT_EQ(KindOfFile("x.Png"), FileKind::kPng);
  EXPECT_FALSE(KindOfFile("plan.txt").has_value());
  EXPECT_FALSE(KindOfFile("plan").has_value());
}

TEST(UsersPaper, IsA5WhereTheUserSaysSoElseA4) {
  qputenv("PAPERSIZE", "a5");
  EXPECT_EQ(UsersPaper().id(), QPageSize::A5);
  qputenv("PAPERSIZE", "letter");
  EXPECT_EQ(UsersPaper().id(), QPageSize::A4);
  qunsetenv("PAPERSIZE");
}

// /etc/papersize as Debian's libpaper writes it: comments, then the paper's name.
TEST(PaperOf, TheFirstLineThatIsNoCommentNamesThePaper) {
  EXPECT_EQ(PaperOf("# the system's paper\n\na5\n").id(), QPageSize::A5);
  EXPECT_EQ(PaperOf("  A5  \n").id(), QPageSize::A5);
  EXPECT_EQ(PaperOf("letter\na5\n").id(), QPageSize::A4);
  EXPECT_EQ(PaperOf("# a5\n").id(), QPageSize::A4);
  EXPECT_EQ(PaperOf("").id(), QPageSize::A4);
}

}  // namespace
}  // namespace nivalor::chart

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
