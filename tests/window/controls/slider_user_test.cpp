// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <stdexcept>
#include <vector>

#include "slider_fixture.h"
#include "slider_probe.h"
#include "support/named_case.h"
#include "test_support.h"

namespace nivalor::window::controls {
namespace {

using testing_support::PrintTo;

// Drives the slider as a user does, with key, mouse and wheel events sent to its widget, and
// checks how often the handler runs and what it sees. Tests start at 5 on 0..10 unless they call
// StartAt, aim with the points the probe reads from the style, and mostly end in
// ExpectFiredOnceAt. Keys, track clicks and click heights are tables; holding, dragging, the wheel
// and a throwing handler have tests of their own.
class SliderUserTest : public SliderFixture {
 protected:
  // The thumb and track points are computed from the widget's size, so it is fixed before a test
  // aims at anything.
  SliderUserTest() { slider_.Widget()->setGeometry(0, 0, 220, 40); }

  QSlider& widget() { return *slider_.Widget(); }

  // Expects one run of the handler, seeing `position`, which is also what is kept and shown.
  void ExpectFiredOnceAt(int position) {
    // The range is fixed at 0..10, so a test that ends here must not change it.
    const SliderState expected{position, 0, 10};
    // The whole recording is compared, so a test with two actions has to clear seen_ in between.
    EXPECT_EQ(seen_, std::vector{expected});
    EXPECT_EQ(StateOf(slider_), expected);
    EXPECT_EQ(widget().value(), position);
  }

  void Wheel(int angle_delta) {
    const QPointF inside = widget().rect().center();
    QWheelEvent event(inside, widget().mapToGlobal(inside), QPoint(), QPoint(0, angle_delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns, so the handler has already run when Wheel is done.
    QApplication::sendEvent(&widget(), &event);
  }
};

struct KeyCase {
  const char* name;
  int start;
  Qt::Key key;
  int expected;
};

class SliderKeyTest : public SliderUserTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SliderKeyTest, FiresOnceWithTheResultingPosition) {
  const KeyCase& c = GetParam();
  StartAt({c.start, 0, 10});

  QTest::keyClick(&widget(), c.key);

