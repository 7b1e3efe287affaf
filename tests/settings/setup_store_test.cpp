// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/setup_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace nivalor::settings {
namespace {

const std::vector<SavedSetup> kTwo = {
    {"Dolphin 32", 0.32, 12, 5, 200, 50},
    {"Ray, 40 % – Ostsee", 0.40, 10.5, 4, 232, 40.5},
};

class SetupStoreTest : public ::testing::Test {
 protected:
  QString PathOf(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

  void Write(const QString& path, const QByteArray& content) const {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  QByteArray Read(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder_;
};

TEST_F(SetupStoreTest, KeepsTheListAsSavedNamesAndNumbersIntact) {
  const SetupStore store(PathOf("sub/setups.ini"));
  EXPECT_FALSE(store.Save(kTwo).has_value());
  const LoadedSetups loaded = store.Load();
  EXPECT_EQ(loaded.setups, kTwo);
  EXPECT_FALSE(loaded.problem.has_value());
  // Shorter lists leave nothing of the longer one behind.
  EXPECT_FALSE(store.Save({kTwo[1]}).has_value());
  EXPECT_EQ(store.Load().setups, std::vector<SavedSetup>{kTwo[1]});
  EXPECT_FALSE(store.Save({}).has_value());
  EXPECT_TRUE(store.Load().setups.empty());
  EXPECT_FALSE(QFile::exists(PathOf("sub/setups.ini.new")));
}

TEST_F(SetupStoreTest, AMissingFileIsAnEmptyListWithoutAProblem) {
  const LoadedSetups loaded = SetupStore(PathOf("none.ini")).Load();
  EXPECT_TRUE(loaded.setups.empty());
  EXPECT_FALSE(loaded.problem.has_value());
}

struct BadFileCase {
  const char* name;
  QByteArray content;
  StoreProblem problem;
  friend void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }
};

const BadFileCase kBadFiles[] = {
    // Qt's INI reader takes nearly anything; what it takes is not ours.
    {"binary_garbage", QByteArray("\x00\x01\xff[\x7f=\x00\n\xfe\xfe", 10), StoreProblem::kForeign},
    {"unbalanced_group", "[nivalor\nformat=setups-1\n", StoreProblem::kDamaged},
    {"foreign_settings", "[General]\ncolour=blue\n[window]\nwidth=3\n", StoreProblem::kForeign},
    {"newer_format", "[nivalor]\nformat=setups-9\n", StoreProblem::kForeign},
    {"impossible_entries",
     "[nivalor]\nformat=setups-1\n[setups]\n1\\name=ok\n1\\gas=0.32\n1\\flow=12\n1\\cylinder=5\n"
     "1\\fill=200\n1\\reserve=50\n2\\name=too rich\n2\\gas=1.5\n2\\flow=12\n2\\cylinder=5\n"
     "2\\fill=200\n2\\reserve=50\n3\\name=no number\n3\\gas=viel\n3\\flow=12\n3\\cylinder=5\n"
     "3\\fill=200\n3\\reserve=50\nsize=3\n",
     StoreProblem::kEntriesSkipped},
};

class BadSetupFiles : public SetupStoreTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadSetupFiles, GiveTheirProblemAndNoImpossibleSetup) {
  const QString path = PathOf("setups.ini");
  Write(path, GetParam().content);
  const LoadedSetups loaded = SetupStore(path).Load();
  EXPECT_EQ(loaded.problem, GetParam().problem);
  for (const SavedSetup& setup : loaded.setups) EXPECT_EQ(setup.name, "ok");
}

INSTANTIATE_TEST_SUITE_P(Table, BadSetupFiles, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupStoreTest, ADamagedFileIsReplacedWholeByTheNextSave) {
  const QString path = PathOf("setups.ini");
  Write(path, "[nivalor\ngarbage");
  const SetupStore store(path);
  ASSERT_EQ(store.Load().problem, StoreProblem::kDamaged);
  EXPECT_FALSE(store.Save(kTwo).has_value());
  EXPECT_EQ(store.Load().setups, kTwo);
  EXPECT_FALSE(Read(path).contains("garbage"));
}

TEST_F(SetupStoreTest, AFailedWriteLeavesTheOldFileAsItWas) {
  const QString path = PathOf("setups.ini");
  const SetupStore store(path);
  ASSERT_FALSE(store.Save(kTwo).has_value());
  const QByteArray before = Read(path);
  // The new file cannot be made where a folder stands in its way.
  ASSERT_TRUE(QDir().mkpath(path + ".new"));
  EXPECT_EQ(store.Save({kTwo[0]}), StoreProblem::kNotWritten);
  EXPECT_EQ(Read(path), before);
  EXPECT_EQ(store.Load().setups, kTwo);
}

TEST(SetupStore, LivesInTheUsersConfigurationFolder) {
  EXPECT_TRUE(SetupStore::DefaultPath().endsWith("/nivalor/setups.ini"));
}

TEST(FindSetup, ByItsExactName) {
  EXPECT_EQ(FindSetup(kTwo, "Dolphin 32"), &kTwo[0]);
  EXPECT_EQ(FindSetup(kTwo, "dolphin 32"), nullptr);
}

}  // namespace
}  // namespace nivalor::settings
