// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window under English settings (CTest runs this with LANGUAGE=en):
// its captions in English, each fitting where its German one stood, and its
// accessible texts and menu in English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "chart/chart_content.h"
#include "mix/plan.h"
#include "mix/plan_check.h"
#include "mix/setup_check.h"
#include "test_support.h"
#include "texts/catalogue.h"
#include "texts/language.h"
#include "window/chart_window.h"
#include "window/controls/error_report.h"
#include "window/controls/invalid_operation.h"
#include "window/controls/slider.h"
#include "window/form1.h"
#include "window/manual_window.h"
#include "window/problems_window.h"
#include "window/setup_window.h"

namespace nivalor::window {
namespace {

// Checks that the main window, the windows it opens and the computed warnings read as English.
// main creates the application and calls UseUserLanguage before the tests run; they then expect a
// QTranslator among the application's children. Two tests take this shared translator out to get
// the German texts and must install it again for the tests that follow. The others collect texts
// from open windows, or turn the problems of a computed plan into sentences and compare them with
// handwritten ones.
struct Caption {
  QString text;
  int width;  // as written in its control's font
  int room;   // a button's inside; a label's is what its German text took
};

// Every caption of a shown main window, by control name.
std::map<QString, Caption> Captions() {
  // Each call builds a new form, so the captions are in the language installed at that moment.
  TForm1 form([] { return mix::NumberStyle{'.'}; });
  form.show();
  form.activateWindow();
  // The ASSERT macros return without a value and cannot be used in a function that returns the
  // map.
  EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  std::map<QString, Caption> captions;
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    // Captions are keyed by object name, so controls that share a name, or have none, leave a
    // single entry. The room of 0 marks a label, whose limit comes from the German run.
    captions[label->objectName()] = {label->text(),
                                     label->fontMetrics().horizontalAdvance(label->text()), 0};
  }
  for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
    // The button's face, less a margin of the text's height on each side.
    captions[button->objectName()] = {button->text(),
                                      button->fontMetrics().horizontalAdvance(button->text()),
                                      button->width() - 2 * button->fontMetrics().height()};
  }
  return captions;
}

TEST(EnglishWindow, CaptionsAreEnglishAndFitWhereTheGermanOnesStood) {
  // The comparison needs a process started with English settings; otherwise the second run would
  // not be the English one.
  ASSERT_EQ(texts::SpokenLanguage(), "en");
  auto* translation = qApp->findChild<QTranslator*>();
  ASSERT_NE(translation, nullptr) << "the English translation is installed";
  // Without the translator, the form built next shows the German source texts. It goes back in
  // before the second run, which also restores it for later tests.
  QCoreApplication::removeTranslator(translation);
  const std::map<QString, Caption> german = Captions();
  QCoreApplication::installTranslator(translation);
  const std::map<QString, Caption> english = Captions();

  ASSERT_EQ(english.size(), german.size());
  for (const auto& [name, caption] : english) {
    SCOPED_TRACE(name.toStdString() + ": " + caption.text.toStdString());
    const Caption& before = german.at(name);
    // A label has room 0 and is held to the width of its German text. A button 100 pixels wide
    // with a text height of 16 has 100 - 2 * 16 = 68 pixels of room. A button too narrow for its
    // margins would come out at 0 or less and be measured like a label.
    const int room = before.room > 0 ? before.room : before.width;
    EXPECT_LE(caption.width, room);
  }
  // Fitting alone would also pass if nothing had been translated, so these captions must differ
  // between the two runs.
  for (const char* name : {"Label1", "Label2", "Label9", "Label10", "Startwerte", "Beenden"}) {
    EXPECT_NE(english.at(name).text, german.at(name).text) << name;
  }
  EXPECT_EQ(english.at("Label1").text, "Nivalor for active SCR");
  EXPECT_EQ(english.at("Beenden").text, "Quit");
}

TEST(EnglishWindow, AccessibleTextsAndTheMenuAreEnglish) {
  TForm1 form([] { return mix::NumberStyle{'.'}; });
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(form.Tmax.Widget()->accessibleName(), "max. depth [m]");
  EXPECT_TRUE(form.Tmax.Widget()->accessibleDescription().startsWith("Slider for the greatest"))
      << form.Tmax.Widget()->accessibleDescription().toStdString();
  EXPECT_EQ(form.Tmax_h.Widget()->accessibleName(), "max. depth [m], upper bound");
  QStringList menu;
  for (const QAction* action : form.actions()) {
    // Actions without a text, such as separators, are left out.
    if (!action->text().isEmpty()) menu << action->text();
  }
  EXPECT_TRUE(menu.contains("&Check setup…")) << menu.join(", ").toStdString();
  EXPECT_TRUE(menu.contains("&Manual"));
}

