// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "files/regular_file.h"
#include "files/whole_file.h"

namespace nivalor::files {
namespace {

namespace fs = std::filesystem;

class Folder : public ::testing::Test {
 protected:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "nivalor-files-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~Folder() override { fs::remove_all(path_); }

  std::string At(const std::string& name) const { return path_ + "/" + name; }
  static void Put(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }
  std::size_t Entries() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(path_), fs::directory_iterator()));
  }

  std::string path_;
};

FileFault FaultOfRead(const std::string& path, std::size_t most = 1024) {
  const auto read = ReadRegularFile(path, most);
  return std::holds_alternative<FileError>(read) ? std::get<FileError>(read).fault
                                                 : FileFault::kOther;
}

TEST_F(Folder, ReadsOnlyARegularFileOfLimitedSize) {
  Put(At("a"), "setups");
  EXPECT_EQ(std::get<std::string>(ReadRegularFile(At("a"), 1024)), "setups");
  EXPECT_EQ(FaultOfRead(At("a"), 3), FileFault::kTooLarge);
  EXPECT_EQ(FaultOfRead(At("none")), FileFault::kMissing);
  EXPECT_EQ(FaultOfRead(path_), FileFault::kNotRegular);
  // A pipe with no writer is refused at once, not waited on.
  ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(FaultOfRead(At("pipe")), FileFault::kNotRegular);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(Folder, WritesWholeThroughLinksKeepingThePermissions) {
  fs::create_directory(At("dotfiles"));
  Put(At("dotfiles/setups.ini"), "old");
  ASSERT_EQ(::chmod(At("dotfiles/setups.ini").c_str(), 0640), 0);
  fs::create_symlink("dotfiles/setups.ini", At("inner"));
  fs::create_symlink("inner", At("outer"));
  EXPECT_FALSE(WriteWhole(At("outer"), "new").has_value());
  EXPECT_TRUE(fs::is_symlink(At("outer")));
  EXPECT_TRUE(fs::is_symlink(At("inner")));
  EXPECT_EQ(Get(At("dotfiles/setups.ini")), "new");
  EXPECT_EQ(fs::status(At("dotfiles/setups.ini")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(SameTarget(At("outer"), At("dotfiles/setups.ini")));
  EXPECT_FALSE(SameTarget(At("outer"), At("other")));
}

TEST_F(Folder, AFileNotCommittedLeavesTheOldOneAndNothingBeside) {
  Put(At("card.pdf"), "old");
  {
    auto prepared = PreparedFile::Prepare(At("card.pdf"), "new");
    ASSERT_TRUE(std::holds_alternative<PreparedFile>(prepared));
    EXPECT_EQ(Get(At("card.pdf")), "old");
    EXPECT_EQ(Entries(), 2u);  // the old file and the prepared one
  }
  EXPECT_EQ(Get(At("card.pdf")), "old");
  EXPECT_EQ(Entries(), 1u);
}

struct RefusedCase {
  const char* name;
  const char* path;
  FileFault fault;
};

TEST_F(Folder, RefusesWhatIsNoRegularFileOrCannotBe) {
  ASSERT_EQ(::mkfifo(At("pipe.svg").c_str(), 0600), 0);
  fs::create_symlink("pipe.svg", At("to-pipe.svg"));
  fs::create_symlink("loop-b", At("loop-a"));
  fs::create_symlink("loop-a", At("loop-b"));
  fs::create_directory(At("folder.pdf"));
  const RefusedCase cases[] = {
      {"pipe", "pipe.svg", FileFault::kNotRegular},
      {"link_to_a_pipe", "to-pipe.svg", FileFault::kNotRegular},
      {"folder", "folder.pdf", FileFault::kNotRegular},
      {"links_in_a_circle", "loop-a", FileFault::kSymlinkLoop},
      {"missing_folder", "missing/card.pdf", FileFault::kNoFolder},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<FileError> error = WriteWhole(At(c.path), "content");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->fault, c.fault);
    EXPECT_EQ(error->path, At(c.path));
  }
  struct stat status {};
  ASSERT_EQ(::lstat(At("pipe.svg").c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

}  // namespace
}  // namespace nivalor::files
