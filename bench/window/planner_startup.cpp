// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The planner as it starts (RunPlanner), closed with Beenden as soon as its
// window is active and shows the start values.
#include <QApplication>
#include <QTimer>

#include "until_active.h"
#include "window/program.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return nivalor::window::RunPlanner(application, {}, [](nivalor::window::TForm1& form) {
    QTimer::singleShot(0, &form, [&form] {
      if (!ProcessUntilActive(form)) QApplication::exit(1);
      form.BeendenClick();
    });
  });
}