// The texts of what `window`'s context menu offers.
QStringList ContextMenu(QWidget& window) {
  QStringList offered;
  // The look at the menu has to be queued before the event is sent: sendEvent does not return
  // while the menu's own loop runs, and it is in that loop that the timer fires, reads the entries
  // and closes the menu. If no menu opens, the list stays empty and the caller's check of its size
  // fails.
  controls::WhenShown<QMenu>(window, [&offered](QMenu& menu) {
    for (const QAction* action : menu.actions()) {
      if (!action->isSeparator()) offered << action->text();
    }
  });
  const QPoint inside(10, 10);
  QContextMenuEvent event(QContextMenuEvent::Mouse, inside, window.mapToGlobal(inside));
  QApplication::sendEvent(&window, &event);
  return offered;
}

// Each of `texts` marks a letter with "&" (Alt+letter, whatever its case), and no two the same.
void ExpectALetterEach(const QStringList& texts) {
  QList<QKeySequence> taken;
  for (const QString& text : texts) {
    // "&Manual" gives Alt+M, and so would "&mix", which makes the second of them fail as taken. A
    // text without a marked letter gives an empty sequence and fails the first check.
    const QKeySequence letter = QKeySequence::mnemonic(text);
    EXPECT_FALSE(letter.isEmpty()) << text.toStdString() << ": no accelerator";
    EXPECT_FALSE(taken.contains(letter))
        << text.toStdString() << ": " << letter.toString().toStdString() << " is taken";
    taken << letter;
  }
}

// The main window's context menu, the setup check's (undo, redo and the card) and its buttons
// each give every entry a letter of its own, in English and in German.
TEST(Accelerators, EveryMenuEntryAndSetupButtonHasALetterOfItsOwnInBothLanguages) {
  auto* translation = qApp->findChild<QTranslator*>();
  ASSERT_NE(translation, nullptr) << "the English translation is installed";
  // English comes first because the translator is installed when the test starts; the German round
  // removes it and builds a new form, whose texts are then German.
  for (const char* language : {"en", "de"}) {
    SCOPED_TRACE(language);
    if (language == std::string("de")) QCoreApplication::removeTranslator(translation);
    TForm1 form([] { return mix::NumberStyle{'.'}; });
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QStringList menu = ContextMenu(form);
    // The exact count keeps the letter check from passing on an empty or shortened menu.
    ASSERT_EQ(menu.size(), 8) << menu.join(", ").toStdString();
    // The entry "&Manual" exists only in the English menu, so this shows that the language really
    // changed between the rounds.
    EXPECT_EQ(menu.contains("&Manual"), language == std::string("en"));
    ExpectALetterEach(menu);
    form.OpenSetupCheck();
    SetupCheckWindow& check = *form.SetupCheck();
    const QStringList card_menu = ContextMenu(check);
    ASSERT_EQ(card_menu.size(), 5) << card_menu.join(", ").toStdString();  // undo, redo, card
    ExpectALetterEach(card_menu);
    QStringList buttons;
    for (const QAbstractButton* button : check.findChildren<QAbstractButton*>()) {
      if (!button->text().isEmpty()) buttons << button->text();  // not the table's corner
    }
    // The letter check is only worth something if the setup check's own buttons are among those
    // collected, so three of them are looked up by their text.
    for (const QPushButton* named :
         {check.SaveButton(), check.RenameButton(), check.DeleteButton()}) {
      EXPECT_TRUE(buttons.contains(named->text())) << named->text().toStdString();
    }
    ExpectALetterEach(buttons);
  }
  // The German round left the application without its translator; the tests after this one need
  // English again.
  QCoreApplication::installTranslator(translation);
}

