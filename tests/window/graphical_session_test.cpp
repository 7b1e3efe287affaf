// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/graphical_session.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstring>

namespace nivalor::window {
namespace {

// A listening Unix socket, as a Wayland compositor offers one.
class ListeningSocket {
 public:
  explicit ListeningSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(fd_, 1), 0);
  }
  ~ListeningSocket() { close(fd_); }

 private:
  int fd_;
};

TEST(GraphicalSession, NothingToReachWithoutDisplayOrPlatform) {
  EXPECT_FALSE(CanReachGraphicalSession({}));
  // No X server listens on display 77 here, and no compositor at the named socket.
  EXPECT_FALSE(CanReachGraphicalSession({"", ":77", "", ""}));
  EXPECT_FALSE(CanReachGraphicalSession({"", "", "wayland-77", "/nonexistent"}));
  EXPECT_FALSE(CanReachGraphicalSession({"", "", "wayland-0", ""}));
}

TEST(GraphicalSession, APlatformNamedByTheUserIsLeftToQt) {
  EXPECT_TRUE(CanReachGraphicalSession({"offscreen", "", "", ""}));
  EXPECT_TRUE(CanReachGraphicalSession({"xcb", ":77", "", ""}));
}

TEST(GraphicalSession, AWaylandCompositorAnswersAtItsSocket) {
  const QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const std::string dir = runtime.path().toStdString();
  const ListeningSocket compositor(dir + "/wayland-9");
  EXPECT_TRUE(CanReachGraphicalSession({"", "", "wayland-9", dir, true}));
  EXPECT_TRUE(CanReachGraphicalSession({"", "", dir + "/wayland-9", "", true}));
  EXPECT_FALSE(CanReachGraphicalSession({"", "", "wayland-8", dir, true}));
  // Without Qt's Wayland plugin a compositor is of no use: Qt would abort.
  EXPECT_FALSE(CanReachGraphicalSession({"", "", "wayland-9", dir, false}));
}

}  // namespace
}  // namespace nivalor::window
