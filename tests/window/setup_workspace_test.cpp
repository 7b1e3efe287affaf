// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The setup check as a workspace: its verdict, the field each warning leads to,
// and the steps a user can undo and redo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <memory>

#include "mix/plan.h"
#include "mix/plan_check.h"
#include "mix/problem_kinds.h"
#include "mix/setup_check.h"
#include "window/setup_window.h"

namespace nivalor::window {
namespace {

class UnaskedDialogs final : public SetupDialogs {
 public:
  std::optional<QString> AskName(QWidget*, const QString&, const QString&,
                                 const QString&) override {
    return std::nullopt;
  }
  bool Confirm(QWidget*, const QString&, const QString&) override { return false; }
};

class Workspace : public ::testing::Test {
 protected:
  Workspace() {
    mix::TMixModel plan;
    mix::SetStartValues(plan);
    mix::Recalculate(plan);
    window_ = std::make_unique<SetupCheckWindow>(
        mix::Plan(plan), settings::SetupStore(folder_.filePath("setups.ini")),
        std::make_unique<UnaskedDialogs>());
  }
  void ShowActive() {
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  QTemporaryDir folder_;
  std::unique_ptr<SetupCheckWindow> window_;
};

// The start plan's dive (60 min at 40 m) warns of several things: the headline
// counts them, the first is the weightiest and stands whole, and the lines
// follow the order of their weight.
TEST_F(Workspace, TheVerdictNamesTheWeightiestWarningFirst) {
  std::vector<mix::PlanProblem> problems = mix::CheckSetup(window_->Inputs()).problems;
  mix::SortBySeverity(problems);
  const auto warnings = static_cast<std::size_t>(std::count_if(
      problems.begin(), problems.end(),
      [](const mix::PlanProblem& p) { return mix::LevelOf(p.kind) == mix::Level::kWarning; }));
  ASSERT_GT(warnings, 2u);
  EXPECT_EQ(window_->Verdict()->Headline()->text(),
            QString("Nicht so tauchen: %1 Warnungen, die ernsteste zuerst.").arg(warnings));
  const std::vector<ProblemLine*>& lines = window_->Warnings()->Lines();
  ASSERT_EQ(lines.size(), warnings);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i]->Whole().contains(
        QString::fromStdString(texts::Texts().ProblemText(problems[i], mix::NumberStyle{','}))))
        << i;
  }
  for (std::size_t i = 1; i < problems.size(); ++i) {
    EXPECT_LE(mix::SeverityRank(problems[i - 1].kind), mix::SeverityRank(problems[i].kind));
  }
  EXPECT_EQ(lines.front()->text(), lines.front()->Whole()) << "the weightiest whole";
  EXPECT_FALSE(window_->Notices()->isVisibleTo(window_.get())) << "notices wait beside warnings";
  EXPECT_EQ(window_->Verdict()->All()->Lines().size(), problems.size());
}

TEST_F(Workspace, TheHeadlineSaysWhetherToDive) {
  mix::SetupInputs clean = window_->Inputs();
  clean.fo2 = 0.32;
  clean.flow = 12;
  clean.reserve = 70;
  clean.bottom_time = 10;
  clean.plan.t_max = 30;
  clean.plan.vo2_min = 0.5;
  clean.plan.vo2_max = 1.5;
  clean.plan.po2_max = 1.4;
  struct Case {
    const char* name;
    double bottom_time;
    bool deco_planned;
    QString headline;
  };
  for (const Case& c :
       {Case{"clean", 10, false, "Tauchbar: keine Warnung, kein Hinweis."},
        Case{"planned_stops", 13, true, "Tauchbar, mit einem Hinweis zum Vorgehen."},
        Case{"stops_unplanned", 13, false, "Nicht so tauchen: eine Warnung."}}) {
    SCOPED_TRACE(c.name);
    clean.bottom_time = c.bottom_time;
    clean.deco_planned = c.deco_planned;
    window_->Take(clean);
    EXPECT_EQ(window_->Verdict()->Headline()->text(), c.headline);
  }
  // A bottom time shorter than the way down: no check, and the verdict says why.
  clean.bottom_time = 1;
  window_->Take(clean);
  EXPECT_TRUE(window_->Verdict()->Headline()->text().startsWith("Nicht geprüft"));
  EXPECT_FALSE(window_->Warnings()->Text().isEmpty());
}

