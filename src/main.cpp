#include <QApplication>
#include <cstdio>

#include "window/graphical_session.h"
#include "window/program.h"

int main(int argc, char** argv) {
  using nivalor::window::CanReachGraphicalSession;
  using nivalor::window::SessionEnvironment;
  if (!CanReachGraphicalSession(SessionEnvironment::OfThisProcess())) {
    std::fputs(
        "nivalor: Nivalor braucht eine grafische Sitzung (X11 oder Wayland), hier ist keine "
        "erreichbar; für Rechnungen ohne Fenster: nivalor-calc\n",
        stderr);
    return 1;
  }
  QApplication application(argc, argv);
  return nivalor::window::RunPlanner(application);
}
