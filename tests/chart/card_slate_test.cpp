// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// A setup's card is the diver's slate: the stops of the loop and of the bailout
// large enough to read under water, and the dive's profile.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "chart/drawn_chart.h"
#include "chart/plan_card.h"
#include "mix/setup_check.h"
#include "support/number_styles.h"

namespace nivalor::chart {
namespace {

using testing_support::kComma;

// What a card drew on its pages, the texts of the first page apart.
struct DrawnCard {
  explicit DrawnCard(const CardContent& card) : device(QSize(595, 842)) {  // A4 in points
    QPainter painter(&device);
    DrawCard(painter, QRectF(0, 0, 595, 842), card, [this] {
      if (first_page == 0) first_page = device.Recorded().texts.size();
    });
    ++pages;
  }
  std::vector<DrawnText> FirstPage() const {
    const std::vector<DrawnText>& all = device.Recorded().texts;
    return {all.begin(),
            all.begin() + static_cast<std::ptrdiff_t>(first_page ? first_page : all.size())};
  }
  RecordingDevice device;
  std::size_t first_page = 0;
  int pages = 0;
};

// Half the A4 page's width in points: where the slate's right table begins.
constexpr double kHalfPage = 595.0 / 2;

// The text `words` on the line of `row` (or below `below` where there is no row
// yet), beginning from `left` to `right`; the leftmost (or topmost) such.
const DrawnText* Find(const std::vector<DrawnText>& texts, const std::string& words, double left,
                      double right, double below, const DrawnText* row = nullptr) {
  const DrawnText* found = nullptr;
  for (const DrawnText& text : texts) {
    if (text.text != QString::fromStdString(words)) continue;
    if (text.box.left() < left || text.box.left() >= right) continue;
    const bool placed =
        row ? std::abs(text.box.center().y() - row->box.center().y()) < 1 : text.box.top() > below;
    if (!placed) continue;
    if (!found || (row ? text.box.left() < found->box.left() : text.box.top() < found->box.top())) {
      found = &text;
    }
  }
  return found;
}

// Each stop's cells from the table's second column to `last`, one line each, in
// order down the page, in type at least a third larger than the body text's.
void ExpectSlateRows(const std::vector<DrawnText>& page, std::size_t stops, std::size_t last,
                     double left, double body_height,
                     const std::function<std::vector<std::string>(std::size_t)>& cells) {
  double below = 0;
  for (std::size_t stop = 0; stop < stops; ++stop) {
    const std::vector<std::string> row = cells(stop);
    SCOPED_TRACE(row[1] + " m, stop " + std::to_string(stop + 1));
    const DrawnText* depth = Find(page, row[1], left, left + kHalfPage, below);
    ASSERT_NE(depth, nullptr);
    EXPECT_GT(depth->box.height(), body_height * 4 / 3);
    double right = depth->box.right();
    for (std::size_t cell = 2; cell <= last; ++cell) {
      const DrawnText* found = Find(page, row[cell], right, left + kHalfPage, below, depth);
      ASSERT_NE(found, nullptr) << row[cell];
      right = found->box.right();
    }
    below = depth->box.top() + 1;
  }
}

TEST(SetupCardSlate, ListsEveryStopOfTheLoopAndTheBailoutLargeAndInOrder) {
  mix::SetupInputs setup;
  setup.fo2 = 0.32;
  setup.flow = 12;
  setup.plan.vo2_min = 0.5;
  setup.plan.vo2_max = 1.5;
  setup.plan.po2_max = 1.4;
  setup.levels = {{40, 30}};
  setup.deco_planned = true;
  setup.deco_fo2 = 0.5;
  setup.deco_cylinder = 7;
  setup.deco_fill = 200;
  setup = mix::Profiled(setup);
  const mix::SetupResult result = mix::CheckSetup(setup);
  const mix::DiveResult& dive = result.dive;
  ASSERT_GE(dive.deco.stops.size(), 5u);
  ASSERT_GE(dive.bailout.ascent.stops.size(), 5u);
  const texts::Catalogue& texts = texts::Texts();
  const CardContent card = SetupCard(setup, result, kComma, texts, QDate(2026, 12, 18));
  const DrawnCard drawn(card);
  const std::vector<DrawnText> page = drawn.FirstPage();

  // The body text: the first line of the inputs.
  const auto body = std::find_if(page.begin(), page.end(), [](const DrawnText& text) {
    return text.text.startsWith(QStringLiteral("Dosiergas [% O2]:"));
  });
  ASSERT_NE(body, page.end());
  ASSERT_GT(body->box.height(), 0);
  // The loop's stops on the left (depth, minutes, runtime), the bailout's on the
  // right half (and its gas).
  ExpectSlateRows(page, dive.deco.stops.size(), 3, 0, body->box.height(),
                  [&](std::size_t stop) { return texts.StopCells(dive, stop, kComma); });
  ExpectSlateRows(page, dive.bailout.ascent.stops.size(), 4, kHalfPage, body->box.height(),
                  [&](std::size_t stop) { return texts.BailoutStopCells(dive, stop, kComma); });
  // Their headings say what they are: the stops' total, the bailout's depth.
  for (const char* heading : {"Stopps im Loop:", "Bailout-Aufstieg ab 40,0 m"}) {
    EXPECT_TRUE(std::any_of(page.begin(), page.end(), [&](const DrawnText& text) {
      // A number keeps its unit on its line with a no-break space.
      return QString(text.text).replace(QChar(0xA0), u' ').startsWith(QString::fromUtf8(heading));
    })) << heading;
  }

  // The profile, with its legend, on a later page.
  const std::vector<DrawnText>& all = drawn.device.Recorded().texts;
  for (const std::string& label : {card.profile->loop_label, card.profile->bailout_label}) {
    EXPECT_TRUE(std::any_of(
        all.begin() + static_cast<std::ptrdiff_t>(drawn.first_page), all.end(),
        [&](const DrawnText& text) { return text.text == QString::fromStdString(label); }))
        << label;
  }
}

// A day's card lists each dive with its cells and the day's totals; a single
// dive's has no day.
TEST(SetupCardDay, ListsEachDiveAndTheDaysTotals) {
  mix::SetupInputs setup;
  setup.levels = {{18, 35}};
  setup.earlier_dives = {{{{25, 20}}, 60}, {{{20, 30}}, 45}};
  setup = mix::Profiled(setup);
  const mix::SetupResult result = mix::CheckSetup(setup);
  const texts::Catalogue& texts = texts::Texts();
  const CardContent card = SetupCard(setup, result, kComma, texts, QDate(2026, 12, 18));
  ASSERT_EQ(card.day.rows.size(), 3u);
  const auto words = [](QString text) { return text.replace(QChar(0xA0), u' '); };
  QStringList drawn;
  const DrawnCard pages(card);
  for (const DrawnText& text : pages.device.Recorded().texts) drawn << words(text.text);
  EXPECT_TRUE(drawn.contains("Der Tag"));
  for (std::size_t dive = 0; dive < 3; ++dive) {
    for (const std::string& cell : texts.DayCells(setup, result, dive, kComma)) {
      EXPECT_TRUE(drawn.contains(QString::fromStdString(cell))) << cell;
    }
  }
  EXPECT_TRUE(drawn.join(u' ').contains(
      words(QString::fromStdString(texts.DayTotals(result.day, kComma))).left(40)));
  setup.earlier_dives.clear();
  const CardContent single =
      SetupCard(setup, mix::CheckSetup(setup), kComma, texts, QDate(2026, 12, 18));
  EXPECT_TRUE(single.day.rows.empty());
  EXPECT_TRUE(single.day_totals.empty());
}

// A card checked for a mountain lake says so under its title, where every key
// figure is read; one checked for 1 bar and 10 m per bar says nothing.
TEST(SetupCardDay, NamesTheLakeItWasCheckedFor) {
  mix::SetupInputs setup;
  setup.where = {0.805, mix::Water::kFresh, 1900.0};
  const texts::Catalogue& texts = texts::Texts();
  const CardContent card =
      SetupCard(setup, mix::CheckSetup(setup), kComma, texts, QDate(2026, 12, 18));
  ASSERT_FALSE(card.conditions.empty());
  const DrawnCard pages(card);
  const std::vector<DrawnText>& drawn = pages.device.Recorded().texts;
  // Drawn with its units held to their numbers (no-break spaces).
  const auto at = std::find_if(drawn.begin(), drawn.end(), [&](DrawnText text) {
    return text.text.replace(QChar(0xA0), u' ') == QString::fromStdString(card.conditions);
  });
  ASSERT_NE(at, drawn.end());
  // Before the first key figure.
  const auto figure = std::find_if(drawn.begin(), drawn.end(), [&](const DrawnText& text) {
    return text.text == QString::fromStdString(card.key_figures[0].caption);
  });
  EXPECT_LT(at, figure);
  setup.where = {};
  EXPECT_TRUE(SetupCard(setup, mix::CheckSetup(setup), kComma, texts, QDate(2026, 12, 18))
                  .conditions.empty());
}

// A plan's card has no dive: neither slate nor profile.
TEST(SetupCardSlate, APlansCardHasNone) {
  mix::TMixModel start;
  mix::SetStartValues(start);
  mix::Recalculate(start);
  const CardContent card = PlanCard(mix::Plan(start), kComma, texts::Texts(), QDate(2026, 12, 18));
  EXPECT_TRUE(card.slate.empty());
  EXPECT_FALSE(card.profile.has_value());
}

}  // namespace
}  // namespace nivalor::chart