// A click on a warning, or Enter on it, puts the focus into the field it names.
TEST_F(Workspace, AWarningLeadsToTheFieldItConcerns) {
  ShowActive();
  int led = 0;
  for (ProblemLine* line : window_->Warnings()->Lines()) {
    if (line->focusPolicy() == Qt::NoFocus) continue;
    SCOPED_TRACE(line->Whole().toStdString());
    window_->AnswersScroll()->setFocus();
    if (led % 2 == 0) {
      QTest::mouseClick(line, Qt::LeftButton);
    } else {
      line->setFocus();
      QTest::keyClick(line, Qt::Key_Return);
    }
    const auto* box = dynamic_cast<const NumberBox*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(line->Whole().endsWith("(Feld: " + box->accessibleName() + ")"));
    ++led;
  }
  EXPECT_GE(led, 3);

  // With levels, the depths are theirs: a warning on the maximum depth leads to them.
  mix::SetupInputs levelled = window_->Inputs();
  levelled.levels = {{40, 20}};
  window_->Take(levelled);
  const std::vector<ProblemLine*>& lines = window_->Warnings()->Lines();
  const auto deep = std::find_if(lines.begin(), lines.end(), [](const ProblemLine* line) {
    return line->Whole().endsWith("(Feld: max. Einsatztiefe [m])");
  });
  ASSERT_NE(deep, lines.end());
  QTest::mouseClick(*deep, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), window_->Levels()->Table());
}

// Typed in a field, a number is one step; Ctrl+Z in the field undoes the
// window's last step, Ctrl+Shift+Z redoes it; a saved setup taken is one step.
TEST_F(Workspace, UndoAndRedoWalkThroughEveryChange) {
  ShowActive();
  const mix::SetupInputs start = window_->Inputs();
  NumberBox* gas = window_->SetupBox(mix::SetupField::kGas);
  gas->setFocus();
  gas->selectAll();
  QTest::keyClicks(gas, "30");
  ASSERT_EQ(gas->value(), 30.0);
  window_->Water()->setCurrentIndex(2);
  mix::SetupInputs taken = window_->Inputs();
  taken.flow = 14;
  taken.cylinder = 7;
  window_->Take(taken);
  EXPECT_EQ(window_->UndoStack()->count(), 3) << "the gas, the water, the setup taken";

  QTest::keyClick(gas, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window_->Inputs().flow, start.flow);
  EXPECT_EQ(window_->Inputs().cylinder, start.cylinder);
  EXPECT_EQ(window_->Water()->currentIndex(), 2);
  QTest::keyClick(gas, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window_->Water()->currentIndex(), 0);
  QTest::keyClick(gas, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window_->Inputs().fo2, start.fo2);
  QTest::keyClick(gas, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(gas->value(), 30.0);
  EXPECT_EQ(window_->Inputs().fo2, 0.30);
}

// Closed and opened anew (the next start), the window holds what it was closed
// with, levels, day and site included; opened from a plan it had never seen,
// it still starts from what it was left with.
TEST_F(Workspace, ItStartsAgainFromTheInputsItWasClosedWith) {
  mix::SetupInputs left = window_->Inputs();
  left.fo2 = 0.28;
  left.flow = 15.5;
  left.levels = {{30, 20}, {15, 25}};
  left.earlier_dives = {{{{25, 40}}, 90}};
  left.where.altitude = 1200;
  left.where.surface_bar = mix::SurfaceBarAt(1200);
  left.where.water = mix::Water::kFresh;
  window_->Take(left);
  left = window_->Inputs();
  window_->close();

  mix::TMixModel other;
  mix::SetStartValues(other);
  other.t_max = 20;
  mix::Recalculate(other);
  const SetupCheckWindow again(mix::Plan(other),
                               settings::SetupStore(folder_.filePath("setups.ini")),
                               std::make_unique<UnaskedDialogs>());
  const mix::SetupInputs back = again.Inputs();
  EXPECT_EQ(back.fo2, left.fo2);
  EXPECT_EQ(back.flow, left.flow);
  EXPECT_EQ(back.plan.t_max, 30.0);
  EXPECT_EQ(back.levels, left.levels);
  EXPECT_EQ(back.earlier_dives, left.earlier_dives);
  EXPECT_EQ(back.where, left.where);
  EXPECT_EQ(again.Water()->currentIndex(), 2);
  EXPECT_EQ(again.Verdict()->Headline()->text(), window_->Verdict()->Headline()->text());
}

}  // namespace
}  // namespace nivalor::window
