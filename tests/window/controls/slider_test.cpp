#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "slider_fixture.h"
#include "support/named_case.h"
#include "test_support.h"
#include "window/controls/invalid_operation.h"

namespace nivalor::window {
namespace {

using testing_support::PrintTo;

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
  EXPECT_EQ(StateShownBy(*slider_.Widget()), c.expected);
  const std::vector<SliderState> expected_seen =
      c.fires ? std::vector{c.expected} : std::vector<SliderState>{};
  EXPECT_EQ(seen_, expected_seen);
}

const ProgramCallCase kProgramCalls[] = {
    {"RangeClampsPositionUpToMin",
     {5, 0, 10},
     [](Slider& s) { s.SetRange(-3, 0, 10); },
     {0, 0, 10},
     true},
    {"RangeClampsPositionDownToMax",
     {5, 0, 10},
     [](Slider& s) { s.SetRange(20, 0, 10); },
     {10, 0, 10},
     true},
    {"RangeAroundUnmovedPosition",
     {5, 0, 10},
     [](Slider& s) { s.SetRange(5, 2, 8); },
     {5, 2, 8},
     false},
    {"RangeClampingOntoStoredPosition",
     {8, 0, 10},
     [](Slider& s) { s.SetRange(12, 0, 8); },
     {8, 0, 8},
     false},
    {"RangeOfOnePoint", {5, 0, 10}, [](Slider& s) { s.SetRange(3, 7, 7); }, {7, 7, 7}, true},
    {"PositionInside", {5, 0, 10}, [](Slider& s) { s.SetPosition(6); }, {6, 0, 10}, true},
    {"PositionClampedToMax", {5, 0, 10}, [](Slider& s) { s.SetPosition(99); }, {10, 0, 10}, true},
    {"PositionUnchanged", {5, 0, 10}, [](Slider& s) { s.SetPosition(5); }, {5, 0, 10}, false},
    {"PositionBeyondMinAlreadyThere",
     {0, 0, 10},
     [](Slider& s) { s.SetPosition(-4); },
     {0, 0, 10},
     false},
    {"MinAboveMaxIgnored", {5, 0, 10}, [](Slider& s) { s.SetMin(11); }, {5, 0, 10}, false},
    {"MinEqualToMaxTaken", {5, 0, 10}, [](Slider& s) { s.SetMin(10); }, {10, 10, 10}, true},
    {"MinAbovePositionPushesIt", {5, 0, 10}, [](Slider& s) { s.SetMin(7); }, {7, 7, 10}, true},
    {"MinBelowPositionKeepsIt", {5, 0, 10}, [](Slider& s) { s.SetMin(-5); }, {5, -5, 10}, false},
    {"MaxBelowMinIgnored", {5, 2, 10}, [](Slider& s) { s.SetMax(1); }, {5, 2, 10}, false},
    {"MaxEqualToMinTaken", {5, 2, 10}, [](Slider& s) { s.SetMax(2); }, {2, 2, 2}, true},
    {"MaxBelowPositionPullsIt", {5, 0, 10}, [](Slider& s) { s.SetMax(3); }, {3, 0, 3}, true},
    {"MaxAbovePositionKeepsIt", {5, 0, 10}, [](Slider& s) { s.SetMax(50); }, {5, 0, 50}, false},
};

INSTANTIATE_TEST_SUITE_P(Calls, SliderProgramCallTest, ::testing::ValuesIn(kProgramCalls),
                         testing_support::CaseName());

using SliderProgramTest = SliderFixture;

TEST_F(SliderProgramTest, RangeWithMinAboveMaxIsRefusedAndChangesNothing) {
  try {
    slider_.SetRange(5, 7, 3);
    FAIL() << "SetRange(5, 7, 3) was accepted";
  } catch (const EInvalidOperation& error) {
    const std::string message = error.what();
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
    seen_.push_back(StateOf(slider_));
    if (slider_.Position() % 2 != 0) slider_.SetPosition(slider_.Position() + 1);
  });

  slider_.SetPosition(3);

  EXPECT_EQ(seen_, (std::vector<SliderState>{{3, 0, 10}, {4, 0, 10}}));
  EXPECT_EQ(StateOf(slider_), (SliderState{4, 0, 10}));
  EXPECT_EQ(StateShownBy(*slider_.Widget()), (SliderState{4, 0, 10}));
}

TEST_F(SliderProgramTest, HandlerExceptionReachesTheCallerUnreported) {
  const CapturedReports reports;
  slider_.SetOnChange([] { throw std::runtime_error("Wert zu groß"); });

  EXPECT_THROW(slider_.SetPosition(8), std::runtime_error);

  EXPECT_EQ(StateOf(slider_), (SliderState{8, 0, 10}));
  EXPECT_EQ(StateShownBy(*slider_.Widget()), (SliderState{8, 0, 10}));
  EXPECT_TRUE(reports.Texts().empty());
}

}  // namespace
}  // namespace nivalor::window

namespace nivalor::window {
namespace {

TEST(SliderTicks, OneAtEveryPositionWhileTheyStayApartFewerForWideRanges) {
  Slider slider;
  slider.Widget()->resize(209, 33);
  slider.SetRange(40, 10, 60);
  EXPECT_EQ(slider.Widget()->tickInterval(), 1);
  // Typed bounds can span the whole 32-bit range; painting that many ticks
  // would freeze the window.
  slider.SetRange(0, -2147483647 - 1, 2147483647);
  const int interval = slider.Widget()->tickInterval();
  EXPECT_GE(interval, 4294967295LL / 104);
  const QImage painted = slider.Widget()->grab().toImage();  // returns, and draws
  EXPECT_FALSE(painted.isNull());
  slider.SetRange(0, 0, 2000000000);
  EXPECT_GE(slider.Widget()->tickInterval(), 2000000000 / 104);
  slider.SetRange(5, 0, 10);
  EXPECT_EQ(slider.Widget()->tickInterval(), 1);
}

}  // namespace
}  // namespace nivalor::window
