// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window_memory.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

#include "settings/setup_store.h"
#include "test_support.h"
#include "window/card_output.h"
#include "window/chart_window.h"
#include "window/form1.h"
#include "window/manual_window.h"
#include "window/problems_window.h"
#include "window/setup_window.h"

namespace nivalor::window {
namespace {

// The further windows, each with how it is opened and found.
struct FurtherWindow {
  const char* name;
  void (TForm1::*open)();
  std::function<QWidget*(const TForm1&)> find;
};
const FurtherWindow kFurtherWindows[] = {
    {"SetupCheck", &TForm1::OpenSetupCheck, [](const TForm1& f) { return f.SetupCheck(); }},
    {"Chart", &TForm1::OpenChart, [](const TForm1& f) { return f.Chart(); }},
    {"Problems", &TForm1::OpenProblems, [](const TForm1& f) { return f.Problems(); }},
    {"Manual", &TForm1::OpenManual, [](const TForm1& f) { return f.Manual(); }},
};

QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The program as it starts (RunPlanner): the main window with the memory of
// the user's settings file, here one in the test's own folder.
struct Program {
  Program() {
    memory.Keep(form, WindowMemory::Keeps::kPlace);
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  QWidget* Open(const FurtherWindow& further) {
    (form.*further.open)();
    return further.find(form);
  }

  TForm1 form{[] { return mix::NumberStyle{','}; }};
  WindowMemory memory{form, settings::SetupStore(settings::SetupStore::DefaultPath())};
};

class WindowMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override { qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit()); }
  void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

  static QString SettingsFile() {
    return QFile::decodeName(QByteArray::fromStdString(settings::SetupStore::DefaultPath()));
  }
  static void WriteSettings(const QByteArray& content) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsFile()).path()));
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  static QByteArray ReadSettings() {
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Triggers "Als PDF speichern…" on `window`; `act` sees the save dialog as it
  // opens, and may pick a file and accept it.
  static void SaveCardFrom(QWidget& window, const std::function<void(QFileDialog&)>& act) {
    QAction* save = nullptr;
    for (QAction* action : window.actions()) {
      if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)) save = action;
    }
    ASSERT_NE(save, nullptr);
    bool shown = false;
    controls::WhenShown<QFileDialog>(window, [&shown, &act](QFileDialog& dialog) {
      shown = true;
      act(dialog);
    });
    save->trigger();
    EXPECT_TRUE(shown);
  }

  QTemporaryDir config_;
  controls::CapturedReports reports_;
};

// Each window, moved and sized by the user, is where the user left it when the
// program starts again: those closed before the main window, and those still
// open when it closed. The main window, of one size by design, keeps its place.
TEST_F(WindowMemoryTest, EachWindowComesBackWhereItWasAfterARestart) {
  const QRect screen = Screen();
  const QPoint main_place = screen.topLeft() + QPoint(3, 7);
  std::map<std::string, QRect> left;
  {
    Program program;
    program.form.move(main_place);
    int step = 0;
    for (const FurtherWindow& further : kFurtherWindows) {
      QWidget* window = program.Open(further);
      ASSERT_NE(window, nullptr) << further.name;
      ASSERT_EQ(window->objectName(), further.name);
      step += 10;
      const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
      const QSize size =
          (least + QSize(40 + step, 30 + step)).boundedTo(screen.size() - QSize(50, 50));
      window->resize(size);
      window->move(screen.topLeft() + QPoint(step, step + 5));
      left[further.name] = QRect(window->pos(), window->size());
    }
    // The chart and the problems closed by the user; the others go with the main window.
    program.form.Chart()->close();
    program.form.Problems()->close();
    program.form.BeendenClick();
  }
  const QByteArray settings = ReadSettings();
  EXPECT_TRUE(settings.contains("[windows]")) << settings.toStdString();

  Program again;
  EXPECT_EQ(again.form.pos(), main_place);
  for (const FurtherWindow& further : kFurtherWindows) {
    SCOPED_TRACE(further.name);
    const QWidget* window = again.Open(further);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(QRect(window->pos(), window->size()), left[further.name]);
  }
  EXPECT_TRUE(reports_.Texts().empty());
}

