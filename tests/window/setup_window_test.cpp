// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/setup_window.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <algorithm>
#include <deque>
#include <tuple>
#include <utility>

#include "form1_fixture.h"
#include "locale/number_style.h"
#include "mix/plan.h"
#include "mix/setup_check.h"
#include "window/card_output.h"

namespace nivalor::window {
namespace {

using texts::SetupRow;

// Answers the window's questions from a script, and records them.
class ScriptedDialogs final : public SetupDialogs {
 public:
  ScriptedDialogs(std::deque<std::optional<QString>>& names, std::deque<bool>& confirmations)
      : names_(names), confirmations_(confirmations) {}
  std::optional<QString> AskName(QWidget*, const QString&, const QString&,
                                 const QString&) override {
    std::optional<QString> name = names_.front();
    names_.pop_front();
    return name;
  }
  bool Confirm(QWidget*, const QString&, const QString&) override {
    const bool yes = confirmations_.front();
    confirmations_.pop_front();
    return yes;
  }

 private:
  std::deque<std::optional<QString>>& names_;
  std::deque<bool>& confirmations_;
};

class SetupWindowTest : public ::testing::Test {
 protected:
  SetupWindowTest() {
    mix::SetStartValues(plan_);
    mix::Recalculate(plan_);
  }

  std::unique_ptr<SetupCheckWindow> Open() {
    return std::make_unique<SetupCheckWindow>(
        mix::Plan(plan_), settings::SetupStore(Path()),
        std::make_unique<ScriptedDialogs>(names_, confirmations_));
  }

  QString Path() const { return folder_.filePath("setups.ini"); }

  static QStringList SavedNames(const SetupCheckWindow& window) {
    QStringList names;
    for (int i = 0; i < window.SavedList()->count(); ++i) names << window.SavedList()->itemText(i);
    return names;
  }

  QTemporaryDir folder_;
  mix::TMixModel plan_;
  std::deque<std::optional<QString>> names_;
  std::deque<bool> confirmations_;
};

TEST_F(SetupWindowTest, OpensWithThePlansRangesAndItsGasAndFlowFindingWhatThePlanFound) {
  const auto window = Open();
  EXPECT_EQ(window->InputBox(mix::InputId::kTMax)->value(), 40.0);
  EXPECT_EQ(window->InputBox(mix::InputId::kVo2Min)->value(), 0.3);
  EXPECT_EQ(window->InputBox(mix::InputId::kPo2Max)->value(), 1.6);
  // The plan pins its loop to 1,6 bar at 40 m: 33,8 % (as an analyser reads
  // 33,754 %) would cross it and warn where the plan did not. The gas and the flow
  // come with as many decimals as it takes to find what the plan found.
  EXPECT_EQ(window->SetupBox(mix::SetupField::kGas)->text(), "33,75358166");  // the locale's mark
  EXPECT_NEAR(window->SetupBox(mix::SetupField::kFlow)->value(), plan_.dosierung, 1e-6);
  const mix::PlanResult plan = mix::Plan(plan_);
  const mix::SetupResult checked = mix::CheckSetup(window->Inputs());
  for (const mix::PlanProblem& problem : plan.problems) {
    EXPECT_TRUE(
        std::any_of(checked.problems.begin(), checked.problems.end(),
                    [&](const mix::PlanProblem& found) { return found.kind == problem.kind; }))
        << "the setup check misses what the plan found: " << static_cast<int>(problem.kind);
  }
  EXPECT_EQ(window->Warnings()->Text().count("Warnung:"),
            std::count_if(checked.problems.begin(), checked.problems.end(),
                          [](const mix::PlanProblem& p) {
                            return mix::LevelOf(p.kind) == mix::Level::kWarning;
                          }));
  // Rounded as an analyser rounds, the plan's gas finds a warning more: what the
  // tolerances are there for, and the window says so.
  mix::SetupInputs rounded = window->Inputs();
  rounded.fo2 = 0.338;
  const std::vector<mix::PlanProblem> found = mix::CheckSetup(rounded).problems;
  EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const mix::PlanProblem& problem) {
    return mix::LevelOf(problem.kind) == mix::Level::kWarning &&
           std::none_of(checked.problems.begin(), checked.problems.end(),
                        [&](const mix::PlanProblem& p) { return p.kind == problem.kind; });
  }));
  EXPECT_TRUE(window->findChild<QLabel*>("plan_values_note")->text().contains("Toleranzen"));
  EXPECT_EQ(window->windowTitle(), "Ausrüstung prüfen");
}