// The start plan's warnings in English, written by hand from their meaning; the
// numbers in the numeric locale's style (here a point).
TEST(EnglishTexts, TheStartPlansWarningsReadAsAnEnglishDiverWouldWriteThem) {
  // The order matters: the start values are filled in, Recalculate works on them, and Plan reads
  // the result.
  mix::TMixModel model;
  mix::SetStartValues(model);
  mix::Recalculate(model);
  const mix::PlanResult plan = mix::Plan(model);
  std::vector<std::string> warnings;
  for (const mix::PlanProblem& problem : plan.problems) {
    // Problems of other levels are skipped, so new hints do not disturb this test, while a new,
    // missing or reordered warning does.
    if (mix::LevelOf(problem.kind) == mix::Level::kWarning) {
      warnings.push_back(texts::Texts().ProblemText(problem, mix::NumberStyle{'.'}));
    }
  }
  EXPECT_EQ(warnings,
            (std::vector<std::string>{
                "Oxygen toxicity within the tolerances: with rich gas (+1.0 percentage points) "
                "and high flow (+5.0 %) the loop pO2 at 40.0 m and 0.3 l/min would be 1.66 bar, "
                "above the ceiling of 1.6 bar. Holding under the tolerances, the practical plan: "
                "31.0 % O2, 16.9 l/min.",
                "The dosing gas itself, at the rich end of its analysis tolerance (+1.0 percentage "
                "points), has a pO2 of 1.74 bar at 40.0 m, above the ceiling of 1.6 bar; its MOD "
                "is 37.4 m, within the tolerance only 36.0 m. It is breathed so from the "
                "automatic diluent valve on the descent, in every flush of the loop and as "
                "bailout (oxygen toxicity). Flush-safe (min. O2 consumption 0) and holding under "
                "the tolerances, the practical plan: 31.0 % O2, 16.9 l/min."}));
}

std::vector<std::string> WarningsOf(const std::vector<mix::PlanProblem>& problems) {
  std::vector<std::string> warnings;
  for (const mix::PlanProblem& problem : problems) {
    if (mix::LevelOf(problem.kind) == mix::Level::kWarning) {
      warnings.push_back(texts::Texts().ProblemText(problem, mix::NumberStyle{'.'}));
    }
  }
  return warnings;
}

// A plan without an answer, and a dive past its no-stop limit with too little gas,
// in English written by hand.
TEST(EnglishTexts, AWarnedPlanAndAWarnedDiveReadAsADiverWouldWriteThem) {
  mix::TMixModel model{0, 15, 0.3, 2.0, 0.4, 1.0};
  // The values set by hand go through Recalculate before Plan reads the model, as in the test of
  // the start plan.
  mix::Recalculate(model);
  EXPECT_EQ(WarningsOf(mix::Plan(model).problems),
            (std::vector<std::string>{
                "No dosing found: these pO2 limits and depths allow no constant dosing flow. The "
                "values shown are no plan.",
                "No EAD (max): without a steady state in the loop there is no inert gas pressure "
                "at the maximum consumption.",
                "No practical plan: up to 30.0 l/min there is no gas in steps of 0.1 % O2 with a "
                "flow in steps of 0.1 l/min with which the loop passes every check under the "
                "tolerances. The gas is bounded from below by the min. tolerated pO2 at the "
                "shallowest depth at the max. O2 consumption (lean gas, low flow), from above by "
                "the max. tolerated pO2 at the deepest point at the min. O2 consumption (rich "
                "gas, high flow)."}));

  mix::SetupInputs setup;
  // The start values come first because they fill the whole plan; set afterwards, they could
  // overwrite the depth of 30.
  mix::SetStartValues(setup.plan);
  setup.plan.t_max = 30;
  setup.fo2 = 0.32;
  setup.flow = 12;
  setup.levels = {{30, 25}, {15, 10}};
  // Profiled works from the levels and the other inputs, so it comes after all of them are set and
  // before the check.
  setup = mix::Profiled(setup);
  // The figures of the warnings belong together: 59.5 min of gas against a dive of 60.5 min, 750.0
  // l down to the reserve against 1502.3 l needed, and a reserve of 250.0 l against 698.0 l for
  // the bailout ascent.
  EXPECT_EQ(WarningsOf(mix::CheckSetup(setup).problems),
            (std::vector<std::string>{
                "At the flow with its tolerance the gas lasts only 59.5 min down to the reserve, "
                "less than the dive with its ascent (60.5 min).",
                "Decompression needed: On level 1 (30.0 m) the dive stays 14.5 min past the "
                "no-stop limit (GF high 75 %). The ascent needs 24 min of stops, the first at "
                "12 m. The decompression is not given as planned: plan the dive shorter or "
                "shallower, or plan the stops.",
                "Too little gas: the dive needs 1502.3 l (dosing, descent, flushes and the bailout "
                "ascent), the cylinder gives only 750.0 l down to the reserve.",
                "The reserve holds 250.0 l, the bailout ascent from the deepest level needs "
                "698.0 l."}));
}

