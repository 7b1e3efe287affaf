// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace nivalor::files {

bool KeepStandardStreams() {
  bool stdout_open = true;
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) stdout_open = false;
    // open() takes the lowest free descriptor: this one.
    const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != fd) ::close(null);
  }
  return stdout_open;
}

std::optional<FileError> FlushStdout() {
  errno = 0;
  std::cout.flush();  // into stdout, whose own flush then writes it
  const int from_stream = errno;
  const bool flushed = std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && std::cout.good();
  if (flushed) return std::nullopt;
  const int error = from_stream != 0 ? from_stream : errno;
  return FileError{error == 0 ? FileFault::kOther : FaultOf(error), "", error};
}

}  // namespace nivalor::files