// A nozzle keeps its flow while the ambient pressure stays below 0,528 of the
// absolute intermediate pressure: at 10 bar down to 48,1 m, at 7 bar only to 32,2 m.
TEST_F(SetupWindowTest, TheNozzleIsCheckedOnlyWithAnIntermediatePressure) {
  const auto window = Open();
  QDoubleSpinBox* pressure = window->SetupBox(mix::SetupField::kIntermediatePressure);
  QLabel* nozzle = window->ResultValue(SetupRow::kNozzleDepth);
  EXPECT_EQ(pressure->text(), "nicht geprüft");
  EXPECT_EQ(nozzle->text(), "nicht geprüft");
  const QColor warning = controls::CueColour(controls::CueLevel::kWarning);

  pressure->setValue(10);
  EXPECT_EQ(nozzle->text(), "48,1 m");
  EXPECT_NE(nozzle->palette().color(QPalette::WindowText), warning);

  pressure->setValue(7);
  EXPECT_EQ(nozzle->text(), "32,2 m");
  EXPECT_EQ(window->ResultValue(SetupRow::kMaxDepth)->text(), "32,2 m (die Düse begrenzt)");
  EXPECT_EQ(nozzle->palette().color(QPalette::WindowText), warning);
  EXPECT_TRUE(
      nozzle->toolTip().startsWith("Die Düse hält ihren Fluss mit einem Mitteldruck von 7,0 "
                                   "bar nur bis 32,2 m"))
      << nozzle->toolTip().toStdString();
  QAccessible::setActive(true);
  EXPECT_TRUE(nozzle->accessibleDescription().contains("Dosierfluss"))
      << nozzle->accessibleDescription().toStdString();
  QAccessible::setActive(false);
  EXPECT_TRUE(window->Warnings()->Text().contains("Warnung: Die Düse hält ihren Fluss"));
}

// The worked example: 32 % at 12 l/min, 0 to 30 m, 10 minutes from 5 l of 200 bar
// with 70 bar reserve.
void EnterWorkedExample(SetupCheckWindow& window) {
  window.SetupBox(mix::SetupField::kGas)->setValue(32);
  window.SetupBox(mix::SetupField::kFlow)->setValue(12);
  window.SetupBox(mix::SetupField::kReserve)->setValue(70);
  window.SetupBox(mix::SetupField::kBottomTime)->setValue(10);
  window.InputBox(mix::InputId::kTMax)->setValue(30);
  window.InputBox(mix::InputId::kVo2Min)->setValue(0.5);
  window.InputBox(mix::InputId::kVo2Max)->setValue(1.5);
  window.InputBox(mix::InputId::kPo2Max)->setValue(1.4);
}

TEST_F(SetupWindowTest, ResultsFollowEveryChange) {
  const auto window = Open();
  EnterWorkedExample(*window);
  EXPECT_EQ(window->ResultValue(SetupRow::kEndurance)->text(), "51,6 min");
  EXPECT_EQ(window->ResultValue(SetupRow::kNoStopLimit)->text(), "12 min");
  EXPECT_EQ(window->ResultValue(SetupRow::kGasNeeded)->text(),
            "525,8 l von 650,0 l bis zur Reserve");
  EXPECT_EQ(window->ResultValue(SetupRow::kDepthWindow)->text(), "0,0 bis 38,2 m");
  EXPECT_EQ(window->ResultValue(SetupRow::kMaxDepth)->text(), "38,2 m (der Loop begrenzt)");
  EXPECT_EQ(window->Notices()->Text(), "Keine: Die Ausrüstung hält über den geplanten Tauchgang.");
  EXPECT_FALSE(window->Warnings()->isVisibleTo(window.get()));

  // Typed, key by key: a bottom time past the no-stop limit of 12,05 minutes.
  QDoubleSpinBox* time = window->SetupBox(mix::SetupField::kBottomTime);
  time->selectAll();
  QTest::keyClicks(time, "13");
  EXPECT_EQ(time->value(), 13.0);
  QLabel* no_stop = window->ResultValue(SetupRow::kNoStopLimit);
  EXPECT_EQ(no_stop->palette().color(QPalette::WindowText),
            controls::CueColour(controls::CueLevel::kWarning));
  EXPECT_TRUE(no_stop->toolTip().startsWith("Dekompression nötig: Auf Stufe 1 (30,0 m) bleibt"))
      << no_stop->toolTip().toStdString();
  EXPECT_TRUE(no_stop->accessibleDescription().contains("nicht als geplant angegeben"));
  EXPECT_TRUE(window->Warnings()->Text().startsWith("Warnung: Dekompression nötig"));
}

