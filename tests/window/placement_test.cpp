// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

#include "test_support.h"

namespace nivalor::window {
namespace {

// The main window as it opens (its frame at the designed place) and its results
// frame on the screen.
const QRect kMain(93, 211, 793, 484);
const QRect kResults(126, 593, 433, 81);

struct PlacementCase {
  const char* name;
  QRect screen;
  QSize wanted, minimum;
  QRect expected;
  bool results_in_sight;
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& c) { return out << c.name; }

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, OpensWholeOnTheScreenAndClearOfTheResultsWhereThereIsRoom) {
  const PlacementCase& c = GetParam();
  const QRect place = PlaceFurtherWindow(c.screen, kMain, kResults, c.wanted, c.minimum);
  EXPECT_EQ(place, c.expected);
  EXPECT_TRUE(c.screen.contains(place)) << "never partly off the screen";
  EXPECT_GE(place.width(), std::min(c.minimum.width(), c.screen.width()));
  EXPECT_GE(place.height(), std::min(c.minimum.height(), c.screen.height()));
  EXPECT_EQ(!place.intersects(kResults), c.results_in_sight);
}

INSTANTIATE_TEST_SUITE_P(Screens, Placement,
                         testing::Values(
                             // Room to the right of the main window: beside it, at the size wanted.
                             PlacementCase{"wide_screen_right",
                                           QRect(0, 0, 1920, 1080),
                                           {760, 520},
                                           {300, 200},
                                           QRect(894, 211, 760, 520),
                                           true},
                             // A second screen's area that starts further right.
                             PlacementCase{"offset_screen_right",
                                           QRect(0, 24, 2560, 1416),
                                           {1000, 900},
                                           {560, 300},
                                           QRect(894, 211, 1000, 900),
                                           true},
                             // 1366 × 768: no room beside the main window; beside its results
                             // instead, narrowed, and moved up to end on the screen.
                             PlacementCase{"laptop_chart",
                                           QRect(0, 0, 1366, 768),
                                           {760, 520},
                                           {300, 200},
                                           QRect(567, 211, 760, 520),
                                           true},
                             PlacementCase{"laptop_setup_check",
                                           QRect(0, 0, 1366, 740),
                                           {1000, 666},
                                           {560, 300},
                                           QRect(567, 74, 799, 666),
                                           true},
                             // 1280 × 720 (the logical screen of 2560 × 1440 at 2×).
                             PlacementCase{"small_screen",
                                           QRect(0, 0, 1280, 720),
                                           {1000, 648},
                                           {560, 300},
                                           QRect(567, 72, 713, 648),
                                           true},
                             // Too narrow beside the results: above them.
                             PlacementCase{"narrow_screen_above",
                                           QRect(0, 0, 1000, 768),
                                           {600, 700},
                                           {560, 300},
                                           QRect(93, 0, 600, 585),
                                           true},
                             // Nowhere clear of them: whole on the screen, at its right edge.
                             PlacementCase{"tiny_screen",
                                           QRect(0, 0, 900, 640),
                                           {1000, 900},
                                           {700, 620},
                                           QRect(0, 0, 900, 640),
                                           false}),
                         [](const testing::TestParamInfo<PlacementCase>& info) {
                           return info.param.name;
                         });

// A workspace in front of the main window: centred on it where it fits, pushed
// back onto the screen where it would not, and cut to a smaller screen.
TEST(PlaceInFront, CentresOnTheMainWindowAndStaysWholeOnTheScreen) {
  struct Case {
    const char* name;
    QRect screen;
    QSize wanted;
    QRect expected;
  };
  for (const Case& c : {
           Case{"room_around", QRect(0, 0, 1920, 1080), {600, 400}, QRect(190, 253, 600, 400)},
           Case{"pushed_in", QRect(0, 0, 1920, 1080), {1400, 900}, QRect(0, 3, 1400, 900)},
           Case{"cut_to_screen", QRect(0, 0, 1366, 720), {1400, 900}, QRect(0, 0, 1366, 720)},
           Case{"offset_screen",
                QRect(1920, 0, 1280, 720),
                {1000, 600},
                QRect(1920, 120, 1000, 600)},
       }) {
    SCOPED_TRACE(c.name);
    const QRect place = PlaceInFront(c.screen, kMain, c.wanted);
    EXPECT_EQ(place, c.expected);
    EXPECT_TRUE(c.screen.contains(place));
  }
}

struct RestoreCase {
  const char* name;
  std::vector<QRect> screens;
  QRect saved;
  QSize minimum;
  std::optional<QRect> expected;
};

std::ostream& operator<<(std::ostream& out, const RestoreCase& c) { return out << c.name; }

class Restore : public testing::TestWithParam<RestoreCase> {};

TEST_P(Restore, OnlyWholeOnAScreenThereIs) {
  const RestoreCase& c = GetParam();
  const std::optional<QRect> frame = RestorableFrame(c.saved, c.screens, c.minimum);
  EXPECT_EQ(frame, c.expected);
  if (frame) {
    EXPECT_TRUE(std::any_of(c.screens.begin(), c.screens.end(), [&frame](const QRect& screen) {
      return screen.contains(*frame);
    })) << "never partly off the screens";
  }
}

const QRect kFullHd(0, 0, 1920, 1080);
const QRect kLaptop(0, 0, 1366, 768);

INSTANTIATE_TEST_SUITE_P(
    Screens, Restore,
    testing::Values(
        RestoreCase{"same_screen",
                    {kFullHd},
                    QRect(894, 211, 760, 520),
                    {300, 200},
                    QRect(894, 211, 760, 520)},
        // Remembered on a larger screen: larger than the one now, or beyond its edge.
        RestoreCase{"larger_than_the_screen_now",
                    {kLaptop},
                    QRect(0, 0, 1800, 1000),
                    {300, 200},
                    std::nullopt},
        RestoreCase{"beyond_the_smaller_screens_edge",
                    {kLaptop},
                    QRect(1500, 300, 760, 520),
                    {300, 200},
                    std::nullopt},
        // Partly off: moved onto the screen by the least that takes.
        RestoreCase{"partly_off_to_the_right",
                    {kLaptop},
                    QRect(900, 211, 760, 520),
                    {300, 200},
                    QRect(606, 211, 760, 520)},
        RestoreCase{"under_a_panel_at_the_top",
                    {QRect(0, 24, 1920, 1056)},
                    QRect(100, 0, 760, 520),
                    {300, 200},
                    QRect(100, 24, 760, 520)},
        // Two screens: the second still there, gone, left of the first, or both under it.
        RestoreCase{"on_the_second_screen",
                    {kFullHd, QRect(1920, 0, 2560, 1440)},
                    QRect(2200, 100, 1000, 900),
                    {560, 300},
                    QRect(2200, 100, 1000, 900)},
        RestoreCase{
            "second_screen_gone", {kFullHd}, QRect(2200, 100, 1000, 900), {560, 300}, std::nullopt},
        RestoreCase{"screen_left_of_the_first",
                    {QRect(-1280, 0, 1280, 1024), kFullHd},
                    QRect(-1000, 50, 700, 500),
                    {300, 200},
                    QRect(-1000, 50, 700, 500)},
        RestoreCase{"across_two_screens",
                    {kFullHd, QRect(1920, 0, 1920, 1080)},
                    QRect(1700, 100, 760, 520),
                    {300, 200},
                    QRect(1920, 100, 760, 520)},
        // Remembered smaller than the window can be now: at its minimum.
        RestoreCase{"smaller_than_its_minimum",
                    {kFullHd},
                    QRect(100, 100, 200, 150),
                    {560, 300},
                    QRect(100, 100, 560, 300)},
        RestoreCase{"no_screen", {}, QRect(0, 0, 100, 100), {10, 10}, std::nullopt}),
    [](const testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

}  // namespace
}  // namespace nivalor::window
