// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the planner as the program does, in the language it chooses for the
// user's environment, and prints, once the window is active, the main window's
// heading, the captions of its two buttons and the manual's title, one a line,
// then the manual's text (F1); then ends. For checking the window's language
// against the environment.
#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>

#include "window/manual_window.h"
#include "window/program.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return nivalor::window::RunPlanner(application, {}, [](nivalor::window::TForm1& form) {
    QTimer::singleShot(0, &form, [&form] {
      if (!QTest::qWaitForWindowActive(&form)) QApplication::exit(1);
      form.OpenManual();
      const QStringList lines = {form.Label1.Text(), form.Startwerte.Widget()->text(),
                                 form.Beenden.Widget()->text(), form.Manual()->windowTitle(),
                                 form.Manual()->Browser()->toPlainText()};
      std::fputs((lines.join(u'\n') + u'\n').toUtf8().constData(), stdout);
      QApplication::quit();
    });
  });
}