// The boxes take the fields' ranges from the field table; what lies between 0
// and a range, and a bottom time shorter than its descent, are refused with
// their reason, and the results stay as they were.
TEST_F(SetupWindowTest, TheFieldsTakeTheirRangesAndATimeTooShortIsRefused) {
  const auto window = Open();
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    if (!field.range || field.id == mix::SetupField::kReserve) continue;
    SCOPED_TRACE(field.option);
    EXPECT_EQ(window->SetupBox(field.id)->minimum(),
              field.range->zero_allowed ? 0 : field.range->low);
    EXPECT_EQ(window->SetupBox(field.id)->maximum(), field.range->high);
  }
  EnterWorkedExample(*window);
  EXPECT_EQ(window->SetupBox(mix::SetupField::kReserve)->minimum(), 0.0);
  EXPECT_EQ(window->SetupBox(mix::SetupField::kReserve)->maximum(), 200.0);
  const QString endurance = window->ResultValue(SetupRow::kEndurance)->text();
  EXPECT_FALSE(window->Warnings()->isVisibleTo(window.get()));

  // 30 m take 1,5 min to reach.
  window->SetupBox(mix::SetupField::kBottomTime)->setValue(1);
  EXPECT_TRUE(window->Warnings()->Text().contains(
      "Grundzeit 1,0 min auf 30,0 m: Der Weg dorthin allein dauert 1,5 min"))
      << window->Warnings()->Text().toStdString();
  EXPECT_EQ(window->SetupBox(mix::SetupField::kBottomTime)->value(), 1.0);
  window->SetupBox(mix::SetupField::kBottomTime)->setValue(10);
  EXPECT_FALSE(window->Warnings()->isVisibleTo(window.get()));

  window->SetupBox(mix::SetupField::kGasTolerance)->setValue(0.05);
  EXPECT_TRUE(window->Warnings()->Text().contains(
      "0,05 Prozentpunkte Toleranz der Gasanalyse? Toleranz in Prozentpunkten, etwa 0,1 bis 10,0 "
      "(0: keine Toleranz); als Anteil gelesen: 0,05 = 5,0 Prozentpunkte"))
      << window->Warnings()->Text().toStdString();
  window->SetupBox(mix::SetupField::kGasTolerance)->setValue(0);
  EXPECT_FALSE(window->Warnings()->isVisibleTo(window.get()));
  window->SetupBox(mix::SetupField::kGasTolerance)->setValue(1);
  EXPECT_EQ(window->ResultValue(SetupRow::kEndurance)->text(), endurance);
}