  ExpectFiredOnceAt(c.expected);
}

// A page step is 2, so Page Up takes 5 to 7, while from 9 it is stopped at 10. The last two rows
// differ from a program call: SetPosition with the current position stays quiet, but a slider key
// fires even when the position cannot move.
const KeyCase kKeys[] = {
    {"right_steps_up", 5, Qt::Key_Right, 6},
    {"left_steps_down", 5, Qt::Key_Left, 4},
    {"up_steps_up", 5, Qt::Key_Up, 6},
    {"down_steps_down", 5, Qt::Key_Down, 4},
    {"page_up_jumps_two", 5, Qt::Key_PageUp, 7},
    {"page_down_jumps_two", 5, Qt::Key_PageDown, 3},
    {"page_up_stops_at_max", 9, Qt::Key_PageUp, 10},
    {"home_goes_to_min", 5, Qt::Key_Home, 0},
    {"end_goes_to_max", 5, Qt::Key_End, 10},
    {"right_at_max_still_fires", 10, Qt::Key_Right, 10},
    {"left_at_min_still_fires", 0, Qt::Key_Left, 0},
};

INSTANTIATE_TEST_SUITE_P(Keys, SliderKeyTest, ::testing::ValuesIn(kKeys),
                         testing_support::CaseName());

TEST_F(SliderUserTest, KeyThatIsNoSliderKeyFiresNothing) {
  QTest::keyClick(&widget(), Qt::Key_A);

  EXPECT_TRUE(seen_.empty());
}

struct TrackClickCase {
  const char* name;
  int aimed_at;
  int expected;
};

class SliderTrackClickTest : public SliderUserTest,
                             public ::testing::WithParamInterface<TrackClickCase> {};

TEST_P(SliderTrackClickTest, PressAndReleaseFireOnceAfterOnePageStep) {
  const TrackClickCase& c = GetParam();

  // The aimed value only chooses the side of the thumb: a click at 10 moves 5 by one page step to
  // 7, not to 10.
  QTest::mouseClick(&widget(), Qt::LeftButton, {}, TrackPointAt(widget(), c.aimed_at));

  ExpectFiredOnceAt(c.expected);
}

const TrackClickCase kTrackClicks[] = {
    {"right_of_thumb", 10, 7},
    {"left_of_thumb", 0, 3},
};

INSTANTIATE_TEST_SUITE_P(TrackClicks, SliderTrackClickTest, ::testing::ValuesIn(kTrackClicks),
                         testing_support::CaseName());

// The window's sliders are 33 px high; the groove Qt draws covers only a few rows of them. A click
// anywhere in the height beside the thumb is a click on the track: on the groove's row, the
// control's vertical centre, the tick band below the groove, the top and bottom rows.
class SliderTrackHeightTest : public SliderUserTest, public ::testing::WithParamInterface<int> {};

TEST_P(SliderTrackHeightTest, ClickBesideTheThumbPagesAtAnyHeight) {
  widget().setGeometry(0, 0, 209, 33);
  const int y = GetParam();

  // The two clicks undo each other: right of the thumb takes 5 to 7, left of it takes 7 back to 5.
  // Clearing the recording between them lets each be checked as a single run.
  QTest::mouseClick(&widget(), Qt::LeftButton, {}, {TrackPointAt(widget(), 10).x(), y});
  ExpectFiredOnceAt(7);
  seen_.clear();
  QTest::mouseClick(&widget(), Qt::LeftButton, {}, {TrackPointAt(widget(), 0).x(), y});
  ExpectFiredOnceAt(5);
}

INSTANTIATE_TEST_SUITE_P(Rows, SliderTrackHeightTest, ::testing::Values(0, 12, 16, 24, 28, 32),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "y_" + std::to_string(info.param);
                         });

TEST_F(SliderUserTest, HeldTrackPressStepsOnceWithoutRepeating) {
  const QPoint track = TrackPointAt(widget(), 10);

  QTest::mousePress(&widget(), Qt::LeftButton, {}, track);
  // Asking for the repeat action shows that no timed step is pending, without waiting for a timer.
  EXPECT_EQ(RepeatActionOf(widget()), QAbstractSlider::SliderNoAction);
  QTest::mouseRelease(&widget(), Qt::LeftButton, {}, track);

  ExpectFiredOnceAt(7);
}

TEST_F(SliderUserTest, MiddleClickJumpsToThePointAndFiresOnce) {
  // Fusion moves the thumb straight to a middle click and holds it there as in a drag.
  QTest::mouseClick(&widget(), Qt::MiddleButton, {}, TrackPointAt(widget(), 9));

  ExpectFiredOnceAt(9);
}

TEST_F(SliderUserTest, ClickOnThumbFiresOnceOnReleaseWithUnchangedPosition) {
  const QPoint thumb = ThumbRectAt(widget(), 5).center();

  QTest::mousePress(&widget(), Qt::LeftButton, {}, thumb);
  // A press on the thumb alone is no change; the handler runs on release, even though the position
  // is still 5.
  EXPECT_TRUE(seen_.empty());
  QTest::mouseRelease(&widget(), Qt::LeftButton, {}, thumb);

  ExpectFiredOnceAt(5);
}

TEST_F(SliderUserTest, DragFiresOnEachMoveThatMovesAndOnceMoreOnRelease) {
  const QPoint at8 = ThumbRectAt(widget(), 8).center();
  const QPoint at9 = ThumbRectAt(widget(), 9).center();

  // QSlider keeps the grip's offset from the thumb during a drag, so gripping the centre and
  // moving to the centre it would have at 8 gives exactly 8.
  QTest::mousePress(&widget(), Qt::LeftButton, {}, ThumbRectAt(widget(), 5).center());
  QTest::mouseMove(&widget(), at8);
  // One pixel lower is a mouse move but not a move of the thumb, so it adds no entry between 8 and
  // 9.
  QTest::mouseMove(&widget(), at8 + QPoint(0, 1));
  QTest::mouseMove(&widget(), at9);
  EXPECT_EQ(seen_, (std::vector<SliderState>{{8, 0, 10}, {9, 0, 10}}));
  QTest::mouseRelease(&widget(), Qt::LeftButton, {}, at9);

  // The release repeats 9: three moves and one release make three runs.
  EXPECT_EQ(seen_, (std::vector<SliderState>{{8, 0, 10}, {9, 0, 10}, {9, 0, 10}}));
  EXPECT_EQ(StateOf(slider_), (SliderState{9, 0, 10}));
}

TEST_F(SliderUserTest, WheelNotchFiresOnceWithTheResultingPosition) {
  // One notch goes as far as a page step, from 5 to 7.
  Wheel(QWheelEvent::DefaultDeltasPerStep);

  ExpectFiredOnceAt(7);
}

TEST_F(SliderUserTest, WheelAtMaxStillFires) {
  StartAt({10, 0, 10});

  Wheel(QWheelEvent::DefaultDeltasPerStep);

  ExpectFiredOnceAt(10);
}

TEST_F(SliderUserTest, WidgetMovingOnItsOwnIsTakenAndFires) {
  // What assistive tools do: change the value without an input event.
  widget().triggerAction(QAbstractSlider::SliderSingleStepAdd);

  ExpectFiredOnceAt(6);
}

// Here the handler runs inside Qt's event delivery, where there is no calling program to catch its
// error, so it becomes a report. The step from 5 to 6 is not rolled back.
TEST_F(SliderUserTest, HandlerErrorIsReportedAndTheNewPositionStays) {
  const CapturedReports reports;
  slider_.SetOnChange([] { throw std::runtime_error("Wert zu groß"); });

  QTest::keyClick(&widget(), Qt::Key_Right);

  EXPECT_EQ(reports.Texts(), std::vector{QStringLiteral("Wert zu groß.")});
  EXPECT_EQ(StateOf(slider_), (SliderState{6, 0, 10}));
  EXPECT_EQ(widget().value(), 6);
}

}  // namespace
}  // namespace nivalor::window::controls
