// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QTranslator>
#include <QWidget>
#include <vector>

#include "form1_fixture.h"
#include "nivalor_version.h"
#include "window/program.h"

namespace nivalor::window {
namespace {

TEST_F(Form1Test, CreationFiresNoHandlerAndShowsTheDesignedState) {
  const FormState state = Snapshot(form);
  EXPECT_EQ(form.windowTitle(), "Form1");
  EXPECT_EQ(form.objectName(), "Form1");
  EXPECT_EQ(state.shown.size(), 23u + 14u + 6u);
  EXPECT_EQ(state.shown.at("Label11"), "Label11");
  EXPECT_EQ(state.shown.at("Tmin_l"), "Tmin_l");
  EXPECT_EQ(state.shown.at("Edit13"), "Edit13");
  EXPECT_EQ(state.shown.at("Tmax"), "6 in 6..40");
  EXPECT_EQ(state.shown.at("pomax"), "0 in 0..16");
  EXPECT_EQ(form.Model().dosierung, 0.0);
  EXPECT_EQ(form.Model().t_max, 0.0);
  for (const char* name : {"Bevel1", "Bevel2", "Startwerte", "Beenden"}) {
    EXPECT_NE(form.findChild<QWidget*>(name), nullptr) << name;
  }
}

TEST_F(Form1Test, FirstActivationFillsTheWindowWithStartValuesUnderAComma) {
  Activate();
  const FormState state = Snapshot(form);
  const std::map<QString, QString> expected_texts = {
      {"Label1", "Nivalor für aktive SCR"},
      {"Label2", "(mit konstanter Massenstromdosierung)    "},
      {"Label3", "min. Einsatztiefe [m]:"},
      {"Label9", "Dosierung [l/min]:"},
      {"Label10", " %O2 Dosiergas [%]:"},
      {"Label11", "0"},
      {"Label12", "40"},
      {"Label13", "0,3"},
      {"Label14", "2,0"},
      {"Label15", "0,2"},
      {"Label16", "1,6"},
      {"Label17", "EAD : "},
      {"Label18", "33"},
      {"Label19", "m  min   "},
      {"Label20", "41"},
      {"Label21", "m  max "},
      {"Label22", "Ein Programm des Nivalor-Projekts"},
      {"Label23", "TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!"},
      {"Edit13", "11,6"},
      {"Edit14", "33,8"},
      {"Tmin_l", "0"},
      {"Tmin_h", "10"},
      {"Tmax_l", "10"},
      {"Tmax_h", "60"},
      {"overmi_l", "0,2"},
      {"overmi_h", "0,8"},
      {"overma_l", "0,8"},
      {"overma_h", "3"},
      {"pomi_l", "0,16"},
      {"pomi_h", "0,4"},
      {"poma_l", "1"},
      {"poma_h", "1,6"},
      {"Tmin", "0 in 0..10"},
      {"Tmax", "40 in 10..60"},
      {"overmin", "3 in 2..8"},
      {"overmax", "20 in 8..30"},
      {"pomin", "2 in 2..4"},
      {"pomax", "16 in 10..16"},
  };
  for (const auto& [name, text] : expected_texts)
    EXPECT_EQ(state.shown.at(name), text) << name.toStdString();

  mix::TMixModel start;
  mix::SetStartValues(start);
  mix::Recalculate(start);
  EXPECT_EQ(0, std::memcmp(&state.model, &start, sizeof start));
  EXPECT_EQ(QApplication::focusWidget(), form.Tmin.Widget());
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(Form1Test, StartValuesUnderAPointSeparator) {
  TForm1 point_form{[] { return mix::NumberStyle{'.'}; }};
  point_form.show();
  point_form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&point_form));
  const FormState state = Snapshot(point_form);
  EXPECT_EQ(state.shown.at("overmi_l"), "0.2");
  EXPECT_EQ(state.shown.at("overma_l"), "0.8");
  EXPECT_EQ(state.shown.at("pomi_l"), "0.16");
  EXPECT_EQ(state.shown.at("pomi_h"), "0.4");
  EXPECT_EQ(state.shown.at("poma_h"), "1.6");
  EXPECT_EQ(state.shown.at("Label13"), "0.3");
  EXPECT_EQ(state.shown.at("Edit13"), "11.6");
  EXPECT_EQ(state.shown.at("Edit14"), "33.8");
  EXPECT_EQ(state.shown.at("pomin"), "2 in 2..4");
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(Form1Test, LaterActivationsDoNotApplyTheStartValuesAgain) {
  Activate();
  QTest::keyClick(form.Tmax.Widget(), Qt::Key_Right);
  ASSERT_EQ(form.Tmax.Position(), 41);
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(form.Tmax.Position(), 41);
  EXPECT_EQ(form.Label12.Text(), "41,0");
}

TEST_F(Form1Test, ALocaleChangeTakesTheNewMarkForTextsWrittenAfterIt) {
  Activate();
  separator = '.';
  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(&form, &change);
  EXPECT_EQ(form.Style().decimal_mark, '.');
  EXPECT_EQ(form.Label13.Text(), "0,3");  // written before, kept
  QTest::keyClick(form.overmin.Widget(), Qt::Key_Right);
  EXPECT_EQ(form.Label13.Text(), "0.4");
  TypeOver(form.overmi_h, "0.9");
  EXPECT_EQ(form.overmin.Max(), 9);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(Form1Test, TabOrderRunsFromTheSlidersThroughTheEditorsToTheButtons) {
  const std::vector<QWidget*> order = {
      form.Tmin.Widget(),     form.Tmax.Widget(),     form.overmin.Widget(),
      form.overmax.Widget(),  form.pomin.Widget(),    form.pomax.Widget(),
      form.Tmin_l.Widget(),   form.Tmin_h.Widget(),   form.Tmax_l.Widget(),
      form.Tmax_h.Widget(),   form.overmi_l.Widget(), form.overmi_h.Widget(),
      form.overma_l.Widget(), form.overma_h.Widget(), form.pomi_l.Widget(),
      form.pomi_h.Widget(),   form.poma_l.Widget(),   form.poma_h.Widget(),
      form.Edit13.Widget(),   form.Edit14.Widget(),   form.Startwerte.Widget(),
      form.Beenden.Widget()};
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    QWidget* next = order[i]->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    EXPECT_EQ(next, order[i + 1]) << order[i]->objectName().toStdString();
  }
}

TEST_F(Form1Test, LabelsAndFramesLieBeneathTheControlsInTheirDrawOrder) {
  const QObjectList& stack = form.children();  // bottom to top
  const auto level = [&stack](const QWidget* widget) { return stack.indexOf(widget); };
  EXPECT_LT(level(form.Label18.Widget()), level(form.Label19.Widget()));
  EXPECT_LT(level(form.Label21.Widget()), level(form.Bevel1.Widget()));
  EXPECT_LT(level(form.Bevel1.Widget()), level(form.Label22.Widget()));
  EXPECT_LT(level(form.Label22.Widget()), level(form.Bevel2.Widget()));
  EXPECT_LT(level(form.Bevel2.Widget()), level(form.Label23.Widget()));
  EXPECT_LT(level(form.Label23.Widget()), level(form.Tmin.Widget()));
}

TEST_F(Form1Test, BeendenClosesTheWindow) {
  Activate();
  QTest::mouseClick(form.Beenden.Widget(), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
}

// Qt's own dialogs and key names speak the user's language: "Strg+K", not "Ctrl+K".
TEST(LoadQtTranslations, GivesQtsOwnWordsInTheUsersLanguage) {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(application, nullptr);
  const QKeySequence keys(Qt::CTRL | Qt::Key_K);
  ASSERT_EQ(keys.toString(QKeySequence::NativeText), "Ctrl+K");
  ASSERT_TRUE(LoadQtTranslations(*application, QLocale(QLocale::German, QLocale::Germany)));
  EXPECT_EQ(keys.toString(QKeySequence::NativeText), "Strg+K");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), "Speichern unter");
  // Back to Qt's English for the other tests of this process.
  for (QTranslator* translator : application->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  EXPECT_EQ(keys.toString(QKeySequence::NativeText), "Ctrl+K");
  // A language Qt has no words for leaves it in English.
  EXPECT_FALSE(LoadQtTranslations(*application, QLocale(QLocale::Zulu)));
}

}  // namespace
}  // namespace nivalor::window

namespace nivalor::window {
namespace {

TEST(IdentifyApplication, GivesTheDesktopTheApplicationIdVersionAndIcon) {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(application, nullptr);
  IdentifyApplication(*application);
  EXPECT_EQ(QGuiApplication::desktopFileName(), NIVALOR_APP_ID);
  EXPECT_EQ(QCoreApplication::applicationVersion(), NIVALOR_VERSION);
  EXPECT_EQ(QCoreApplication::applicationName(), "Nivalor");
  // A display name would be appended to every window title, "Form1" included.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.pixmap(64).width(), 64);
  EXPECT_FALSE(icon.pixmap(32).toImage().allGray());
}

}  // namespace
}  // namespace nivalor::window
