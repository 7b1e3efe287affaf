// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

namespace nivalor::files {

namespace {

constexpr auto kRetryEvery = std::chrono::milliseconds(25);

// The lock file's content as QLockFile writes it (process, program, host), so
// that an older version that finds it sees a live holder.
std::string HolderText() {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  return std::to_string(::getpid()) + "\n" + program_invocation_short_name + "\n" + host + "\n";
}

}  // namespace

std::variant<FileLock, FileLock::Busy, FileError> FileLock::Take(const std::string& lock_path,
                                                                 int wait_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  for (;;) {
    const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return FileError{FaultOf(errno), lock_path, errno};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // A holder that gave the lock back removed its file; a lock on a file
      // no longer at the path excludes nobody, so it is taken again.
      struct stat held {
      }, named{};
      if (::fstat(fd, &held) == 0 && ::stat(lock_path.c_str(), &named) == 0 &&
          held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        const std::string holder = HolderText();
        if (::ftruncate(fd, 0) == 0) {
          [[maybe_unused]] const ssize_t written = ::write(fd, holder.data(), holder.size());
        }
        return FileLock(lock_path, fd);
      }
      ::close(fd);
      continue;
    }
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK && error != EINTR) return FileError{FaultOf(error), lock_path, error};
    if (std::chrono::steady_clock::now() >= deadline) return Busy{};
    std::this_thread::sleep_for(kRetryEvery);
  }
}

FileLock::FileLock(FileLock&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

FileLock::~FileLock() {
  if (fd_ < 0) return;
  // Removed while held: whoever opened it meanwhile sees that it is gone and tries again.
  ::unlink(path_.c_str());
  ::close(fd_);
}

}  // namespace nivalor::files
