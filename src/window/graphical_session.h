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
  bool wayland_plugin = false;  // whether Qt has a platform plugin for Wayland here

  static SessionEnvironment OfThisProcess();
};

// Whether Qt can start a platform here, asked before the application object
// exists (Qt aborts when it cannot), as Qt itself would connect: a platform
// named in QT_QPA_PLATFORM or by -platform is always left to Qt; otherwise an
// X server must answer at DISPLAY and have the screen it names (":0.1" is
// screen 1), or a Wayland compositor must answer at its socket where Qt has a
// Wayland plugin to talk to it.
bool CanReachGraphicalSession(const SessionEnvironment& environment);

}  // namespace nivalor::window
