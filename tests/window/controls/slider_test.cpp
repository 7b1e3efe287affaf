// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "slider_fixture.h"
#include "slider_probe.h"
#include "support/named_case.h"
#include "test_support.h"
#include "window/controls/invalid_operation.h"
#include "window/controls/slider_style.h"

namespace nivalor::window::controls {
namespace {

using testing_support::PrintTo;

// Checks a Slider that the program moves, then the tick values and the drawing of its style. A
// table of calls runs through one parameterized test: it sets a start state, makes the call and
// compares the slider, its widget and the recorded handler runs with the row. Single tests cover
// what a row cannot express: a refused range, a handler that moves the slider again and one that
// throws. The tick tests hold TickValues to rules for wide and narrow ranges, and compare the
// style's picture with that of the base style.
struct ProgramCallCase {
  const char* name;
  SliderState start;
  std::function<void(Slider&)> call;
  SliderState expected;
  bool fires;
};

class SliderProgramCallTest : public SliderFixture,
                              public ::testing::WithParamInterface<ProgramCallCase> {};

// The handler records the state it sees, so a recorded `expected` also proves that the handler
// ran inside the call, after all three values had been taken.
TEST_P(SliderProgramCallTest, TakesClampedValuesAndFiresOnlyWhenPositionMoved) {
  const ProgramCallCase& c = GetParam();
  StartAt(c.start);

  c.call(slider_);

  EXPECT_EQ(StateOf(slider_), c.expected);
  // The slider and its widget are asked separately, so a value that reached just one of them fails
  // here.
  EXPECT_EQ(StateShownBy(*slider_.Widget()), c.expected);
  // A quiet call must leave the list empty and a firing one exactly one entry, so a second run of
  // the handler fails as much as a missing one.
  const std::vector<SliderState> expected_seen =
      c.fires ? std::vector{c.expected} : std::vector<SliderState>{};
  EXPECT_EQ(seen_, expected_seen);
}

// States and SetRange both put the position first: {5, 0, 10} is position 5 on 0..10. What counts
// for firing is the clamped position, not the requested one: starting at 8, SetRange(12, 0, 8)
// clamps 12 to 8, which is already stored, so the range changes and the handler stays quiet.
const ProgramCallCase kProgramCalls[] = {
    {"range_clamps_position_up_to_min",
     {5, 0, 10},
     [](Slider& s) { s.SetRange(-3, 0, 10); },
     {0, 0, 10},
     true},
    {"range_clamps_position_down_to_max",
     {5, 0, 10},
     [](Slider& s) { s.SetRange(20, 0, 10); },
     {10, 0, 10},
     true},
    {"range_around_unmoved_position",
     {5, 0, 10},
     [](Slider& s) { s.SetRange(5, 2, 8); },
     {5, 2, 8},
     false},
    {"range_clamping_onto_stored_position",
     {8, 0, 10},
     [](Slider& s) { s.SetRange(12, 0, 8); },
     {8, 0, 8},
     false},
    {"range_of_one_point", {5, 0, 10}, [](Slider& s) { s.SetRange(3, 7, 7); }, {7, 7, 7}, true},
    {"position_inside", {5, 0, 10}, [](Slider& s) { s.SetPosition(6); }, {6, 0, 10}, true},
    {"position_clamped_to_max",
     {5, 0, 10},
     [](Slider& s) { s.SetPosition(99); },
     {10, 0, 10},
     true},
    {"position_unchanged", {5, 0, 10}, [](Slider& s) { s.SetPosition(5); }, {5, 0, 10}, false},
    {"position_beyond_min_already_there",
     {0, 0, 10},
     [](Slider& s) { s.SetPosition(-4); },
     {0, 0, 10},
     false},
    {"min_above_max_ignored", {5, 0, 10}, [](Slider& s) { s.SetMin(11); }, {5, 0, 10}, false},
    {"min_equal_to_max_taken", {5, 0, 10}, [](Slider& s) { s.SetMin(10); }, {10, 10, 10}, true},
    {"min_above_position_pushes_it", {5, 0, 10}, [](Slider& s) { s.SetMin(7); }, {7, 7, 10}, true},
    {"min_below_position_keeps_it",
     {5, 0, 10},
     [](Slider& s) { s.SetMin(-5); },
     {5, -5, 10},
     false},
    {"max_below_min_ignored", {5, 2, 10}, [](Slider& s) { s.SetMax(1); }, {5, 2, 10}, false},
    {"max_equal_to_min_taken", {5, 2, 10}, [](Slider& s) { s.SetMax(2); }, {2, 2, 2}, true},
    {"max_below_position_pulls_it", {5, 0, 10}, [](Slider& s) { s.SetMax(3); }, {3, 0, 3}, true},
    {"max_above_position_keeps_it", {5, 0, 10}, [](Slider& s) { s.SetMax(50); }, {5, 0, 50}, false},
};

INSTANTIATE_TEST_SUITE_P(Calls, SliderProgramCallTest, ::testing::ValuesIn(kProgramCalls),
                         testing_support::CaseName());

using SliderProgramTest = SliderFixture;

// SetMin(11) on 0..10 is silently ignored, but SetRange with its limits crossed throws. The checks
// after the catch show that the refusal leaves the fixture's 5 on 0..10 whole, with no value half
// taken.
TEST_F(SliderProgramTest, RangeWithMinAboveMaxIsRefusedAndChangesNothing) {
  try {
    slider_.SetRange(5, 7, 3);
    // FAIL returns from the test, so the state checks below run only after the exception was
    // caught.
    FAIL() << "SetRange(5, 7, 3) was accepted";
  } catch (const EInvalidOperation& error) {
    const std::string message = error.what();
    // Only the two limits are searched for, which leaves the wording free to differ by language.
    EXPECT_NE(message.find('7'), std::string::npos) << message;
    EXPECT_NE(message.find('3'), std::string::npos) << message;
  }
  EXPECT_EQ(StateOf(slider_), (SliderState{5, 0, 10}));
  EXPECT_EQ(StateShownBy(*slider_.Widget()), (SliderState{5, 0, 10}));
  EXPECT_TRUE(seen_.empty());
}

TEST_F(SliderProgramTest, HandlerMovingTheSliderAgainNestsAndWidgetShowsTheLastPosition) {
  // Snaps odd positions to the next even one from inside the handler.
  slider_.SetOnChange([this] {
    // Recording has to come before the nested move: afterwards the position is already 4, and the
    // outer run would record 4 as well.
    seen_.push_back(StateOf(slider_));
    if (slider_.Position() % 2 != 0) slider_.SetPosition(slider_.Position() + 1);
  });

  // The outer run records 3, finds it odd and sets 4; the nested run records 4, finds it even and
  // ends the recursion.
  slider_.SetPosition(3);

  EXPECT_EQ(seen_, (std::vector<SliderState>{{3, 0, 10}, {4, 0, 10}}));
  EXPECT_EQ(StateOf(slider_), (SliderState{4, 0, 10}));
  EXPECT_EQ(StateShownBy(*slider_.Widget()), (SliderState{4, 0, 10}));
}

// The new position is in place before the handler runs, so its exception leaves 8 in both slider
// and widget. A program call has a caller to throw to, hence no report; the same error under a key
// press is reported instead.
TEST_F(SliderProgramTest, HandlerExceptionReachesTheCallerUnreported) {
  const CapturedReports reports;
  slider_.SetOnChange([] { throw std::runtime_error("Wert zu groß"); });

  EXPECT_THROW(slider_.SetPosition(8), std::runtime_error);

  EXPECT_EQ(StateOf(slider_), (SliderState{8, 0, 10}));
  EXPECT_EQ(StateShownBy(*slider_.Widget()), (SliderState{8, 0, 10}));
  EXPECT_TRUE(reports.Texts().empty());
}

}  // namespace
}  // namespace nivalor::window::controls