// The level table: levels added, edited and removed; what makes the list no dive
// refused with its reason while the rest of the table stays.
TEST_F(SetupWindowTest, TheLevelTableTakesADiveAndRefusesWhatIsNone) {
  const auto window = Open();
  EnterWorkedExample(*window);
  LevelTable* levels = window->Levels();
  QTableWidget* table = levels->Table();
  ASSERT_EQ(table->rowCount(), 0);
  QDoubleSpinBox* t_max = window->InputBox(mix::InputId::kTMax);
  QDoubleSpinBox* time = window->SetupBox(mix::SetupField::kBottomTime);
  EXPECT_TRUE(t_max->isEnabled());

  // The first level at the maximum depth, for ten minutes; a second where the first is.
  QTest::mouseClick(levels->AddButton(), Qt::LeftButton);
  ASSERT_EQ(levels->Levels().size(), 1u);
  EXPECT_EQ(levels->Levels()[0].depth, 30.0);
  EXPECT_EQ(levels->Levels()[0].minutes, 10.0);
  QTest::mouseClick(levels->AddButton(), Qt::LeftButton);
  // 20 minutes at 30 m need stops: their rows under the two levels.
  ASSERT_EQ(levels->Levels().size(), 2u);
  ASSERT_GT(table->rowCount(), 2);
  EXPECT_EQ(table->verticalHeaderItem(2)->text(), "Stopp 1");
  table->item(1, 0)->setText("20");
  table->item(1, 1)->setText("15");
  EXPECT_EQ(levels->Levels()[1].depth, 20.0);
  EXPECT_EQ(levels->Levels()[1].minutes, 15.0);

  // The depth range and the bottom time are the levels': shown, not typed.
  EXPECT_FALSE(t_max->isEnabled());
  EXPECT_FALSE(time->isEnabled());
  EXPECT_EQ(time->value(), 25.0);
  EXPECT_EQ(window->InputBox(mix::InputId::kTMin)->value(), 20.0);
  // 9 minutes left on arriving at 20 m: 15 there need stops.
  EXPECT_EQ(table->item(1, 3)->text(), "9 min");
  EXPECT_EQ(table->item(0, 2)->text(), "0,82 bis 1,21 bar");
  // 25 minutes of levels, the 2 min ascent and its 3 min of stops.
  EXPECT_EQ(window->ResultValue(SetupRow::kDiveTime)->text(), "30,0 min");
  EXPECT_TRUE(window->Warnings()->Text().contains("Auf Stufe 2 (20,0 m)"))
      << window->Warnings()->Text().toStdString();
  // The stops (a minute each at 9, 6 and 3 m, 1,1 min from 20 m to the first,
  // 0,3 min between them) stand under the levels, named, in
  // the levels' columns, and take no typing.
  const auto expect_stop_rows = [&] {
    ASSERT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->verticalHeaderItem(1)->text(), "2");
    for (const auto& [row, name, depth, left_at] :
         {std::tuple{2, "Stopp 1", "9", "27,1 min"}, std::tuple{4, "Stopp 3", "3", "29,7 min"}}) {
      EXPECT_EQ(table->verticalHeaderItem(row)->text(), name);
      EXPECT_EQ(table->item(row, 0)->text(), depth);
      EXPECT_EQ(table->item(row, 1)->text(), "1");
      EXPECT_EQ(table->item(row, 3)->text(), QString("Stopp bis Laufzeit ") + left_at);
      for (int column = 0; column < table->columnCount(); ++column) {
        EXPECT_FALSE(table->item(row, column)->flags() & Qt::ItemIsEditable) << column;
      }
    }
    EXPECT_TRUE(table->item(1, 0)->flags() & Qt::ItemIsEditable);
  };
  expect_stop_rows();
  // Planned, the same stops are a notice; unplanned again, the warning.
  window->DecoPlanned()->click();
  ASSERT_TRUE(window->DecoPlanned()->isChecked());
  EXPECT_FALSE(window->Warnings()->Text().contains("Dekompression"));
  EXPECT_TRUE(window->Notices()->Text().contains("Dekompression geplant: Auf Stufe 2 (20,0 m)"))
      << window->Notices()->Text().toStdString();
  EXPECT_EQ(window->ResultValue(SetupRow::kDiveTime)->text(), "30,0 min");
  // The profile under the levels follows the dive, its stops included.
  EXPECT_FALSE(window->Profile()->Content().stops.empty());
  EXPECT_NEAR(window->Profile()->Content().loop.back().runtime, 30.0, 1e-9);
  window->DecoPlanned()->setChecked(false);
  EXPECT_TRUE(window->Warnings()->Text().contains("Dekompression nötig: Auf Stufe 2 (20,0 m)"));

  // Refused: no minutes, a word, a level shorter than the way to it.
  const std::vector<mix::DiveLevel> before = levels->Levels();
  for (const auto& [row, column, typed, reason] :
       {std::tuple{1, 1, "0", "Stufe 2 (20,0 m, 0,0 min): Die Minuten müssen größer als 0 sein"},
        std::tuple{0, 0, "tief", "'tief' ist kein gültiger Gleitkommawert"},
        std::tuple{0, 1, "1",
                   "Stufe 1 (30,0 m, 1,0 min): Der Weg dorthin allein dauert 1,5 min"}}) {
    SCOPED_TRACE(typed);
    table->item(row, column)->setText(typed);
    EXPECT_TRUE(levels->Message()->text().startsWith(reason))
        << levels->Message()->text().toStdString();
    EXPECT_EQ(levels->Levels(), before);
    EXPECT_EQ(table->item(0, 0)->text(), "30,0");
    EXPECT_EQ(table->item(1, 1)->text(), "15,0");
    expect_stop_rows();
  }
  EXPECT_EQ(window->ResultValue(SetupRow::kDiveTime)->text(), "30,0 min");

  // Removed: the selected level; then the last, which gives the inputs back.
  table->setCurrentCell(0, 0);
  QTest::mouseClick(levels->RemoveButton(), Qt::LeftButton);
  ASSERT_EQ(levels->Levels().size(), 1u);
  EXPECT_EQ(levels->Levels()[0].depth, 20.0);
  EXPECT_EQ(window->Inputs().plan.t_max, 20.0);
  // 15 minutes at 20 m need no stop: the level's row is all that is left.
  EXPECT_EQ(table->rowCount(), 1);
  EXPECT_TRUE(table->item(0, 0)->flags() & Qt::ItemIsEditable);
  QTest::mouseClick(levels->RemoveButton(), Qt::LeftButton);
  EXPECT_TRUE(levels->Levels().empty());
  EXPECT_TRUE(t_max->isEnabled());
  EXPECT_TRUE(time->isEnabled());
  EXPECT_FALSE(levels->RemoveButton()->isEnabled());
}

