// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include "form1_fixture.h"

namespace nivalor::window {
namespace {

class Form1Reset : public Form1Test {
 protected:
  void SetUp() override {
    Activate();
    start_state_ = Snapshot(form);
    // After a reset the EAD units read with one blank.
    start_state_.shown["Label19"] = "m min   ";
    start_state_.shown["Label21"] = "m max ";
  }

  void ClickStartwerte() { QTest::mouseClick(form.Startwerte.Widget(), Qt::LeftButton); }

  void CountAllHandlers() {
    CountRuns(form.Tmin, "Tmin", &TForm1::TminChange);
    CountRuns(form.Tmax, "Tmax", &TForm1::TmaxChange);
    CountRuns(form.overmin, "overmin", &TForm1::overminChange);
    CountRuns(form.overmax, "overmax", &TForm1::overmaxChange);
    CountRuns(form.pomin, "pomin", &TForm1::pominChange);
    CountRuns(form.pomax, "pomax", &TForm1::pomaxChange);
    CountRuns(form.Tmin_l, "Tmin_l", &TForm1::Tmin_lChange);
    CountRuns(form.Tmin_h, "Tmin_h", &TForm1::Tmin_hChange);
    CountRuns(form.Tmax_l, "Tmax_l", &TForm1::Tmax_lChange);
    CountRuns(form.Tmax_h, "Tmax_h", &TForm1::Tmax_hChange);
    CountRuns(form.overmi_l, "overmi_l", &TForm1::overmi_lChange);
    CountRuns(form.overmi_h, "overmi_h", &TForm1::overmi_hChange);
    CountRuns(form.overma_l, "overma_l", &TForm1::overma_lChange);
    CountRuns(form.overma_h, "overma_h", &TForm1::overma_hChange);
    CountRuns(form.pomi_l, "pomi_l", &TForm1::pomi_lChange);
    CountRuns(form.pomi_h, "pomi_h", &TForm1::pomi_hChange);
    CountRuns(form.poma_l, "poma_l", &TForm1::poma_lChange);
    CountRuns(form.poma_h, "poma_h", &TForm1::poma_hChange);
  }

  FormState start_state_;
};

TEST_F(Form1Reset, RestoresTheStartStateAfterARangeWasNarrowedAroundThePosition) {
  TypeOver(form.overmi_h, "0,9");
  TypeOver(form.overmi_l, "0,5");  // moves the thumb from 3 to 5
  for (int i = 0; i < 2; ++i) QTest::keyClick(form.overmin.Widget(), Qt::Key_Right);
  ASSERT_EQ(form.overmin.Position(), 7);
  ASSERT_EQ(form.overmin.Min(), 5);
  ClickStartwerte();
  EXPECT_EQ(Snapshot(form), start_state_);
  EXPECT_EQ(form.Label13.Text(), "0,3");
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(Form1Reset, RestoresTheStartStateAfterARangeWasMovedBeyondTheStartBounds) {
  TypeOver(form.Tmax_l, "-20");
  TypeOver(form.Tmax_h, "-10");
  ASSERT_EQ(form.Tmax.Min(), -20);
  ASSERT_EQ(form.Tmax.Max(), -10);
  ASSERT_EQ(form.Tmax.Position(), -10);
  ClickStartwerte();
  EXPECT_EQ(Snapshot(form), start_state_);
  EXPECT_EQ(form.Tmax.Min(), 10);
}

TEST_F(Form1Reset, RestoresABoundWhoseEditorAlreadyShowsTheStartText) {
  TypeOver(form.Tmax_l, "5");
  TypeOver(form.Tmax_h, "8");
  // "10" lies above Max 8 and is ignored: Min stays at 1, from the "1" typed
  // on the way, under an editor that shows the start text.
  TypeOver(form.Tmax_l, "10");
  ASSERT_EQ(form.Tmax_l.Text(), "10");
  ASSERT_EQ(form.Tmax.Min(), 1);
  ClickStartwerte();
  EXPECT_EQ(Snapshot(form), start_state_);
}

TEST_F(Form1Reset, WithNothingChangedOnlyTheResultsAreRefreshed) {
  CountAllHandlers();
  QTest::keyClicks(form.Edit13.Widget(), "99");
  QTest::keyClicks(form.Label18.Widget(), "ignored");  // labels take no input
  ClickStartwerte();
  for (const auto& [name, count] : runs) EXPECT_EQ(count, 0) << name;
  EXPECT_EQ(Snapshot(form), start_state_);
}

TEST_F(Form1Reset, RunsEachMovedSlidersHandlerOnceInStartOrder) {
  std::vector<std::string> order;
  QTest::keyClick(form.Tmax.Widget(), Qt::Key_Left);
  QTest::keyClick(form.pomin.Widget(), Qt::Key_Right);
  form.Tmax.SetOnChange([&] {
    order.push_back("Tmax");
    form.TmaxChange();
  });
  form.pomin.SetOnChange([&] {
    order.push_back("pomin");
    form.pominChange();
  });
  ClickStartwerte();
  EXPECT_EQ(order, (std::vector<std::string>{"Tmax", "pomin"}));
  EXPECT_EQ(Snapshot(form), start_state_);
}

}  // namespace
}  // namespace nivalor::window