namespace nivalor::window::controls {
namespace {

// An interval of 0 leaves the step to TickValues: on 0..10 it then yields every position, on very
// wide ranges far fewer.
struct TickCase {
  const char* name;
  int min, max, interval;
  std::vector<int> expected;  // empty: only the general rules are checked
};

// Two rows differ in their end: 0..10 by 4 would go on to 12, two past the maximum, and stops at
// 8; 0..9 by 5 would go on to 10, one past it, and gets a tick at 9. The smallest int is written
// as a difference because the literal 2147483648 does not fit an int.
const TickCase kTickCases[] = {
    {"every_position_of_the_start_range", 0, 10, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"given_interval", 0, 10, 4, {0, 4, 8}},
    {"step_landing_just_past_max_ticks_max", 0, 9, 5, {0, 5, 9}},
    {"one_point", 7, 7, 0, {7}},
    {"near_the_top_of_the_range", 2147483646, 2147483647, 0, {2147483646, 2147483647}},
    {"whole_unsigned_span", -2147483647 - 1, 2147483647, 0, {}},
    {"up_to_int_max", 0, 2147483647, 0, {}},
    {"just_below_int_max", 10, 2147483640, 0, {}},
    {"tenths_near_the_top", 8, 2147483646, 0, {}},
};

class TickValuesTest : public ::testing::TestWithParam<TickCase> {};

// The ticks of any 32-bit range end, stay inside it, rise, and stay two pixels apart.
TEST_P(TickValuesTest, StayFewAndInsideTheRange) {
  const TickCase& c = GetParam();
  constexpr int kExtent = 209;
  const std::vector<int> ticks = TickValues(c.min, c.max, c.interval, kExtent);
  if (!c.expected.empty()) {
    EXPECT_EQ(ticks, c.expected);
  }
  // This must stop the test, since front() and back() below are undefined on an empty vector.
  ASSERT_FALSE(ticks.empty());
  // Two pixels apart, 209 pixels hold 104 gaps and so 105 ticks; the bound of 106 leaves room for
  // one more.
  EXPECT_LE(ticks.size(), std::size_t{kExtent / 2 + 2});
  EXPECT_EQ(ticks.front(), c.min);
  EXPECT_TRUE(std::is_sorted(ticks.begin(), ticks.end()));
  // Sorted and without equal neighbours means strictly rising. With the first tick at the minimum
  // and the last at most the maximum, no tick can lie outside the range.
  EXPECT_EQ(std::adjacent_find(ticks.begin(), ticks.end()), ticks.end());
  EXPECT_LE(ticks.back(), c.max);
}

INSTANTIATE_TEST_SUITE_P(Ranges, TickValuesTest, ::testing::ValuesIn(kTickCases),
                         testing_support::CaseName());

// What the style drew before it laid out the ticks itself: the base style with the thumb
// length changed, and nothing else.
class ThumbLengthOnly final : public QProxyStyle {
 public:
  ThumbLengthOnly() : QProxyStyle(QStringLiteral("Fusion")) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_SliderLength) return 20;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QImage Drawn(QStyle& style, const QStyleOptionSlider& option) {
  QImage image(option.rect.size(), QImage::Format_ARGB32);
  // A new QImage holds undefined pixels; without the fill, two pictures could differ where nothing
  // was drawn.
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image it paints on is returned.
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_Slider, &option, &painter);
  }
  return image;
}

TEST(SliderTicks, LookAsTheBaseStyleDrawsThemOnOrdinaryRanges) {
  Slider slider;
  slider.Widget()->resize(209, 33);
  ThumbLengthOnly base;
  // With 20 of the 209 pixels taken by the thumb, 189 are left for the values: 10..60 puts its 50
  // steps nearly 4 pixels apart, 2..8 its 6 steps about 31. Both are wide enough to draw a tick at
  // every position.
  for (const SliderState range : {SliderState{40, 10, 60}, SliderState{3, 2, 8}}) {
    slider.SetRange(range.position, range.min, range.max);
    QStyleOptionSlider option = StyleOptionOf(*slider.Widget());
    option.subControls =
        QStyle::SC_SliderGroove | QStyle::SC_SliderHandle | QStyle::SC_SliderTickmarks;
    option.tickInterval = 1;
    // Fusion leaves its tick pen as the groove left it, which differs on the very first paint,
    // before the groove's pixmaps are cached: compare what a window shows from then on.
    Drawn(base, option);
    EXPECT_EQ(Drawn(*SliderStyle(), option), Drawn(base, option)) << range.min << ".." << range.max;
  }
}

}  // namespace
}  // namespace nivalor::window::controls