// The day and the site: an earlier dive shortens the checked dive's no-stop
// limit and is listed with its results and the day's totals; a refused entry
// keeps the day; a mountain lake is checked as such and says so.
TEST_F(SetupWindowTest, TheDayAndTheSiteAreChecked) {
  const auto window = Open();
  EnterWorkedExample(*window);
  const QString alone = window->ResultValue(SetupRow::kNoStopLimit)->text();
  DayTable* day = window->Day();
  QTableWidget* table = day->Table();
  QTest::mouseClick(day->AddButton(), Qt::LeftButton);
  ASSERT_EQ(day->Dives().size(), 1u);
  table->item(0, 0)->setText("30");
  table->item(0, 1)->setText("10");
  table->item(0, 2)->setText("45");
  EXPECT_EQ(day->Dives()[0], (mix::EarlierDive{{{30, 10}}, 45}));
  // The second dive to 30 m for 10 minutes has less time than the first had alone.
  const mix::SetupInputs setup = window->Inputs();
  const mix::SetupResult result = mix::CheckSetup(setup);
  EXPECT_EQ(result.day.earlier.size(), 1u);
  EXPECT_NE(window->ResultValue(SetupRow::kNoStopLimit)->text(), alone);
  const texts::Catalogue& texts = texts::Texts();
  const mix::NumberStyle style = locale::SystemNumberStyle();
  const std::vector<std::string> cells = texts.DayCells(setup, result, 0, style);
  EXPECT_EQ(table->item(0, 3)->text().toStdString(), cells[2]);  // its runtime
  EXPECT_EQ(day->Totals()->text().toStdString(), texts.DayTotals(result.day, style));
  // No interval at all: refused, named, and the day stays as it was.
  table->item(0, 2)->setText("0");
  EXPECT_EQ(day->Dives()[0].surface_interval, 45);
  EXPECT_EQ(table->item(0, 2)->text().toStdString(), mix::FormatReadable(45, style));
  EXPECT_TRUE(day->Message()->text().contains("2880")) << day->Message()->text().toStdString();

  // At 3 000 m in a lake: the day's tissues start there, and the check says where it is.
  window->Altitude()->setValue(3000);
  window->Water()->setCurrentIndex(2);
  const mix::SetupInputs lake = window->Inputs();
  EXPECT_NEAR(lake.where.surface_bar, mix::SurfaceBarAt(3000), 1e-12);
  EXPECT_EQ(lake.where.water, mix::Water::kFresh);
  EXPECT_TRUE(window->Notices()->Text().contains(QString::fromStdString(
      texts.ConditionsLine(lake.where, style).substr(std::string("Bedingungen: ").size()))))
      << window->Notices()->Text().toStdString();
  QTest::mouseClick(day->RemoveButton(), Qt::LeftButton);
  window->Altitude()->setValue(window->Altitude()->minimum());
  window->Water()->setCurrentIndex(0);
  EXPECT_EQ(window->Inputs().where, mix::Surroundings{});
  EXPECT_TRUE(day->Dives().empty());
  EXPECT_TRUE(day->Totals()->text().isEmpty());
  EXPECT_EQ(window->ResultValue(SetupRow::kNoStopLimit)->text(), alone);
}

