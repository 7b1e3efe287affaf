#include <QColor>
#include <QPalette>

#include "form1_fixture.h"

namespace nivalor::window {
namespace {

const QColor kWarning(192, 0, 0);

class Form1Cues : public Form1Test {
 protected:
  void SetUp() override { Activate(); }

  static bool Warned(const LineEditor& editor) {
    return editor.Widget()->palette().color(QPalette::Text) == kWarning;
  }
  static bool Warned(const Label& label) {
    return label.Widget()->palette().color(QPalette::WindowText) == kWarning;
  }

  // Depth 0 to 15 m, pO2 0,4 to 1,0 bar, consumption 0,3 to 2,0 l/min: the
  // limits admit no constant flow.
  void MoveToAPlanWithoutSolution() {
    for (int i = 0; i < 25; ++i) QTest::keyClick(form.Tmax.Widget(), Qt::Key_Left);
    for (int i = 0; i < 2; ++i) QTest::keyClick(form.pomin.Widget(), Qt::Key_Right);
    for (int i = 0; i < 3; ++i) QTest::keyClick(form.pomax.Widget(), Qt::Key_PageDown);
    ASSERT_EQ(form.Model().t_max, 15.0);
    ASSERT_EQ(form.Model().po2_min, 0.4);
    ASSERT_EQ(form.Model().po2_max, 1.0);
  }

  const QString start_corners_ = QStringLiteral(
      "pO2 im Loop an den Ecken der Planung:\n"
      "bei 0,0 m und 0,3 l/min: 0,32 bar\n"
      "bei 0,0 m und 2,0 l/min: 0,20 bar\n"
      "bei 40,0 m und 0,3 l/min: 1,60 bar\n"
      "bei 40,0 m und 2,0 l/min: 1,00 bar");
};

TEST_F(Form1Cues, StartValuesShowNoWarningAndTheCornersOfThePlan) {
  EXPECT_FALSE(Warned(form.Edit13));
  EXPECT_FALSE(Warned(form.Edit14));
  EXPECT_FALSE(Warned(form.Label18));
  EXPECT_FALSE(Warned(form.Label20));
  EXPECT_EQ(form.Edit13.Widget()->toolTip(), start_corners_);
  EXPECT_EQ(form.Edit14.Widget()->toolTip(), start_corners_);
  EXPECT_EQ(form.Label20.Widget()->toolTip(), "");
}

TEST_F(Form1Cues, APlanWithoutSolutionIsMarkedWithoutChangingItsTexts) {
  MoveToAPlanWithoutSolution();
  EXPECT_EQ(form.Edit13.Text(), "-1,0");
  EXPECT_EQ(form.Label20.Text(), "-10");
  EXPECT_TRUE(Warned(form.Edit13));
  EXPECT_TRUE(Warned(form.Edit14));
  EXPECT_TRUE(Warned(form.Label20));
  EXPECT_FALSE(Warned(form.Label18));  // the EAD at po2_max still holds
  EXPECT_EQ(form.Edit13.Widget()->toolTip(),
            "Keine Dosierung gefunden: Diese pO2-Grenzen und Tiefen\n"
            "lassen keinen konstanten Dosierfluss zu. Die angezeigten\n"
            "Werte sind keine Planung.");
  EXPECT_TRUE(form.Edit14.Widget()->toolTip().startsWith("Keine Dosierung gefunden:"));
  EXPECT_TRUE(form.Label20.Widget()->toolTip().startsWith("Keine EAD (max):"));
}

TEST_F(Form1Cues, AnImpossibleGasIsMarkedOnTheGasField) {
  // At the surface, 0,2 to 0,5 l/min, with the pO2 limits swapped (1,6 and 1,4).
  TypeOver(form.Tmax_l, "0");
  QTest::keyClick(form.Tmax.Widget(), Qt::Key_Home);
  QTest::keyClick(form.overmin.Widget(), Qt::Key_Home);
  TypeOver(form.overma_l, "0,5");
  QTest::keyClick(form.overmax.Widget(), Qt::Key_Home);
  TypeOver(form.pomi_h, "1,6");
  QTest::keyClick(form.pomin.Widget(), Qt::Key_End);
  QTest::keyClick(form.pomax.Widget(), Qt::Key_PageDown);
  const mix::TMixModel& m = form.Model();
  ASSERT_EQ(m.t_max, 0.0);
  ASSERT_EQ(m.vo2_max, 0.5);
  ASSERT_EQ(m.po2_min, 1.6);
  ASSERT_EQ(m.po2_max, 1.4);
  ASSERT_GT(m.fo2_dosiergas, 1.0);
  EXPECT_EQ(form.Edit14.Text(), "132,7");
  EXPECT_TRUE(Warned(form.Edit14));
  EXPECT_TRUE(form.Edit14.Widget()->toolTip().contains(
      "Das Dosiergas hätte mehr als 100 % O2. Ein solches Gas gibt\nes nicht."));
  // The swapped limits themselves are marked where they are shown.
  EXPECT_TRUE(Warned(form.Label15));
  EXPECT_TRUE(Warned(form.Label16));
  // 1,4 bar at the surface is more than the ambient pressure.
  EXPECT_TRUE(Warned(form.Label18));
}

TEST_F(Form1Cues, ImpossibleInputsMarkTheirValuesAndThePlan) {
  TypeOver(form.overmi_l, "-1");
  QTest::keyClick(form.overmin.Widget(), Qt::Key_Home);
  TypeOver(form.overma_l, "-0,5");
  QTest::keyClick(form.overmax.Widget(), Qt::Key_Home);
  ASSERT_EQ(form.Model().vo2_min, -1.0);
  ASSERT_EQ(form.Model().vo2_max, -0.5);
  EXPECT_TRUE(Warned(form.Label13));
  EXPECT_TRUE(Warned(form.Label14));
  EXPECT_FALSE(Warned(form.Label11));
  EXPECT_TRUE(Warned(form.Edit13));
  EXPECT_TRUE(Warned(form.Edit14));
  EXPECT_EQ(form.Label13.Widget()->toolTip(),
            "Unmögliche Eingabe: Der min. O2-Verbrauch von -1,0 l/min ist\nnegativ.");
  EXPECT_TRUE(form.Edit13.Widget()->toolTip().startsWith("Unmögliche Eingabe: Der min."));
  // A lowest consumption of 0 is allowed: it plans the flush-safe gas.
  TypeOver(form.overmi_l, "0");
  QTest::keyClick(form.overmin.Widget(), Qt::Key_Home);
  QTest::keyClick(form.overmax.Widget(), Qt::Key_End);
  ASSERT_EQ(form.Model().vo2_min, 0.0);
  EXPECT_FALSE(Warned(form.Label13));
  EXPECT_FALSE(Warned(form.Label14));
  EXPECT_FALSE(Warned(form.Edit13));
}

TEST_F(Form1Cues, CuesFollowEveryRecalculationAlsoAfterStartwerte) {
  MoveToAPlanWithoutSolution();
  ASSERT_TRUE(Warned(form.Edit13));
  QTest::mouseClick(form.Startwerte.Widget(), Qt::LeftButton);
  EXPECT_FALSE(Warned(form.Edit13));
  EXPECT_FALSE(Warned(form.Edit14));
  EXPECT_FALSE(Warned(form.Label20));
  EXPECT_EQ(form.Edit13.Widget()->toolTip(), start_corners_);
  EXPECT_EQ(form.Label20.Widget()->toolTip(), "");
}

}  // namespace
}  // namespace nivalor::window
