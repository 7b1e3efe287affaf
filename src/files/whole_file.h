// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "files/file_fault.h"
#include "files/signal_cleanup.h"

namespace nivalor::files {

// A file written whole or not at all, at a path taken as the bytes the user
// gave. Preparing follows the path's symbolic links to the file they lead to
// (as editors write through a link), refuses a folder, device, pipe or socket
// there, and writes the content into a new file beside it; committing puts that
// new file in the target's place in one rename, with the old file's permissions.
// Until then the old file stays as it was, and a prepared file that is never
// committed is removed again (also when SIGTERM, SIGINT, SIGHUP or SIGPIPE ends
// the run). An existing file the user may not write (as cp refuses it without
// -f), or may not replace in a sticky folder, is refused before anything is
// written. The new file's name is ".NAME.nivalor-tmp-PID-XXXXXX"; such files of
// a process that has ended (or older than a day) are removed when NAME is next
// written.
class PreparedFile {
 public:
  static std::variant<PreparedFile, FileError> Prepare(const std::string& path,
                                                       std::string_view content);
  PreparedFile(PreparedFile&& other) noexcept;
  PreparedFile& operator=(PreparedFile&& other) noexcept;
  PreparedFile(const PreparedFile&) = delete;
  PreparedFile& operator=(const PreparedFile&) = delete;
  ~PreparedFile();

  // Where the content lands: the path with its links followed.
  const std::string& Target() const { return target_; }
  // Whether the target may still be replaced: checked again just before committing.
  std::optional<FileError> CheckPlace() const;
  std::optional<FileError> Commit();

 private:
  PreparedFile(std::string path, std::string target, std::string temporary);
  void Discard();

  std::string path_;
  std::string target_;
  std::string temporary_;  // empty once committed or discarded
  TemporaryName on_signal_;
};

// Removes the temporary files beside `target` that runs which have ended left there.
void RemoveStaleTemporaries(const std::string& target);

// Prepares and commits at once.
std::optional<FileError> WriteWhole(const std::string& path, std::string_view content);

// The file `path` leads to through its symbolic links; the path itself where it
// is no link or names nothing yet.
std::variant<std::string, FileError> FollowLinks(const std::string& path);

// The folder a path names a file in ("." for a bare name, "/" at the root).
std::string FolderOf(const std::string& path);

// Whether `path` names the file open as descriptor `fd` (stdout, say).
bool SameFileAs(const std::string& path, int fd);

// Whether two paths lead to the same file: one file under two names (links
// of either kind, /proc/self/fd/N), or a file to be made whose targets lie in
// the same folder under the same name.
bool SameTarget(const std::string& a, const std::string& b);

}  // namespace nivalor::files
