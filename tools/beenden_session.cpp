// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The program from start to "Beenden": shows the window, waits until the
// start values are there, clicks "Beenden". For checking a whole run under
// valgrind on the offscreen platform, where nobody can click.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "window/program.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return nivalor::window::RunPlanner(application, {}, [](nivalor::window::TForm1& form) {
    QTimer::singleShot(0, &form, [&form] {
      if (!QTest::qWaitForWindowActive(&form)) QApplication::exit(1);
      QTest::mouseClick(form.Beenden.Widget(), Qt::LeftButton);
    });
  });
}
