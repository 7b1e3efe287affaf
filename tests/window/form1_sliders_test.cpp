// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <memory>
#include <vector>

#include "form1_fixture.h"

namespace nivalor::window {
namespace {

class Form1Sliders : public Form1Test {
 protected:
  void SetUp() override {
    Activate();
    mix::SetStartValues(start_);
  }
  mix::TMixModel start_;
};

TEST_F(Form1Sliders, MovingTmaxShowsItsValueWithOneDecimalAndTheNewResults) {
  for (int i = 0; i < 10; ++i) QTest::keyClick(form.Tmax.Widget(), Qt::Key_Left);
  EXPECT_EQ(form.Tmax.Position(), 30);
  EXPECT_EQ(form.Label12.Text(), "30,0");
  EXPECT_EQ(form.Model().t_max, 30.0);
  mix::TMixModel expected = start_;
  expected.t_max = 30;
  ExpectResultsOf(form, expected);
}

TEST_F(Form1Sliders, TenthSlidersStoreTheExtendedQuotient) {
  QTest::keyClick(form.pomax.Widget(), Qt::Key_PageDown);  // 16 -> 14
  QTest::keyClick(form.overmin.Widget(), Qt::Key_End);     // 3 -> 8
  EXPECT_EQ(form.Model().po2_max, 1.4);
  EXPECT_EQ(form.Model().vo2_min, 0.8);
  EXPECT_EQ(form.Label16.Text(), "1,4");
  EXPECT_EQ(form.Label13.Text(), "0,8");
  mix::TMixModel expected = start_;
  expected.po2_max = 1.4;
  expected.vo2_min = 0.8;
  ExpectResultsOf(form, expected);
}

TEST_F(Form1Sliders, DepthSliderShowsOneDecimalAfterAMove) {
  EXPECT_EQ(form.Label11.Text(), "0");
  for (int i = 0; i < 5; ++i) QTest::keyClick(form.Tmin.Widget(), Qt::Key_Right);
  EXPECT_EQ(form.Label11.Text(), "5,0");
}

TEST_F(Form1Sliders, AKeyAtTheLimitRunsTheHandlerOnceWithTheSameResults) {
  CountRuns(form.pomax, "pomax", &TForm1::pomaxChange);
  form.Edit13.Widget()->setText("typed");               // a result field the user typed into
  QTest::keyClick(form.pomax.Widget(), Qt::Key_Right);  // already at Max 16
  EXPECT_EQ(runs["pomax"], 1);
  EXPECT_EQ(form.pomax.Position(), 16);
  EXPECT_EQ(form.Edit13.Text(), "11,6");
}

TEST_F(Form1Sliders, ThePlanFollowsEverySliderToItsCorners) {
  // Lowest consumption, highest pO2 at the deepest point and vice versa.
  QTest::keyClick(form.Tmax.Widget(), Qt::Key_End);
  QTest::keyClick(form.Tmin.Widget(), Qt::Key_End);
  QTest::keyClick(form.overmax.Widget(), Qt::Key_End);
  QTest::keyClick(form.pomin.Widget(), Qt::Key_Home);
  const mix::TMixModel inputs{10, 60, 0.3, 3.0, 0.2, 1.6};
  EXPECT_EQ(form.Model().t_min, inputs.t_min);
  EXPECT_EQ(form.Model().t_max, inputs.t_max);
  EXPECT_EQ(form.Model().vo2_max, inputs.vo2_max);
  EXPECT_EQ(form.Model().po2_min, inputs.po2_min);
  ExpectResultsOf(form, inputs);
}

}  // namespace
}  // namespace nivalor::window

namespace nivalor::window {
namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(Form1Sliders, AHandlerThatWritesTheSameTextsRepaintsNoneOfThem) {
  QApplication::processEvents();  // the first paint of the whole window
  std::vector<std::unique_ptr<PaintCounter>> counters;
  for (QWidget* widget :
       {static_cast<QWidget*>(form.Edit13.Widget()), static_cast<QWidget*>(form.Edit14.Widget()),
        static_cast<QWidget*>(form.Label18.Widget()), static_cast<QWidget*>(form.Label20.Widget()),
        static_cast<QWidget*>(form.Label16.Widget())}) {
    counters.push_back(std::make_unique<PaintCounter>(widget));
  }
  CountRuns(form.pomax, "pomax", &TForm1::pomaxChange);
  QTest::keyClick(form.pomax.Widget(), Qt::Key_End);  // already at its Max
  QApplication::processEvents();
  ASSERT_EQ(runs["pomax"], 1);
  for (const auto& counter : counters) EXPECT_EQ(counter->paints, 0);
  // A real change repaints: the check above could see paints.
  QTest::keyClick(form.pomax.Widget(), Qt::Key_Left);
  QApplication::processEvents();
  EXPECT_GT(counters[4]->paints, 0);
}

}  // namespace
}  // namespace nivalor::window
