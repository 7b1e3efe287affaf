// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace nivalor::files {

std::variant<std::string, FileError> ReadRegularFile(const std::string& path,
                                                     std::size_t most_bytes) {
  const auto failed = [&path](FileFault fault, int error_number = 0) {
    return FileError{fault, path, error_number};
  };
  // Non-blocking: opening a pipe for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    return failed(error == ENOENT ? FileFault::kMissing : FaultOf(error), error);
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) return failed(FaultOf(errno), errno);
  if (!S_ISREG(status.st_mode)) return failed(FileFault::kNotRegular);
  if (static_cast<unsigned long long>(status.st_size) > most_bytes) {
    return failed(FileFault::kTooLarge);
  }
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failed(FaultOf(errno), errno);
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
    // A file that grows while it is read is no smaller than its limit.
    if (content.size() > most_bytes) return failed(FileFault::kTooLarge);
  }
  return content;
}

}  // namespace nivalor::files
