// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QClipboard>
#include <QGuiApplication>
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

TEST_F(Form1Bounds, APastedRunOfEmojiIsReportedWithoutASplitCharacter) {
  form.pomi_l.Widget()->selectAll();
  QGuiApplication::clipboard()->setText(QString::fromUtf8("🤿").repeated(150));
  QTest::keyClick(form.pomi_l.Widget(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(reports.Texts().size(), 1u);
  const QString& shown = reports.Texts().front();
  EXPECT_TRUE(shown.contains(u'…'));
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown[i].isHighSurrogate()) {
      ASSERT_TRUE(i + 1 < shown.size() && shown[i + 1].isLowSurrogate()) << i;
      ++i;
    } else {
      EXPECT_FALSE(shown[i].isSurrogate()) << i;
    }
  }
  EXPECT_TRUE(shown.endsWith("🤿' ist kein gültiger Gleitkommawert."));
}

// Bounds typed at the ends of the 32-bit range, whole metres and tenths, upper bound first so
// that neither is ignored: the window still paints (a lone sign on the way is reported).
struct ExtremeRange {
  const char* name;
  LineEditor TForm1::*lower;
  LineEditor TForm1::*upper;
  const char* lower_text;
  const char* upper_text;
  Slider TForm1::*slider;
  int min, max;
};

const ExtremeRange kExtremeRanges[] = {
    {"metres_from_zero", &TForm1::Tmax_l, &TForm1::Tmax_h, "0", "2147483647", &TForm1::Tmax, 0,
     2147483647},
    {"metres_whole_range", &TForm1::Tmax_l, &TForm1::Tmax_h, "-2147483648", "$7FFFFFFF",
     &TForm1::Tmax, -2147483647 - 1, 2147483647},
    {"metres_at_the_top", &TForm1::Tmax_l, &TForm1::Tmax_h, "2147483646", "2147483647",
     &TForm1::Tmax, 2147483646, 2147483647},
    {"metres_just_below_the_top", &TForm1::Tmin_l, &TForm1::Tmin_h, "10", "2147483640",
     &TForm1::Tmin, 10, 2147483640},
    {"tenths_from_zero", &TForm1::overma_l, &TForm1::overma_h, "0", "214748364,7", &TForm1::overmax,
     0, 2147483647},
    {"tenths_whole_range", &TForm1::pomi_l, &TForm1::pomi_h, "-214748364,8", "214748364,7",
     &TForm1::pomin, -2147483647 - 1, 2147483647},
    {"tenths_at_the_top", &TForm1::poma_l, &TForm1::poma_h, "214748364,6", "214748364,7",
     &TForm1::pomax, 2147483646, 2147483647},
};

TEST_F(Form1Bounds, RangesAtTheEndsOfTheIntegerRangePaint) {
  for (const ExtremeRange& range : kExtremeRanges) {
    SCOPED_TRACE(range.name);
    TypeOver(form.*range.upper, range.upper_text);
    TypeOver(form.*range.lower, range.lower_text);
    const Slider& slider = form.*range.slider;
    EXPECT_EQ(slider.Min(), range.min);
    EXPECT_EQ(slider.Max(), range.max);
    EXPECT_FALSE(form.grab().toImage().isNull());
    QTest::mouseClick(form.Startwerte.Widget(), Qt::LeftButton);
    reports.Clear();
  }
}

}  // namespace
}  // namespace nivalor::window