// The catalogue's most frequent German words, as whole words.
const QRegularExpression kGermanWords(QStringLiteral(
    "\\b(der|die|das|und|nicht|mit|bei|Planung|Tiefe|Verbrauch|Dosiergas|Ausrüstung|Stufe|"
    "Stufen|Warnung|Hinweis|Grenze|über|unter|keine|kein|ist|wird|Speichern|Löschen)\\b"));

// Every text a window shows or gives to assistive tools.
QStringList TextsOf(const QWidget& window) {
  // The window itself adds just its title; the rest comes from its child widgets at any depth. A
  // kind of widget not named below adds only its accessible texts and tooltip, so one with visible
  // text of its own needs a line here to be covered.
  QStringList texts = {window.windowTitle()};
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) texts << group->title();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) {
      texts << text->toPlainText();
    }
  }
  return texts;
}

// The main window, the setup check, the chart, the warnings of the warned start
// plan and the manual's find bar hold no German word.
TEST(EnglishWindow, TheWindowsHoldNoGermanWord) {
  TForm1 form([] { return mix::NumberStyle{'.'}; });
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // The windows are opened first, since the pointers to them are dereferenced below.
  form.OpenSetupCheck();
  form.OpenChart();
  form.OpenProblems();
  form.OpenManual();
  ManualWindow& manual = *form.Manual();
  // Searching for a word the manual lacks brings up the find bar's message, which has to be there
  // before the manual's texts are collected.
  manual.FindField()->setText(QStringLiteral("xyzzy"));
  QTest::keyClick(manual.FindField(), Qt::Key_Return);
  EXPECT_EQ(manual.FindMessage()->text(), "“xyzzy” is not in the manual.");
  QStringList texts =
      TextsOf(form) + TextsOf(*form.SetupCheck()) + TextsOf(*form.Problems()) + TextsOf(manual);
  // TextsOf reads widgets only, so the chart's headline, axes, notes and line labels are taken
  // from its content.
  const chart::ChartContent& chart = form.Chart()->View()->Content();
  texts << QString::fromStdString(chart.headline) << QString::fromStdString(chart.depth_axis)
        << QString::fromStdString(chart.po2_axis) << QString::fromStdString(chart.band_label)
        << QString::fromStdString(chart.planned_label);
  for (const chart::ChartNote& note : chart.notes) texts << QString::fromStdString(note.text);
  for (const chart::ChartLine& line : chart.lines) texts << QString::fromStdString(line.label);
  // A search for German words passes trivially on empty texts; requiring more than 2000 characters
  // shows that the windows were really filled.
  ASSERT_GT(texts.join(u' ').size(), 2000) << "the windows are full of text";
  for (const QString& text : texts) {
    // Whole words are matched, so "mit" does not trip over "limit".
    EXPECT_FALSE(text.contains(kGermanWords)) << text.toStdString();
  }
}

// The control layer's own messages: a slider asked for an impossible range and
// an error nobody foresaw.
TEST(EnglishWindow, TheControlLayersMessagesAreEnglish) {
  EXPECT_EQ(controls::UnknownErrorMessage(), "An unknown error occurred");
  controls::Slider slider(nullptr);
  try {
    slider.SetRange(5, 7, 3);
    ADD_FAILURE() << "SetRange(5, 7, 3) was accepted";
  } catch (const controls::EInvalidOperation& error) {
    // The whole sentence is compared, so swapped limits would show: 7 is the minimum asked for and
    // 3 the maximum.
    EXPECT_STREQ(error.what(), "Invalid range for the slider: minimum 7 is greater than maximum 3");
  }
}

}  // namespace
}  // namespace nivalor::window

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Qt reads the platform when the application is constructed, so this must come first. A platform
  // already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // A fixed style keeps the buttons' look and measures from depending on the desktop the test runs
  // on.
  QApplication::setStyle(QStringLiteral("Fusion"));
  // The language is set up once the application exists and before a test builds a window, because
  // texts are translated when they are fetched.
  nivalor::texts::UseUserLanguage(app);
  return RUN_ALL_TESTS();
}
