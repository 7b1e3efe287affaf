// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace nivalor::window {

// What decides where Qt can open a window, as the process environment has it.
struct SessionEnvironment {
  std::string qpa_platform;     // QT_QPA_PLATFORM
  std::string display;          // DISPLAY
  std::string wayland_display;  // WAYLAND_DISPLAY
  std::string runtime_dir;      // XDG_RUNTIME_DIR

  static SessionEnvironment OfThisProcess();
};

// Whether Qt can start a platform here, asked before the application object
// exists (Qt aborts when it cannot): a platform named in QT_QPA_PLATFORM is
// always left to Qt; otherwise an X server must answer at DISPLAY, or a Wayland
// compositor at its socket.
bool CanReachGraphicalSession(const SessionEnvironment& environment);

}  // namespace nivalor::window
