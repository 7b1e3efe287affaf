// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/card_preview.h"

#include <gtest/gtest.h>

#include <ostream>

namespace nivalor::window {
namespace {

// An A4 page at 96 dpi with the preview's margin round it, an A5 one, the tool
// bar and borders round the view, a scroll bar's width, and the main window.
const QSizeF kA4(884.2, 1213.6);
const QSizeF kA5(623, 858);
const QSize kChrome(4, 60);
constexpr int kScrollBar = 16;
const QRect kMain(100, 100, 800, 500);

struct PreviewCase {
  const char* name;
  QSizeF page;
  QRect screen, over;
  QRect expected;
  bool actual_size;
};

std::ostream& operator<<(std::ostream& out, const PreviewCase& c) { return out << c.name; }

class Preview : public testing::TestWithParam<PreviewCase> {};

TEST_P(Preview, ShowsThePageAtFullSizeWhereTheScreenHasRoomAndStaysOnIt) {
  const PreviewCase& c = GetParam();
  const PreviewPlace place = PlacePreview(c.page, kChrome, kScrollBar, c.screen, c.over);
  EXPECT_EQ(place.frame, c.expected);
  EXPECT_EQ(place.actual_size, c.actual_size);
  EXPECT_TRUE(c.screen.contains(place.frame)) << "never larger than the screen, never off it";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Preview,
    testing::Values(
        // Room for the whole page at 100 %: as large as it, centred on the main
        // window as far as the screen's top allows.
        PreviewCase{"tall_screen", kA4, QRect(0, 0, 2560, 1600), kMain, QRect(55, 0, 889, 1274),
                    true},
        // Full HD under a panel: 100 %, as high as the screen, a scroll bar beside the page.
        PreviewCase{"full_hd", kA4, QRect(0, 30, 1920, 1050), kMain, QRect(47, 30, 905, 1050),
                    true},
        PreviewCase{"laptop", kA4, QRect(0, 0, 1366, 768), kMain, QRect(47, 0, 905, 768), true},
        // Narrower than the page at 100 %: as wide as the screen, the page fitted to it.
        PreviewCase{"narrow", kA4, QRect(0, 0, 800, 600), kMain, QRect(0, 0, 800, 600), false},
        // A page that, fitted to the width, is shorter than the screen: no higher than it.
        PreviewCase{"narrow_short_page", QSizeF(884.2, 600), QRect(0, 0, 800, 1000), kMain,
                    QRect(0, 54, 800, 590), false},
        // A main window near the screen's right edge: moved left onto the screen.
        PreviewCase{"main_window_at_the_edge", kA4, QRect(0, 30, 1920, 1050),
                    QRect(1500, 100, 400, 300), QRect(1015, 30, 905, 1050), true},
        // A5 fits whole on full HD.
        PreviewCase{"a5_whole", kA5, QRect(0, 30, 1920, 1050), kMain, QRect(186, 30, 627, 918),
                    true},
        // A second screen right of the first.
        PreviewCase{"second_screen", kA4, QRect(1920, 0, 1280, 1024), QRect(2000, 200, 800, 500),
                    QRect(1947, 0, 905, 1024), true}),
    [](const testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nivalor::window