// Remembered on a larger screen (or one that is gone), a window opens where the
// placement puts it, whole on the screen there is; so does the main window.
TEST_F(WindowMemoryTest, APlaceFromALargerScreenIsNotTakenOffTheScreen) {
  const QRect screen = Screen();
  const QByteArray beyond = QByteArray::number(screen.right() + 400);
  WriteSettings("[nivalor]\nformat=setups-1\n[windows]\nForm1\\x=" + beyond +
                "\nForm1\\y=100\nForm1\\width=793\nForm1\\height=484\nChart\\x=" + beyond +
                "\nChart\\y=50\nChart\\width=700\nChart\\height=500\nProblems\\x=0\n"
                "Problems\\y=0\nProblems\\width=" +
                QByteArray::number(screen.width() * 2) +
                "\nProblems\\height=" + QByteArray::number(screen.height() * 2) + "\n");
  TForm1 designed;
  Program program;
  EXPECT_EQ(program.form.pos(), designed.pos()) << "the designed place";
  for (const FurtherWindow& further : {kFurtherWindows[1], kFurtherWindows[2]}) {
    SCOPED_TRACE(further.name);
    const QWidget* window = program.Open(further);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << "whole on the screen";
  }
}

// The save dialog opens in the folder the last card was saved in, after a
// restart too, proposing the plan's gas, flow and today's date; where that
// folder is gone, in the documents or home folder.
TEST_F(WindowMemoryTest, TheCardsFolderComesBackAfterARestart) {
  const QTemporaryDir cards;
  const QString folder = cards.filePath(QStringLiteral("Tauchgänge"));
  ASSERT_TRUE(QDir().mkpath(folder));
  {
    Program program;
    SaveCardFrom(program.form, [&folder](QFileDialog& dialog) {
      EXPECT_EQ(dialog.directory().absolutePath(), CardStartFolder(std::nullopt));
      dialog.selectFile(folder + QStringLiteral("/karte.pdf"));
      static_cast<QDialog&>(dialog).accept();  // as the dialog's button does
    });
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("/karte.pdf")));
  }
  {
    Program again;
    const std::string proposed = again.form.PlanCard().file_name;
    EXPECT_TRUE(proposed.starts_with("Nivalor-"));
    EXPECT_TRUE(proposed.ends_with(QDate::currentDate().toString(Qt::ISODate).toStdString()));
    SaveCardFrom(again.form, [&folder, &proposed](QFileDialog& dialog) {
      EXPECT_EQ(dialog.directory().absolutePath(), folder);
      ASSERT_EQ(dialog.selectedFiles().size(), 1);
      EXPECT_EQ(QFileInfo(dialog.selectedFiles().front()).fileName(),
                QString::fromStdString(proposed) + QStringLiteral(".pdf"));
    });
  }
  ASSERT_TRUE(QDir(folder).removeRecursively());
  Program after_removal;
  SaveCardFrom(after_removal.form, [](QFileDialog& dialog) {
    EXPECT_EQ(dialog.directory().absolutePath(), CardStartFolder(std::nullopt));
  });
  EXPECT_TRUE(reports_.Texts().empty());
}

// A settings file that cannot be used stays as it is: the windows open and
// close as without a memory, and nothing is said.
TEST_F(WindowMemoryTest, ADamagedSettingsFileIsLeftAsItIs) {
  const QByteArray damaged = "[nivalor\nformat=setups-1\n[setups]\n1\\name=Mine\n";
  WriteSettings(damaged);
  {
    Program program;
    ASSERT_NE(program.Open(kFurtherWindows[1]), nullptr);
    program.form.Chart()->close();
    program.form.BeendenClick();
  }
  EXPECT_EQ(ReadSettings(), damaged);
  EXPECT_EQ(QDir(QFileInfo(SettingsFile()).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{"setups.ini"});
  EXPECT_TRUE(reports_.Texts().empty());
}

TEST(CardStartFolder, TheRememberedFolderWhileItIsOne) {
  const QTemporaryDir folder;
  EXPECT_EQ(CardStartFolder(folder.path()), folder.path());
  const QString gone = folder.filePath(QStringLiteral("gone"));
  const QString fallback = CardStartFolder(gone);
  EXPECT_NE(fallback, gone);
  EXPECT_TRUE(QFileInfo(fallback).isDir());
  EXPECT_EQ(fallback, CardStartFolder(std::nullopt));
}

}  // namespace
}  // namespace nivalor::window
