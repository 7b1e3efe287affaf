// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the window as the program does, with the number style of the user's
// regional settings, and prints the dosing flow it shows once the start values
// are there ("11,6" or "11.6"): for checking the window against nivalor-calc.
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "window/form1.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  nivalor::window::TForm1 form;
  form.show();
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) return 1;
  std::printf("%s\n", form.Edit13.Text().toUtf8().constData());
  return 0;
}
