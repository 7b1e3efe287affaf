// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference for start-up time and memory: an empty Qt window of the
// planner's size, shown, activated and closed again.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "until_active.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(791, 453);
  window.show();
  window.activateWindow();
  QTimer::singleShot(0, &window, [&window] {
    if (!ProcessUntilActive(window)) QApplication::exit(1);
    window.close();
  });
  return QApplication::exec();
}
