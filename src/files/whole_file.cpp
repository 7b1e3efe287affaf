// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <utility>

namespace nivalor::files {

namespace {

// As many links as the kernel follows in one lookup (MAXSYMLINKS).
constexpr int kMostLinks = 40;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes all of `content`, through interruptions and short writes.
bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A new file beside `target`, its name hidden and unique: ".name.XXXXXXXX".
// Made with mode 0666 less the umask, as a new file would be.
int CreateBeside(const std::string& target, std::string& made) {
  std::random_device entropy;
  std::mt19937 random(entropy());
  const std::string folder = FolderOf(target);
  const std::string lead = (folder == "/" ? "" : folder) + "/." + NameOf(target) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[9];
    for (char& c : suffix) c = "abcdefghijklmnopqrstuvwxyz0123456789"[random() % 36];
    suffix[8] = '\0';
    made = lead + suffix;
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

std::variant<std::string, FileError> FollowLinks(const std::string& path) {
  std::string current = path;
  for (int followed = 0; followed <= kMostLinks; ++followed) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0) {
      if (errno == ENOENT) return current;  // a new file
      return FileError{FaultOf(errno), path, errno};
    }
    if (!S_ISLNK(status.st_mode)) return current;
    std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
    if (length < 0) return FileError{FaultOf(errno), path, errno};
    link.resize(static_cast<std::size_t>(length));
    current = !link.empty() && link[0] == '/' ? link : FolderOf(current) + "/" + link;
  }
  return FileError{FileFault::kSymlinkLoop, path, ELOOP};
}

bool SameTarget(const std::string& a, const std::string& b) {
  const auto resolved = [](const std::string& path) -> std::optional<std::string> {
    const auto target = FollowLinks(path);
    if (std::holds_alternative<FileError>(target)) return std::nullopt;
    const std::string& file = std::get<std::string>(target);
    char* folder = ::realpath(FolderOf(file).c_str(), nullptr);
    if (folder == nullptr) return std::nullopt;
    std::string whole = std::string(folder) + "/" + NameOf(file);
    std::free(folder);
    return whole;
  };
  const std::optional<std::string> first = resolved(a);
  return first && first == resolved(b);
}

PreparedFile::PreparedFile(std::string path, std::string target, std::string temporary)
    : path_(std::move(path)), target_(std::move(target)), temporary_(std::move(temporary)) {}

PreparedFile::PreparedFile(PreparedFile&& other) noexcept
    : path_(std::move(other.path_)),
      target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})) {}

PreparedFile& PreparedFile::operator=(PreparedFile&& other) noexcept {
  if (this != &other) {
    Discard();
    path_ = std::move(other.path_);
    target_ = std::move(other.target_);
    temporary_ = std::exchange(other.temporary_, {});
  }
  return *this;
}

PreparedFile::~PreparedFile() { Discard(); }

void PreparedFile::Discard() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

std::variant<PreparedFile, FileError> PreparedFile::Prepare(const std::string& path,
                                                            std::string_view content) {
  const auto target_or_error = FollowLinks(path);
  if (const auto* failed = std::get_if<FileError>(&target_or_error)) return *failed;
  const std::string& target = std::get<std::string>(target_or_error);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) return FileError{FileFault::kNotRegular, path};

  std::string temporary;
  const int fd = CreateBeside(target, temporary);
  if (fd < 0) return FileError{FaultOf(errno), path, errno};
  PreparedFile prepared(path, target, temporary);
  if (exists) {
    // The old file's permissions, and its owner where the user may give it.
    ::fchmod(fd, existing.st_mode & 07777);
    // Only root may give a file away; the user's own files keep their owner anyway.
    [[maybe_unused]] const int owned = ::fchown(fd, existing.st_uid, existing.st_gid);
  }
  const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  const int error = errno;
  if (::close(fd) != 0 || !written) {
    const int reported = written ? errno : error;
    return FileError{FaultOf(reported), path, reported};
  }
  return prepared;
}

std::optional<FileError> PreparedFile::Commit() {
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    Discard();
    return FileError{FaultOf(error), path_, error};
  }
  temporary_.clear();
  // The rename itself on disk, where the folder can be synced.
  const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return std::nullopt;
}

std::optional<FileError> WriteWhole(const std::string& path, std::string_view content) {
  auto prepared = PreparedFile::Prepare(path, content);
  if (auto* failed = std::get_if<FileError>(&prepared)) return *failed;
  return std::get<PreparedFile>(prepared).Commit();
}

}  // namespace nivalor::files