TEST_F(SetupWindowTest, TheCardListsTheLevels) {
  const auto window = Open();
  EnterWorkedExample(*window);
  LevelTable* levels = window->Levels();
  QTest::mouseClick(levels->AddButton(), Qt::LeftButton);
  levels->Table()->item(0, 1)->setText("8");
  QTest::mouseClick(levels->AddButton(), Qt::LeftButton);
  levels->Table()->item(1, 0)->setText("15");
  const QTemporaryDir folder;
  const QString pdf = folder.filePath("card.pdf");
  ASSERT_EQ(SaveCard(pdf, window->Card()), std::nullopt);
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(60000));
  const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
  const QStringList lines = text.split(u'\n');
  const auto line_of = [&](const QString& pattern) {
    const QRegularExpression expression(pattern);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return expression.match(line).hasMatch(); });
  };
  EXPECT_TRUE(line_of(R"(^\s*Stufe\s+Tiefe \[m\]\s+Minuten\s+pO2 im Loop\s+Nullzeit bei Ankunft)"))
      << text.toStdString();
  EXPECT_TRUE(line_of(R"(^\s*1\s+30,0\s+8,0\s+0,82 bis 1,21 bar\s+10 min\s+3\s*%\s+10\s+118,8 l)"))
      << text.toStdString();
  EXPECT_TRUE(line_of(R"(^\s*2\s+15,0\s+10,0\s+0,51 bis 0,76 bar\s+36 min)")) << text.toStdString();
}

TEST_F(SetupWindowTest, SavesReloadsRenamesAndDeletesSetups) {
  {
    const auto window = Open();
    window->SetupBox(mix::SetupField::kGas)->setValue(32);
    window->SetupBox(mix::SetupField::kFlow)->setValue(12);
    names_ = {QStringLiteral("Dolphin 32")};
    QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
    window->SetupBox(mix::SetupField::kGas)->setValue(40);
    window->SetupBox(mix::SetupField::kCylinder)->setValue(4);
    names_ = {QStringLiteral("Ray 40")};
    QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
    EXPECT_EQ(SavedNames(*window), (QStringList{"Dolphin 32", "Ray 40"}));
  }
  // A new window reads the same file.
  const auto window = Open();
  ASSERT_EQ(SavedNames(*window), (QStringList{"Dolphin 32", "Ray 40"}));
  window->SavedList()->setCurrentIndex(0);
  emit window->SavedList()->activated(0);
  EXPECT_EQ(window->SetupBox(mix::SetupField::kGas)->value(), 32.0);
  EXPECT_EQ(window->SetupBox(mix::SetupField::kCylinder)->value(), 5.0);
  window->SavedList()->setCurrentIndex(1);
  emit window->SavedList()->activated(1);
  EXPECT_EQ(window->SetupBox(mix::SetupField::kGas)->value(), 40.0);
  EXPECT_EQ(window->SetupBox(mix::SetupField::kCylinder)->value(), 4.0);

  names_ = {QStringLiteral("Ray 40 EAN")};
  QTest::mouseClick(window->RenameButton(), Qt::LeftButton);
  EXPECT_EQ(SavedNames(*window), (QStringList{"Dolphin 32", "Ray 40 EAN"}));
  names_ = {QStringLiteral("Dolphin 32")};  // taken
  QTest::mouseClick(window->RenameButton(), Qt::LeftButton);
  EXPECT_EQ(window->StoreMessage()->text(), "Eine Ausrüstung dieses Namens gibt es schon.");
  EXPECT_EQ(SavedNames(*window), (QStringList{"Dolphin 32", "Ray 40 EAN"}));

  window->SavedList()->setCurrentIndex(0);
  confirmations_ = {false};
  QTest::mouseClick(window->DeleteButton(), Qt::LeftButton);
  EXPECT_EQ(SavedNames(*window), (QStringList{"Dolphin 32", "Ray 40 EAN"}));
  confirmations_ = {true};
  QTest::mouseClick(window->DeleteButton(), Qt::LeftButton);
  EXPECT_EQ(SavedNames(*window), QStringList{"Ray 40 EAN"});
  EXPECT_EQ(settings::SetupStore(Path()).Load().setups.size(), 1u);
}

TEST_F(SetupWindowTest, ARefusedSaveKeepsTheListItShows) {
  names_ = {QStringLiteral("Dolphin 32")};
  const auto window = Open();
  QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
  ASSERT_EQ(SavedNames(*window), QStringList{"Dolphin 32"});
  // Another program holds the lock for longer than a save waits.
  QLockFile held(Path() + ".lock");
  ASSERT_TRUE(held.tryLock(0));
  names_ = {QStringLiteral("Ray 40")};
  QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
  EXPECT_TRUE(window->StoreMessage()->text().contains("anderen Programm"))
      << window->StoreMessage()->text().toStdString();
  EXPECT_EQ(SavedNames(*window), QStringList{"Dolphin 32"});
  EXPECT_TRUE(window->RenameButton()->isEnabled());
  EXPECT_TRUE(window->DeleteButton()->isEnabled());
}

