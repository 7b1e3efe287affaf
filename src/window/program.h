#pragma once

#include <QApplication>
#include <functional>

#include "window/form1.h"

namespace nivalor::window {

// Gives the application its name, version, desktop file name (the
// application id) and icon: the desktop theme's, else the one built in.
void IdentifyApplication(QApplication& application);

// Runs the planner in `application`: identifies it, shows its one window, asks for
// the window's activation (which applies the start values) and runs the event
// loop until the window closes. `shown` runs once the window is shown, for
// tools that drive the program; the program itself passes nothing.
int RunPlanner(QApplication& application, const std::function<void(TForm1&)>& shown = {});

}  // namespace nivalor::window
