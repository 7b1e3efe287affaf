// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/file_fault.h"

#include <cerrno>

namespace nivalor::files {

FileFault FaultOf(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return FileFault::kNoFolder;
    case EACCES:
    case EPERM:
      return FileFault::kNoPermission;
    case ENOSPC:
    case EDQUOT:
      return FileFault::kNoSpace;
    case EFBIG:
      return FileFault::kTooLarge;
    case EROFS:
      return FileFault::kReadOnly;
    case ELOOP:
      return FileFault::kSymlinkLoop;
    case EBADF:
    case EPIPE:
      return FileFault::kClosed;
    case EISDIR:
    case ENXIO:
      return FileFault::kNotRegular;
    default:
      return FileFault::kOther;
  }
}

}  // namespace nivalor::files