TEST_F(SetupWindowTest, ADamagedSettingsFileGivesAMessageAndAnEmptyList) {
  QFile file(Path());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[nivalor\nformat=setups-1\n");
  file.close();
  const auto window = Open();
  EXPECT_EQ(window->SavedList()->count(), 0);
  EXPECT_TRUE(window->StoreMessage()->text().contains("ist beschädigt"));
  EXPECT_FALSE(window->RenameButton()->isEnabled());
  // The next save moves it aside, says where, and starts a new list.
  names_ = {QStringLiteral("neu")};
  QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
  EXPECT_EQ(SavedNames(*window), QStringList{"neu"});
  EXPECT_TRUE(window->StoreMessage()->text().contains("liegt jetzt unter " + Path() + "."))
      << window->StoreMessage()->text().toStdString();
  EXPECT_EQ(settings::SetupStore(Path()).Load().setups.size(), 1u);
  EXPECT_EQ(QDir(folder_.path()).entryList({"setups.ini.*"}, QDir::Files).size(), 1);
}

TEST_F(SetupWindowTest, TwoWindowsSavingLoseNothingOfEachOthers) {
  const auto one = Open();
  const auto other = Open();
  names_ = {QStringLiteral("Dolphin 32")};
  QTest::mouseClick(one->SaveButton(), Qt::LeftButton);
  names_ = {QStringLiteral("Ray 40")};
  QTest::mouseClick(other->SaveButton(), Qt::LeftButton);
  // The other window's list shows both: it read the file again before it wrote.
  EXPECT_EQ(SavedNames(*other), (QStringList{"Dolphin 32", "Ray 40"}));
  EXPECT_EQ(settings::SetupStore(Path()).Load().setups.size(), 2u);
}

void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// A saved value that a field cannot hold is neither clamped into it nor saved back so.
TEST_F(SetupWindowTest, ASetupBeyondTheFieldsIsNotTakenAndStaysAsSaved) {
  WriteFile(Path(),
            "[nivalor]\nformat=setups-1\n[setups]\n1\\name=Blower\n1\\gas=0.32\n"
            "1\\flow=1500\n1\\cylinder=5\n1\\fill=200\n1\\reserve=50\nsize=1\n");
  const auto window = Open();
  const double flow = window->SetupBox(mix::SetupField::kFlow)->value();
  ASSERT_EQ(SavedNames(*window), QStringList{"Blower"});
  window->SavedList()->setCurrentIndex(0);
  emit window->SavedList()->activated(0);
  EXPECT_EQ(window->SetupBox(mix::SetupField::kFlow)->value(), flow);
  EXPECT_TRUE(window->StoreMessage()->text().contains("Dosierfluss [l/min] 1500,0"))
      << window->StoreMessage()->text().toStdString();
  EXPECT_TRUE(window->StoreMessage()->text().contains("bleibt gespeichert, wie sie ist"));
  names_ = {QStringLiteral("Dolphin")};
  QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
  EXPECT_EQ(settings::SetupStore(Path()).Load().setups.front().flow, 1500.0);
}

TEST_F(SetupWindowTest, EntriesThatCannotBeUsedAreNamedAndKept) {
  WriteFile(Path(),
            "[nivalor]\nformat=setups-1\n[setups]\n1\\name=ok\n1\\gas=0.32\n1\\flow=12\n"
            "1\\cylinder=5\n1\\fill=200\n1\\reserve=50\n2\\name=Reserve\n2\\gas=0.32\n"
            "2\\flow=12\n2\\cylinder=5\n2\\fill=200\n2\\reserve=250\nsize=2\n");
  const auto window = Open();
  EXPECT_EQ(SavedNames(*window), QStringList{"ok"});
  const QString message = window->StoreMessage()->text();
  EXPECT_TRUE(message.contains("„Reserve“: Die Reserve muss zwischen 0 und dem Fülldruck liegen"))
      << message.toStdString();
  // The list says none is chosen, not that none is saved.
  EXPECT_EQ(window->SavedList()->placeholderText(), "(keine gewählt)");
  names_ = {QStringLiteral("neu")};
  QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
  EXPECT_EQ(settings::SetupStore(Path()).Load().skipped.size(), 1u);
}

TEST_F(SetupWindowTest, ALongNameNeitherWidensTheWindowNorIsSaved) {
  const QByteArray long_name(10000, 'x');
  WriteFile(Path(), "[nivalor]\nformat=setups-1\n[setups]\n1\\name=" + long_name +
                        "\n1\\gas=0.32\n1\\flow=12\n1\\cylinder=5\n1\\fill=200\n"
                        "1\\reserve=50\nsize=1\n");
  const auto window = Open();
  EXPECT_LT(window->sizeHint().width(), 2000);
  names_ = {QString(10000, u'y')};
  QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
  EXPECT_TRUE(window->StoreMessage()->text().contains("Der Name ist zu lang"));
  EXPECT_EQ(settings::SetupStore(Path()).Load().setups.size(), 1u);
}

// A wheel turned over a box to scroll the window leaves the number alone and
// passes the wheel on (to the scroll area, as the application hands an ignored
// wheel to the parents); a box clicked into takes the wheel.
TEST_F(SetupWindowTest, TheWheelTurnsOnlyTheBoxInUse) {
  const auto window = Open();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QDoubleSpinBox* box = window->SetupBox(mix::SetupField::kFlowTolerance);
  const double before = box->value();
  const auto turn = [&] {
    const QPointF at(box->width() / 2.0, box->height() / 2.0);
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    return wheel.isAccepted();
  };
  window->AnswersScroll()->setFocus();
  EXPECT_FALSE(turn());
  EXPECT_EQ(box->value(), before);
  box->setFocus();
  EXPECT_TRUE(turn());
  EXPECT_EQ(box->value(), before - box->singleStep());
}

// Wide, the panes stand side by side; narrowed, the answers above the inputs,
// and the window scrolls down instead of sideways; widened again, side by side.
TEST_F(SetupWindowTest, ThePanesStandSideBySideOnlyWhereTheyFit) {
  const auto window = Open();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  for (const auto& [width, side_by_side] :
       {std::pair{1600, true}, {window->minimumWidth(), false}, {1600, true}}) {
    window->resize(width, 700);
    QApplication::processEvents();
    SCOPED_TRACE(width);
    EXPECT_EQ(window->SideBySide(), side_by_side);
    EXPECT_EQ(window->AnswersScroll()->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(window->Verdict()->isVisibleTo(window.get()));
    EXPECT_TRUE(window->SetupBox(mix::SetupField::kGas)->isVisibleTo(window.get()));
  }
}

// Opened from the main window, with the settings in a folder of the test's own.
class Form1SetupCheck : public Form1WithOwnSettings {};

TEST_F(Form1SetupCheck, TheShortcutOpensItWithTheCurrentPlan) {
  for (int i = 0; i < 10; ++i) QTest::keyClick(form.Tmax.Widget(), Qt::Key_Left);
  ASSERT_EQ(form.SetupCheck(), nullptr);
  QTest::keyClick(form.Tmax.Widget(), Qt::Key_K, Qt::ControlModifier);
  ASSERT_NE(form.SetupCheck(), nullptr);
  EXPECT_TRUE(form.SetupCheck()->isVisible());
  EXPECT_EQ(form.SetupCheck()->InputBox(mix::InputId::kTMax)->value(), 30.0);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(Form1SetupCheck, TheContextMenuOnTheBackgroundOpensIt) {
  QString offered;
  controls::WhenShown<QMenu>(form, [&offered](QMenu& menu) {
    offered = menu.actions().front()->text();
    menu.actions().front()->trigger();
  });
  const QPoint background(500, 20);
  QContextMenuEvent event(QContextMenuEvent::Mouse, background, form.mapToGlobal(background));
  QApplication::sendEvent(&form, &event);
  EXPECT_EQ(offered, "&Ausrüstung prüfen…");
  ASSERT_NE(form.SetupCheck(), nullptr);
  EXPECT_TRUE(form.SetupCheck()->isVisible());
}

TEST_F(Form1SetupCheck, AtStartItOpensOnlyOnceTheStartValuesAreThere) {
  TForm1 fresh{[] { return mix::NumberStyle{','}; }};
  double t_max_seen = 0;
  fresh.AfterFirstActivation([&fresh, &t_max_seen] {
    t_max_seen = fresh.Model().t_max;
    fresh.OpenSetupCheck();
  });
  fresh.show();
  fresh.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
  EXPECT_EQ(t_max_seen, 40.0);
  ASSERT_NE(fresh.SetupCheck(), nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowActive(fresh.SetupCheck()));
  EXPECT_EQ(fresh.SetupCheck()->InputBox(mix::InputId::kTMax)->value(), 40.0);
}

}  // namespace
}  // namespace nivalor::window
