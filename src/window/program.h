// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "window/form1.h"

namespace nivalor::window {

// Gives the application its name, version, desktop file name (the
// application id) and icon: the desktop theme's, else the one built in.
void IdentifyApplication(QApplication& application);

// Qt's own words (the file and print dialogs, the names of keys) in the
// language of `locale`, from the catalogues Qt is installed with. Returns
// whether they were found; without them Qt speaks English.
bool LoadQtTranslations(QApplication& application, const QLocale& locale);

// What the program is asked for at start, besides the main window.
struct StartOptions {
  bool setup_check = false;  // --check: the setup check beside it, with the focus
  bool chart = false;        // --chart: the chart beside it, with the focus
};

// The arguments as the program reads them before the application object
// exists, Qt's own options (-platform, -style, ...) among them.
struct StartArguments {
  StartOptions options;
  bool help = false;                   // --help, -h
  bool version = false;                // --version
  bool platform_given = false;         // -platform: the platform is left to Qt
  std::optional<std::string> unknown;  // the first argument that is no option of ours or Qt's
};
StartArguments ReadStartArguments(const std::vector<std::string>& arguments);

// Runs the planner in `application`: identifies it, shows its main window, asks
// for the window's activation (which applies the start values), opens what
// `options` ask for once that is done, and runs the event loop until the last
// window closes. `shown` runs once the main window is shown, for tools that
// drive the program; the program itself passes nothing.
int RunPlanner(QApplication& application, const StartOptions& options = {},
               const std::function<void(TForm1&)>& shown = {});

}  // namespace nivalor::window
