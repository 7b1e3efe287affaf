#include <vector>

#include "form1_fixture.h"

namespace nivalor::window {
namespace {

class Form1Bounds : public Form1Test {
 protected:
  void SetUp() override { Activate(); }
};

TEST_F(Form1Bounds, AnUpperBoundTypedDigitByDigitPassesAnIgnoredValue) {
  CountRuns(form.Tmax, "Tmax", &TForm1::TmaxChange);
  form.Tmax_h.Widget()->selectAll();
  QTest::keyClick(form.Tmax_h.Widget(), Qt::Key_1);
  // Max 1 lies below Min 10: ignored, nothing moves.
  EXPECT_EQ(form.Tmax.Max(), 60);
  EXPECT_EQ(runs["Tmax"], 0);
  QTest::keyClick(form.Tmax_h.Widget(), Qt::Key_2);
  EXPECT_EQ(form.Tmax.Max(), 12);
  EXPECT_EQ(form.Tmax.Position(), 12);
  EXPECT_EQ(runs["Tmax"], 1);
  EXPECT_EQ(form.Label12.Text(), "12,0");
  mix::TMixModel expected;
  mix::SetStartValues(expected);
  expected.t_max = 12;
  ExpectResultsOf(form, expected);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(Form1Bounds, ARaisedMinMovesTheThumbAndRunsTheHandlerOnce) {
  CountRuns(form.Tmax, "Tmax", &TForm1::TmaxChange);
  TypeOver(form.Tmax_l, "45");  // "4" keeps 40 inside, "45" moves it
  EXPECT_EQ(form.Tmax.Min(), 45);
  EXPECT_EQ(form.Tmax.Position(), 45);
  EXPECT_EQ(runs["Tmax"], 1);
  EXPECT_EQ(form.Model().t_max, 45.0);
  EXPECT_EQ(form.Label12.Text(), "45,0");
}

TEST_F(Form1Bounds, DeletingTheTextReportsTheConversionErrorAndKeepsTheBound) {
  struct Case {
    LineEditor* editor;
    const Slider* slider;
    QString message;
  };
  const Case cases[] = {
      {&form.Tmin_h, &form.Tmin, "'' ist kein gültiger Integerwert."},
      {&form.overmi_l, &form.overmin, "'' ist kein gültiger Gleitkommawert."},
  };
  for (const Case& c : cases) {
    c.editor->Widget()->end(false);
    while (c.editor->Text().size() > 1) QTest::keyClick(c.editor->Widget(), Qt::Key_Backspace);
    // The bound of the last text that could be read stays.
    const int min = c.slider->Min(), max = c.slider->Max(), position = c.slider->Position();
    ASSERT_TRUE(reports.Texts().empty());
    QTest::keyClick(c.editor->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(c.editor->Text(), "");
    EXPECT_EQ(reports.Texts(), std::vector<QString>{c.message});
    EXPECT_EQ(c.slider->Min(), min);
    EXPECT_EQ(c.slider->Max(), max);
    EXPECT_EQ(c.slider->Position(), position);
    reports.Clear();
  }
}

TEST_F(Form1Bounds, TenthBoundsRoundTiesToEven) {
  TypeOver(form.pomi_l, "0,25");
  EXPECT_EQ(form.pomin.Min(), 2);
  TypeOver(form.pomi_l, "0,35");
  EXPECT_EQ(form.pomin.Min(), 4);
  EXPECT_EQ(form.pomin.Position(), 4);
  EXPECT_EQ(form.Label15.Text(), "0,4");
}

TEST_F(Form1Bounds, TheOtherDecimalMarkAndOversizedTenthsAreReported) {
  TypeOver(form.poma_h, "1.6");
  EXPECT_EQ(reports.Texts().back(), "'1.6' ist kein gültiger Gleitkommawert.");
  TypeOver(form.poma_h, "3e9");
  EXPECT_EQ(reports.Texts().back(), "'3e9' liegt außerhalb des zulässigen Bereichs.");
  EXPECT_EQ(form.pomax.Max(), 30);  // from "3", the last text that could be read
}

TEST_F(Form1Bounds, ANegativeDepthBoundReachesAPlanWithoutDosingGas) {
  TypeOver(form.Tmax_l, "-10");
  for (int i = 0; i < 50; ++i) QTest::keyClick(form.Tmax.Widget(), Qt::Key_Left);
  EXPECT_EQ(form.Tmax.Position(), -10);
  EXPECT_EQ(form.Model().fo2_dosiergas, mix::kNoSolution);
  EXPECT_EQ(form.Edit14.Text(), "-100,0");
  // The lone "-" on the way is no number yet.
  EXPECT_EQ(reports.Texts(), std::vector<QString>{"'-' ist kein gültiger Integerwert."});
}

}  // namespace
}  // namespace nivalor::window
