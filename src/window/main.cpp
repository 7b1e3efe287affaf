#include <QApplication>
#include <cstdio>

#include "texts/catalogue.h"
#include "window/graphical_session.h"
#include "window/program.h"

int main(int argc, char** argv) {
  using nivalor::window::SessionEnvironment;
  // Qt aborts where it finds no platform: say so in words before it gets the chance.
  if (!nivalor::window::CanReachGraphicalSession(SessionEnvironment::OfThisProcess())) {
    std::fprintf(stderr, "nivalor: %s\n", nivalor::texts::German().NoGraphicalSession().c_str());
    return 1;
  }
  QApplication application(argc, argv);
  return nivalor::window::RunPlanner(application);
}
