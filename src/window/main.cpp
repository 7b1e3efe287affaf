// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "nivalor_version.h"
#include "texts/catalogue.h"
#include "window/graphical_session.h"
#include "window/program.h"

int main(int argc, char** argv) {
  using nivalor::window::SessionEnvironment;
  const nivalor::texts::Catalogue& texts = nivalor::texts::German();
  // Answered without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(texts.WindowUsage().c_str(), stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("nivalor " NIVALOR_VERSION);
      return 0;
    }
  }
  // Qt aborts where it finds no platform: say so in words before it gets the chance.
  if (!nivalor::window::CanReachGraphicalSession(SessionEnvironment::OfThisProcess())) {
    std::fprintf(stderr, "nivalor: %s\n", texts.NoGraphicalSession().c_str());
    return 1;
  }
  QApplication application(argc, argv);
  // Qt has taken its own options (-platform, -style, ...) from the arguments by now.
  const std::optional<nivalor::window::StartOptions> options =
      nivalor::window::ReadStartOptions(QApplication::arguments());
  if (!options) {
    std::fprintf(
        stderr, "nivalor: %s\n",
        texts.UnknownOption(QApplication::arguments().mid(1).join(u' ').toStdString()).c_str());
    return 2;
  }
  return nivalor::window::RunPlanner(application, *options);
}
