// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <variant>

#include "files/file_fault.h"

namespace nivalor::files {

// A lock beside a file ("setups.ini.lock") that one program at a time holds.
// It is the kernel's lock on the open lock file (flock), so it ends with its
// program, however that ends: a lock file left behind by a killed program is
// simply taken. Qt's QLockFile, which older versions used, takes the same
// kernel lock on the same file, so the two exclude each other. The lock file
// is removed when the lock is given back.
class FileLock {
 public:
  // Another program held the lock for as long as this one waited.
  struct Busy {};
  // Waits at most `wait_ms` for another program's lock; a lock file that
  // cannot be made gives its reason.
  static std::variant<FileLock, Busy, FileError> Take(const std::string& lock_path, int wait_ms);
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  FileLock(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::string path_;
  int fd_;
};

}  // namespace nivalor::files
