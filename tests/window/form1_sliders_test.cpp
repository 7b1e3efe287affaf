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
