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

class SliderUserTest : public SliderFixture {
 protected:
  SliderUserTest() { slider_.Widget()->setGeometry(0, 0, 220, 40); }

  QSlider& widget() { return *slider_.Widget(); }

  // Expects one run of the handler, seeing `position`, which is also what is kept and shown.
  void ExpectFiredOnceAt(int position) {
    const SliderState expected{position, 0, 10};
    EXPECT_EQ(seen_, std::vector{expected});
    EXPECT_EQ(StateOf(slider_), expected);
    EXPECT_EQ(widget().value(), position);
  }

  void Wheel(int angle_delta) {
    const QPointF inside = widget().rect().center();
    QWheelEvent event(inside, widget().mapToGlobal(inside), QPoint(), QPoint(0, angle_delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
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

const KeyCase kKeys[] = {
    {"RightStepsUp", 5, Qt::Key_Right, 6},
    {"LeftStepsDown", 5, Qt::Key_Left, 4},
    {"UpStepsUp", 5, Qt::Key_Up, 6},
    {"DownStepsDown", 5, Qt::Key_Down, 4},
    {"PageUpJumpsTwo", 5, Qt::Key_PageUp, 7},
    {"PageDownJumpsTwo", 5, Qt::Key_PageDown, 3},
    {"PageUpStopsAtMax", 9, Qt::Key_PageUp, 10},
    {"HomeGoesToMin", 5, Qt::Key_Home, 0},
    {"EndGoesToMax", 5, Qt::Key_End, 10},
    {"RightAtMaxStillFires", 10, Qt::Key_Right, 10},
    {"LeftAtMinStillFires", 0, Qt::Key_Left, 0},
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

  QTest::mouseClick(&widget(), Qt::LeftButton, {}, TrackPointAt(widget(), c.aimed_at));

  ExpectFiredOnceAt(c.expected);
}

const TrackClickCase kTrackClicks[] = {
    {"RightOfThumb", 10, 7},
    {"LeftOfThumb", 0, 3},
};

INSTANTIATE_TEST_SUITE_P(TrackClicks, SliderTrackClickTest, ::testing::ValuesIn(kTrackClicks),
                         testing_support::CaseName());

TEST_F(SliderUserTest, HeldTrackPressStepsOnceWithoutRepeating) {
  const QPoint track = TrackPointAt(widget(), 10);

  QTest::mousePress(&widget(), Qt::LeftButton, {}, track);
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
  EXPECT_TRUE(seen_.empty());
  QTest::mouseRelease(&widget(), Qt::LeftButton, {}, thumb);

  ExpectFiredOnceAt(5);
}

TEST_F(SliderUserTest, DragFiresOnEachMoveThatMovesAndOnceMoreOnRelease) {
  const QPoint at8 = ThumbRectAt(widget(), 8).center();
  const QPoint at9 = ThumbRectAt(widget(), 9).center();

  QTest::mousePress(&widget(), Qt::LeftButton, {}, ThumbRectAt(widget(), 5).center());
  QTest::mouseMove(&widget(), at8);
  QTest::mouseMove(&widget(), at8 + QPoint(0, 1));
  QTest::mouseMove(&widget(), at9);
  EXPECT_EQ(seen_, (std::vector<SliderState>{{8, 0, 10}, {9, 0, 10}}));
  QTest::mouseRelease(&widget(), Qt::LeftButton, {}, at9);

  EXPECT_EQ(seen_, (std::vector<SliderState>{{8, 0, 10}, {9, 0, 10}, {9, 0, 10}}));
  EXPECT_EQ(StateOf(slider_), (SliderState{9, 0, 10}));
}

TEST_F(SliderUserTest, WheelNotchFiresOnceWithTheResultingPosition) {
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
