// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string_view>
#include <utility>

namespace nivalor::files {

namespace {

// As many links as the kernel follows in one lookup (MAXSYMLINKS).
constexpr int kMostLinks = 40;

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

// Temporary files are named ".NAME.nivalor-tmp-PID-XXXXXX", NAME cut (at a
// character's start) so that the whole name fits the 255 bytes a name may have.
constexpr std::string_view kTemporaryMark = ".nivalor-tmp-";
constexpr std::size_t kLongestName = 255;
constexpr std::size_t kPidDigits = 10;
constexpr std::size_t kRandomLetters = 6;
constexpr const char* kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
// A temporary file of a process that still runs is removed once it is this old.
constexpr std::time_t kStaleSeconds = 24 * 60 * 60;

std::string TemporaryLead(const std::string& target) {
  const std::string name = NameOf(target);
  const std::size_t room =
      kLongestName - 1 - kTemporaryMark.size() - kPidDigits - 1 - kRandomLetters;
  std::size_t cut = std::min(name.size(), room);
  while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  std::string lead(1, '.');
  lead.append(name, 0, cut);
  lead.append(kTemporaryMark);
  return lead;
}

// The process a temporary name beginning with `lead` belongs to; nothing for another name.
std::optional<pid_t> OwnerOf(std::string_view name, std::string_view lead) {
  if (!name.starts_with(lead)) return std::nullopt;
  name.remove_prefix(lead.size());
  const std::size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > kPidDigits ||
      name.size() != dash + 1 + kRandomLetters) {
    return std::nullopt;
  }
  pid_t pid = 0;
  for (const char c : name.substr(0, dash)) {
    if (c < '0' || c > '9') return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  for (const char c : name.substr(dash + 1)) {
    if (std::strchr(kLetters, c) == nullptr || c == '\0') return std::nullopt;
  }
  return pid;
}

// A new file beside `target` under a temporary name, made with mode 0666 less
// the umask, as a new file would be.
int CreateBeside(const std::string& target, std::string& made) {
  std::random_device entropy;
  std::mt19937 random(entropy());
  const std::string folder = FolderOf(target);
  const std::string lead = (folder == "/" ? "" : folder) + "/" + TemporaryLead(target) +
                           std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string letters(kRandomLetters, ' ');
    for (char& c : letters) c = kLetters[random() % 36];
    made = lead + letters;
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Why the existing file `target` may not be replaced by this user: one that
// is not writable (as cp refuses it), or another's in a folder where only the
// owner may rename a file (the sticky bit of /tmp).
std::optional<int> Unreplaceable(const std::string& target, const struct stat& existing) {
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  struct stat folder {};
  const uid_t user = ::geteuid();
  if (user != 0 && ::stat(FolderOf(target).c_str(), &folder) == 0 &&
      (folder.st_mode & S_ISVTX) != 0 && existing.st_uid != user && folder.st_uid != user) {
    return EPERM;
  }
  return std::nullopt;
}

// A file as the system knows it, whatever its names: device and inode.
struct Identity {
  dev_t device;
  ino_t inode;
  friend bool operator==(const Identity&, const Identity&) = default;
};

std::optional<Identity> IdentityOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return Identity{status.st_dev, status.st_ino};
}

// Whether `path` may take the place of what stands at `target`.
std::optional<FileError> PlaceError(const std::string& path, const std::string& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) != 0) return std::nullopt;
  if (!S_ISREG(existing.st_mode)) return FileError{FileFault::kNotRegular, path};
  if (const std::optional<int> error = Unreplaceable(target, existing)) {
    return FileError{FaultOf(*error), path, *error};
  }
  return std::nullopt;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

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

bool SameFileAs(const std::string& path, int fd) {
  struct stat open {};
  const std::optional<Identity> named = IdentityOf(path);
  return named && ::fstat(fd, &open) == 0 && *named == Identity{open.st_dev, open.st_ino};
}

bool SameTarget(const std::string& a, const std::string& b) {
  // Two names of one file (hard links, /proc/self/fd/N) are one file.
  const std::optional<Identity> of_a = IdentityOf(a);
  const std::optional<Identity> of_b = IdentityOf(b);
  if (of_a && of_b) return *of_a == *of_b;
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
    : path_(std::move(path)),
      target_(std::move(target)),
      temporary_(std::move(temporary)),
      on_signal_(temporary_) {}

PreparedFile::PreparedFile(PreparedFile&& other) noexcept
    : path_(std::move(other.path_)),
      target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})),
      on_signal_(std::move(other.on_signal_)) {}

PreparedFile& PreparedFile::operator=(PreparedFile&& other) noexcept {
  if (this != &other) {
    Discard();
    path_ = std::move(other.path_);
    target_ = std::move(other.target_);
    temporary_ = std::exchange(other.temporary_, {});
    on_signal_ = std::move(other.on_signal_);
  }
  return *this;
}

PreparedFile::~PreparedFile() { Discard(); }

void PreparedFile::Discard() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  on_signal_.Forget();
}

std::optional<FileError> PreparedFile::CheckPlace() const { return PlaceError(path_, target_); }

std::variant<PreparedFile, FileError> PreparedFile::Prepare(const std::string& path,
                                                            std::string_view content) {
  const auto target_or_error = FollowLinks(path);
  if (const auto* failed = std::get_if<FileError>(&target_or_error)) return *failed;
  const std::string& target = std::get<std::string>(target_or_error);
  if (std::optional<FileError> refused = PlaceError(path, target)) return *refused;
  RemoveStaleTemporaries(target);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;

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
  on_signal_.Forget();
  // The rename itself on disk, where the folder can be synced.
  const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return std::nullopt;
}

void RemoveStaleTemporaries(const std::string& target) {
  const std::string lead = TemporaryLead(target);
  const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  DIR* listing = ::fdopendir(folder);
  if (listing == nullptr) {
    ::close(folder);
    return;
  }
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(listing)) {
    const std::optional<pid_t> owner = OwnerOf(entry->d_name, lead);
    struct stat status {};
    if (!owner || *owner == ::getpid() ||
        ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
      continue;
    }
    const bool ended = ::kill(*owner, 0) != 0 && errno == ESRCH;
    if (ended || now - status.st_mtime > kStaleSeconds) ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(listing);
}

std::optional<FileError> WriteWhole(const std::string& path, std::string_view content) {
  auto prepared = PreparedFile::Prepare(path, content);
  if (auto* failed = std::get_if<FileError>(&prepared)) return *failed;
  return std::get<PreparedFile>(prepared).Commit();
}

}  // namespace nivalor::files
