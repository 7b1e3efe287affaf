// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace nivalor::files {

// Why a file could not be read or written; the text module puts it into words.
enum class FileFault {
  kMissing,        // there is no such file (reading)
  kNoFolder,       // the folder it would be in does not exist
  kNotRegular,     // a folder, device, pipe or socket stands at the path
  kNoPermission,   // the user may not read or write it
  kNoSpace,        // the disk or the user's quota is full
  kTooLarge,       // beyond the size a file may have here (ulimit -f), or beyond what is read
  kReadOnly,       // on a file system mounted read-only
  kSymlinkLoop,    // symbolic links that lead in a circle, or too many of them
  kSamePathTwice,  // two outputs of one run name the same file
  kIsTheReport,    // an output names the file the report goes to (stdout)
  kClosed,         // the output (a pipe, a descriptor) is closed
  kOther,          // anything else; the system's error number says what
};

struct FileError {
  FileFault fault;
  std::string path;      // as the user gave it
  int error_number = 0;  // errno, where the system reported one
};

// The fault that a system error number stands for.
FileFault FaultOf(int error_number);

}  // namespace nivalor::files
