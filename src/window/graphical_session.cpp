// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/graphical_session.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace nivalor::window {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// How long the X server may take to answer a new connection.
constexpr auto kXServerWait = std::chrono::seconds(5);

bool XServerAnswersNow(const std::string& display) {
  int screen = 0;
  xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
  const bool answers = xcb_connection_has_error(connection) == 0 && screen >= 0 &&
                       screen < xcb_setup_roots_length(xcb_get_setup(connection));
  xcb_disconnect(connection);
  return answers;
}

// A server that accepts the connection and never answers would hold the start
// for good: the question is asked in a child process, which is given up on
// after kXServerWait.
bool XServerAnswers(const std::string& display) {
  if (display.empty()) return false;
  const pid_t child = ::fork();
  if (child < 0) return XServerAnswersNow(display);
  if (child == 0) ::_exit(XServerAnswersNow(display) ? 0 : 1);
  const auto deadline = std::chrono::steady_clock::now() + kXServerWait;
  int status = 0;
  for (;;) {
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended < 0 && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return false;
}

// Whether a Wayland platform plugin lies where Qt looks for its plugins.
bool HasWaylandPlugin() {
  QStringList folders = QCoreApplication::libraryPaths();
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
  for (const QString& folder : folders) {
    const QDir platforms(folder + QStringLiteral("/platforms"));
    if (!platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty()) return true;
  }
  return false;
}

// WAYLAND_DISPLAY names a socket in XDG_RUNTIME_DIR, or gives its whole path.
bool WaylandCompositorAnswers(const SessionEnvironment& environment) {
  const std::string& name = environment.wayland_display;
  if (name.empty() || !environment.wayland_plugin) return false;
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
  SessionEnvironment environment{Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"),
                                 Variable("WAYLAND_DISPLAY"), Variable("XDG_RUNTIME_DIR")};
  environment.wayland_plugin = !environment.wayland_display.empty() && HasWaylandPlugin();
  return environment;
}

bool CanReachGraphicalSession(const SessionEnvironment& environment) {
  return !environment.qpa_platform.empty() || XServerAnswers(environment.display) ||
         WaylandCompositorAnswers(environment);
}

}  // namespace nivalor::window
