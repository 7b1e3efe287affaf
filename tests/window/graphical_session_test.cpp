// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/graphical_session.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstddef>
#include <cstring>
#include <string>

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

// An X server that takes the connection and never answers (a hung server, a
// forwarded port with nothing behind it) is given up on after a few seconds.
TEST(GraphicalSession, ADisplayThatNeverAnswersIsGivenUp) {
  const int number = 500 + static_cast<int>(::getpid() % 400);
  // libxcb tries the abstract socket of the display first: no file is needed.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
  std::memcpy(address.sun_path + 1, name.c_str(), name.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), length), 0);
  ASSERT_EQ(listen(fd, 4), 0);
  EXPECT_FALSE(CanReachGraphicalSession({"", ":" + std::to_string(number), "", ""}));
  close(fd);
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
