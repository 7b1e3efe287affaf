// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/chart_window.h"

#include <sys/resource.h>

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <csignal>
#include <functional>

#include "chart/plan_card.h"
#include "form1_fixture.h"
#include "nivalor_version.h"
#include "preview_probe.h"
#include "window/card_output.h"
#include "window/manual_window.h"
#include "window/problems_window.h"
#include "window/setup_window.h"

namespace nivalor::window {
namespace {

using ChartFromForm1 = Form1Test;

TEST_F(ChartFromForm1, TheShortcutOpensItBesideTheWindowWithTheCurrentPlan) {
  Activate();
  ASSERT_EQ(form.Chart(), nullptr) << "the chart is made at its first use only";
  QTest::keyClick(form.Tmax.Widget(), Qt::Key_D, Qt::ControlModifier);
  ASSERT_NE(form.Chart(), nullptr);
  EXPECT_TRUE(form.Chart()->isVisible());
  EXPECT_TRUE(form.screen()->availableGeometry().contains(form.Chart()->frameGeometry()))
      << "beside the main window as far as the screen allows, never off it";
  const chart::ChartContent& shown = form.Chart()->View()->Content();
  EXPECT_EQ(shown.planned_min, form.Model().t_min);
  EXPECT_EQ(shown.planned_max, form.Model().t_max);
  ASSERT_EQ(shown.corners.size(), 4u);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ChartFromForm1, FollowsEveryChangeAndIsCurrentAgainWhenReopened) {
  Activate();
  form.OpenChart();
  ASSERT_NE(form.Chart(), nullptr);
  const double fraction_before = form.Chart()->View()->Content().lines.front().fraction;
  for (int i = 0; i < 10; ++i) QTest::keyClick(form.Tmax.Widget(), Qt::Key_Left);
  EXPECT_EQ(form.Chart()->View()->Content().planned_max, 30.0);
  for (int i = 0; i < 3; ++i) QTest::keyClick(form.overmax.Widget(), Qt::Key_Right);
  EXPECT_NE(form.Chart()->View()->Content().lines.front().fraction, fraction_before);

  form.Chart()->close();  // deletes it
  QTest::qWait(0);
  ASSERT_EQ(form.Chart(), nullptr);
  for (int i = 0; i < 5; ++i) QTest::keyClick(form.Tmax.Widget(), Qt::Key_Right);
  form.OpenChart();
  ASSERT_NE(form.Chart(), nullptr);
  EXPECT_EQ(form.Chart()->View()->Content().planned_max, form.Model().t_max);
  EXPECT_EQ(form.Model().t_max, 35.0);
}

TEST_F(ChartFromForm1, TheContextMenuOffersTheFurtherWindowsAndTheCardWithTheirShortcuts) {
  Activate();
  QStringList offered;
  controls::WhenShown<QMenu>(form, [&offered](QMenu& menu) {
    for (const QAction* action : menu.actions()) {
      offered << action->text() + " " + action->shortcut().toString();
    }
    menu.actions().at(1)->trigger();
  });
  const QPoint background(500, 20);
  QContextMenuEvent event(QContextMenuEvent::Mouse, background, form.mapToGlobal(background));
  QApplication::sendEvent(&form, &event);
  EXPECT_EQ(offered,
            (QStringList{"&Ausrüstung prüfen… Ctrl+K", "&Diagramm… Ctrl+D",
                         "&Warnungen und Hinweise… Ctrl+I", "D&rucken… Ctrl+P", "Druck&vorschau… ",
                         "Als &PDF speichern… Ctrl+Shift+S", "&Handbuch F1", "Ü&ber Nivalor "}));
  ASSERT_NE(form.Chart(), nullptr);
  EXPECT_TRUE(form.Chart()->isVisible());
}

// Ctrl+I: every warning and notice of the plan in a window a screen reader reads,
// led by the reason of the field that has the focus; it follows the plan.
TEST_F(ChartFromForm1, CtrlIListsTheWarningsAndTheFocusedFieldsReason) {
  Activate();
  form.Edit13.Widget()->setFocus();
  QTest::keyClick(form.Edit13.Widget(), Qt::Key_I, Qt::ControlModifier);
  ProblemsWindow* problems = form.Problems();
  ASSERT_NE(problems, nullptr);
  EXPECT_TRUE(problems->isVisible());
  EXPECT_TRUE(problems->Text()->isReadOnly());
  EXPECT_EQ(problems->Text()->accessibleName(), "Warnungen und Hinweise");
  const QString text = problems->Text()->toPlainText();
  EXPECT_TRUE(text.startsWith("Zum Feld \u201E")) << text.toStdString();
  // The start plan's two warnings and three notices, whole.
  EXPECT_EQ(text.count("Warnung: "), 2) << text.toStdString();
  EXPECT_EQ(text.count("Hinweis: "), 3) << text.toStdString();
  EXPECT_TRUE(
      text.contains("Spülsicher (min. O2-Verbrauch 0) und unter den Toleranzen hält die "
                    "praktische Planung: 31,0 % O2, 16,9 l/min."));
  // A plan with notices only: the list follows, without the field's reason.
  form.Tmax.SetPosition(20);
  form.pomax.SetPosition(12);
  EXPECT_EQ(problems->Text()->toPlainText().count("Warnung: "), 0)
      << problems->Text()->toPlainText().toStdString();
  EXPECT_GT(problems->Text()->toPlainText().count("Hinweis: "), 0);
  // Esc closes it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(problems));
  QTest::keyClick(problems->Text(), Qt::Key_Escape);
  EXPECT_FALSE(problems->isVisible());
}

// The desktop's keys: Esc and Ctrl+W close a further window, Shift+F10 opens the
// context menu, Ctrl+Q quits as "Beenden" does.
TEST_F(ChartFromForm1, TheDesktopsKeysCloseOpenTheMenuAndQuit) {
  Activate();
  const auto chart = [this]() -> QWidget* {
    form.OpenChart();
    return form.Chart();
  };
  const auto setup_check = [this]() -> QWidget* {
    form.OpenSetupCheck();
    return form.SetupCheck();
  };
  for (const std::function<QWidget*()>& open :
       std::vector<std::function<QWidget*()>>{chart, setup_check}) {
    for (const QKeyCombination keys :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
      QWidget* window = open();  // each close deletes it
      SCOPED_TRACE(window->objectName().toStdString() + " " +
                   QKeySequence(keys).toString().toStdString());
      // The offscreen platform leaves the application's active window behind.
      QApplication::setActiveWindow(window);
      ASSERT_EQ(QApplication::activeWindow(), window);
      QWidget* focused = window->focusWidget() ? window->focusWidget() : window;
      QTest::keyClick(focused, keys.key(), keys.keyboardModifiers());
      EXPECT_FALSE(window->isVisible());
    }
  }
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QString menu_name;
  controls::WhenShown<QMenu>(form, [&menu_name](QMenu& menu) { menu_name = menu.objectName(); });
  form.Tmax.Widget()->setFocus();
  QTest::keyClick(form.Tmax.Widget(), Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(menu_name, "FormMenu");
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(form.Tmax.Widget(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form.isVisible());
}

// F1 opens the manual from the main window and from a further one, beside the
// main window, in the user's language; the page reads as text, not as roff.
TEST_F(ChartFromForm1, FOneOpensTheManualFromEveryWindow) {
  Activate();
  form.OpenSetupCheck();
  for (QWidget* from : {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.SetupCheck())}) {
    SCOPED_TRACE(from->objectName().toStdString());
    if (form.Manual() != nullptr) form.Manual()->close();
    QApplication::setActiveWindow(from);
    QWidget* focused = from->focusWidget() ? from->focusWidget() : from;
    QTest::keyClick(focused, Qt::Key_F1);
    ASSERT_NE(form.Manual(), nullptr);
    EXPECT_TRUE(form.Manual()->isVisible());
    EXPECT_TRUE(form.screen()->availableGeometry().contains(form.Manual()->frameGeometry()));
  }
  EXPECT_EQ(form.Manual()->windowTitle(), "Handbuch") << "the menu's accelerator mark left out";
  const QString page = form.Manual()->Browser()->toPlainText();
  for (const char* heading : {"BEZEICHNUNG", "ÜBERSICHT", "BESCHREIBUNG"}) {
    EXPECT_TRUE(page.contains(QString::fromUtf8(heading))) << heading;
  }
  EXPECT_TRUE(page.contains(QStringLiteral("„Startwerte“")));
  EXPECT_TRUE(page.contains(QStringLiteral("--check")));
  EXPECT_FALSE(page.contains(u'\\')) << "no roff escape left";
  EXPECT_FALSE(form.Manual()->Browser()->toHtml().contains(QStringLiteral(".TP")));
}

// The save dialog: a filter per format, the picked format's ending added to a bare
// name, another ending refused inside the dialog with the name kept.
TEST(CardFileDialog, AddsTheEndingAndRefusesAWrongOneKeepingTheName) {
  CardFileDialog dialog(nullptr);
  EXPECT_EQ(dialog.nameFilters(),
            (QStringList{"Planungskarte als PDF (*.pdf)", "Planungskarte als SVG (*.svg)",
                         "Planungskarte als PNG (*.png)"}));
  EXPECT_EQ(dialog.defaultSuffix(), "pdf");
  dialog.selectNameFilter("Planungskarte als SVG (*.svg)");
  emit dialog.filterSelected("Planungskarte als SVG (*.svg)");
  EXPECT_EQ(dialog.defaultSuffix(), "svg");
  const QTemporaryDir folder;
  dialog.setDirectory(folder.path());
  dialog.show();
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  name->setText(QStringLiteral("karte.txt"));
  QString refusal;
  controls::WhenShown<QMessageBox>(dialog, [&refusal](QMessageBox& box) { refusal = box.text(); });
  dialog.accept();
  EXPECT_EQ(refusal, "Die Dateiendung nennt kein Format: .pdf, .svg oder .png");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(name->text(), "karte.txt");
  name->setText(QStringLiteral("karte"));
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(dialog.selectedFiles().size(), 1);
  EXPECT_TRUE(dialog.selectedFiles().front().endsWith("/karte.svg"))
      << dialog.selectedFiles().front().toStdString();
}

// "Über Nivalor" names the version, the licence and the safety note; "Druckvorschau…"
// opens Qt's print preview of the card, on a small screen as wide as the screen.
TEST_F(ChartFromForm1, AboutAndPrintPreviewOpenFromTheContextMenusActions) {
  Activate();
  QString about, title;
  controls::WhenShown<QMessageBox>(form, [&about, &title](QMessageBox& box) {
    about = box.text();
    title = box.windowTitle();
  });
  form.ShowAbout();
  EXPECT_EQ(title, "Über Nivalor");
  EXPECT_TRUE(about.startsWith("Nivalor " NIVALOR_VERSION)) << about.toStdString();
  EXPECT_TRUE(about.contains("GPL-3.0-or-later"));
  EXPECT_TRUE(about.contains("Planungshilfe"));
  QAction* preview = nullptr;
  for (QAction* action : form.actions()) {
    if (action->text() == "Druck&vorschau…") preview = action;
  }
  ASSERT_NE(preview, nullptr);
  // The offscreen screen is narrower than an A4 page at 100 %: the page fitted to
  // the preview's width, which is the screen's.
  ASSERT_LT(form.screen()->availableGeometry().width(), 884);
  const ShownPreview seen = PreviewShownBy(form, *preview);
  ASSERT_TRUE(seen.shown);
  EXPECT_TRUE(seen.screen.contains(seen.frame));
  EXPECT_EQ(seen.frame.width(), seen.screen.width());
  EXPECT_EQ(seen.zoom_mode, QPrintPreviewWidget::FitToWidth);
  EXPECT_LT(seen.zoom, 1.0);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ChartFromForm1, AtStartItShowsTheStartValues) {
  TForm1 fresh{[] { return mix::NumberStyle{','}; }};
  fresh.AfterFirstActivation([&fresh] { fresh.OpenChart(); });
  fresh.show();
  fresh.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
  ASSERT_NE(fresh.Chart(), nullptr);
  EXPECT_EQ(fresh.Chart()->View()->Content().planned_max, 40.0);
  EXPECT_EQ(fresh.Chart()->View()->Content().planned_min, fresh.Model().t_min);
}

chart::CardContent StartPlanCard() {
  mix::TMixModel plan;
  mix::SetStartValues(plan);
  mix::Recalculate(plan);
  return chart::PlanCard(mix::Plan(plan), mix::NumberStyle{','}, texts::Texts(),
                         QDate(2026, 12, 15));
}

TEST(SaveCard, WritesTheCardOrSaysWhyNot) {
  const chart::CardContent card = StartPlanCard();
  QTemporaryDir folder;
  const QString written = folder.filePath("karte.PDF");
  EXPECT_EQ(SaveCard(written, card), std::nullopt);
  QFile pdf(written);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.read(5), "%PDF-");

  const struct {
    const char* name;
    QString file;
    const char* says;
  } failures[] = {
      {"unknown_ending", folder.filePath("karte.txt"), "Dateiendung nennt kein Format"},
      {"missing_folder", folder.filePath("fehlt/karte.pdf"), "den Ordner gibt es nicht"},
      {"a_folder_in_its_place", folder.path() + "/folder.pdf", "keine gewöhnliche Datei"},
  };
  ASSERT_TRUE(QDir().mkpath(folder.path() + "/folder.pdf"));
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.name);
    const std::optional<std::string> said = SaveCard(failure.file, card);
    ASSERT_TRUE(said.has_value());
    EXPECT_NE(said->find(failure.says), std::string::npos) << *said;
    EXPECT_FALSE(QFileInfo(failure.file).isFile());
  }
}

// Printed to a PDF file on a full disk (here: the file size limit), the old file
// stays whole and the failure is said, as when the card is saved.
TEST(PrintTo, APdfFileThatCannotBeWrittenWholeKeepsTheOldOne) {
  const chart::CardContent card = StartPlanCard();
  QTemporaryDir folder;
  const QString file = folder.filePath("karte.pdf");
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old card\n");
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit small{4096, limit.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<std::string> said = PrintTo(printer, card);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  std::signal(SIGXFSZ, SIG_DFL);
  ASSERT_TRUE(said.has_value());
  EXPECT_NE(said->find("Datei zu groß"), std::string::npos) << *said;
  QFile old(file);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "the old card\n");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"karte.pdf"});
  // With room it is written whole, as a PDF.
  EXPECT_EQ(PrintTo(printer, card), std::nullopt);
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.read(5), "%PDF-");
}

}  // namespace
}  // namespace nivalor::window
