// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/graphical_session.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace nivalor::window {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool XServerAnswers(const std::string& display) {
  if (display.empty()) return false;
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

// WAYLAND_DISPLAY names a socket in XDG_RUNTIME_DIR, or gives its whole path.
bool WaylandCompositorAnswers(const SessionEnvironment& environment) {
  const std::string& name = environment.wayland_display;
  if (name.empty()) return false;
  const bool absolute = name.front() == '/';
  if (!absolute && environment.runtime_dir.empty()) return false;
  const std::string path = absolute ? name : environment.runtime_dir + "/" + name;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_fd < 0) return false;
  const bool answers =
      connect(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socket_fd);
  return answers;
}

}  // namespace

SessionEnvironment SessionEnvironment::OfThisProcess() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_RUNTIME_DIR")};
}

bool CanReachGraphicalSession(const SessionEnvironment& environment) {
  return !environment.qpa_platform.empty() || XServerAnswers(environment.display) ||
         WaylandCompositorAnswers(environment);
}

}  // namespace nivalor::window
