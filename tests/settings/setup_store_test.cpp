// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/setup_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <csignal>
#include <string>
#include <vector>

namespace nivalor::settings {
namespace {

const std::vector<SavedSetup> kTwo = {
    {"Dolphin 32", 0.32, 12, 5, 200, 50},
    {"Ray, 40 % – Ostsee", 0.40, 10.5, 4, 232, 40.5},
};

// A file as a user may have edited it by hand: one usable entry and two that
// are not (a reserve above the fill, a gas written with a comma).
const QByteArray kWithImpossibleEntries =
    "[nivalor]\nformat=setups-1\n[setups]\n1\\name=ok\n1\\gas=0.32\n1\\flow=12\n1\\cylinder=5\n"
    "1\\fill=200\n1\\reserve=50\n2\\name=reserve\n2\\gas=0.32\n2\\flow=12\n2\\cylinder=5\n"
    "2\\fill=200\n2\\reserve=250\n3\\name=comma\n3\\gas=0,32\n3\\flow=12\n3\\cylinder=5\n"
    "3\\fill=200\n3\\reserve=50\nsize=3\n";

class SetupStoreTest : public ::testing::Test {
 protected:
  QString PathOf(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

  static void Write(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // What lies in the folder besides `kept`: files a failed or finished write left behind.
  QStringList Leftovers(const QStringList& kept) const {
    QStringList left = QDir(folder_.path())
                           .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs |
                                      QDir::NoDotAndDotDot);
    for (const QString& name : kept) left.removeAll(name);
    return left;
  }

  static std::vector<std::string> Names(const LoadedSetups& loaded) {
    std::vector<std::string> names;
    for (const SavedSetup& setup : loaded.setups) names.push_back(setup.name);
    return names;
  }

  QTemporaryDir folder_;
};

TEST_F(SetupStoreTest, KeepsTheListAsSavedNamesAndNumbersIntact) {
  const SetupStore store(PathOf("sub/setups.ini"));
  for (const SavedSetup& setup : kTwo) EXPECT_FALSE(store.Put(setup).problem.has_value());
  const LoadedSetups loaded = store.Load();
  EXPECT_EQ(loaded.setups, kTwo);
  EXPECT_FALSE(loaded.problem.has_value());
  EXPECT_TRUE(loaded.skipped.empty());
  // The same name again replaces what it held; a removal leaves nothing of it.
  SavedSetup changed = kTwo[0];
  changed.flow = 13.5;
  EXPECT_EQ(store.Put(changed).now.setups, (std::vector<SavedSetup>{changed, kTwo[1]}));
  EXPECT_EQ(store.Remove(kTwo[0].name).now.setups, std::vector<SavedSetup>{kTwo[1]});
  EXPECT_EQ(store.Remove(kTwo[1].name).now.setups.size(), 0u);
  EXPECT_TRUE(store.Load().setups.empty());
  // Nothing beside it: no half-written file, no lock.
  EXPECT_EQ(QDir(PathOf("sub")).entryList(QDir::Files | QDir::Hidden), QStringList{"setups.ini"});
}

TEST_F(SetupStoreTest, AMissingFileIsAnEmptyListWithoutAProblem) {
  const LoadedSetups loaded = SetupStore(PathOf("none.ini")).Load();
  EXPECT_TRUE(loaded.setups.empty());
  EXPECT_FALSE(loaded.problem.has_value());
}

// A gas given as 33,8 % is held as the double nearest to 0.338, and the file says so.
TEST_F(SetupStoreTest, NumbersAreWrittenAsTheyWereGiven) {
  const SetupStore store(PathOf("setups.ini"));
  const double gas = mix::HeldFrom(mix::Describe(mix::SetupField::kGas),
                                   mix::ParseNumber("33.8", mix::NumberStyle{'.'}));
  ASSERT_FALSE(store.Put({"EAN 33,8", gas, 11.63, 5, 200, 50}).problem.has_value());
  EXPECT_TRUE(Read(PathOf("setups.ini")).contains("gas=0.338\n"))
      << Read(PathOf("setups.ini")).toStdString();
}

struct BadFileCase {
  const char* name;
  QByteArray content;
  std::optional<StoreProblem> problem;
  std::vector<std::string> skipped;
  friend void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }
};

const BadFileCase kBadFiles[] = {
    // Qt's INI reader takes nearly anything; what it takes is not ours.
    {"binary_garbage",
     QByteArray("\x00\x01\xff[\x7f=\x00\n\xfe\xfe", 10),
     StoreProblem::kForeign,
     {}},
    {"unbalanced_group", "[nivalor\nformat=setups-1\n", StoreProblem::kDamaged, {}},
    {"foreign_settings", "[General]\ncolour=blue\n[window]\nwidth=3\n", StoreProblem::kForeign, {}},
    {"newer_format", "[nivalor]\nformat=setups-2\n", StoreProblem::kForeign, {}},
    {"impossible_entries", kWithImpossibleEntries, std::nullopt, {"reserve", "comma"}},
    // A count no list reaches is a damaged file, read at once instead of entry by entry.
    {"huge_count",
     "[nivalor]\nformat=setups-1\n[setups]\nsize=2147483647\n",
     StoreProblem::kDamaged,
     {}},
    {"negative_count",
     "[nivalor]\nformat=setups-1\n[setups]\nsize=-1\n",
     StoreProblem::kDamaged,
     {}},
    {"larger_than_any_list",
     "[nivalor]\nformat=setups-1\n" + QByteArray(2 << 20, '#'),
     StoreProblem::kDamaged,
     {}},
};

class BadSetupFiles : public SetupStoreTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadSetupFiles, GiveTheirProblemAndNoImpossibleSetup) {
  const QString path = PathOf("setups.ini");
  Write(path, GetParam().content);
  const LoadedSetups loaded = SetupStore(path).Load();
  EXPECT_EQ(loaded.problem, GetParam().problem);
  EXPECT_EQ(Names(loaded), GetParam().skipped.empty() && GetParam().problem
                               ? std::vector<std::string>{}
                               : std::vector<std::string>{"ok"});
  std::vector<std::string> skipped;
  for (const SkippedSetup& entry : loaded.skipped) skipped.push_back(entry.name);
  EXPECT_EQ(skipped, GetParam().skipped);
}

INSTANTIATE_TEST_SUITE_P(Table, BadSetupFiles, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupStoreTest, EntriesThatCannotBeUsedStayInTheFileAsTheyWere) {
  const QString path = PathOf("setups.ini");
  Write(path, kWithImpossibleEntries);
  const SetupStore store(path);
  const LoadedSetups before = store.Load();
  ASSERT_EQ(before.skipped.size(), 2u);
  EXPECT_EQ(before.skipped[0].reason, SkipReason::kImpossible);
  EXPECT_EQ(before.skipped[0].field, mix::SetupField::kReserve);
  EXPECT_EQ(before.skipped[1].reason, SkipReason::kNotANumber);
  EXPECT_EQ(before.skipped[1].field, mix::SetupField::kGas);

  const StoreOutcome outcome = store.Put(kTwo[0]);
  ASSERT_FALSE(outcome.problem.has_value());
  EXPECT_EQ(Names(outcome.now), (std::vector<std::string>{"ok", "Dolphin 32"}));
  ASSERT_EQ(outcome.now.skipped.size(), 2u);
  const QByteArray after = Read(path);
  EXPECT_TRUE(after.contains("2\\reserve=250")) << after.toStdString();
  EXPECT_EQ(store.Load().skipped.size(), 2u);
  // The hand-written comma stays as it was written.
  EXPECT_TRUE(after.contains("3\\gas=0,32\n")) << after.toStdString();
}

TEST_F(SetupStoreTest, AForeignOrDamagedFileIsMovedAsideBeforeTheFirstSave) {
  for (const QByteArray& content :
       {QByteArray("[nivalor]\nformat=setups-2\n[setups]\n1\\name=from a newer Nivalor\n"),
        QByteArray("[nivalor\ngarbage")}) {
    const QString path = PathOf("setups.ini");
    Write(path, content);
    const SetupStore store(path);
    const StoreOutcome outcome = store.Put(kTwo[0]);
    ASSERT_FALSE(outcome.problem.has_value());
    ASSERT_TRUE(outcome.moved_aside.has_value());
    const QString moved = QFile::decodeName(QByteArray::fromStdString(*outcome.moved_aside));
    EXPECT_TRUE(moved.startsWith(path + ".")) << *outcome.moved_aside;
    EXPECT_EQ(Read(moved), content);
    EXPECT_EQ(store.Load().setups, std::vector<SavedSetup>{kTwo[0]});
    QFile::remove(moved);
  }
}

TEST_F(SetupStoreTest, AFolderOrPipeInPlaceOfTheFileIsNeitherWaitedForNorWrittenOver) {
  const QString fifo = PathOf("fifo.ini");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(PathOf("folder.ini")));
  for (const QString& path : {fifo, PathOf("folder.ini")}) {
    const SetupStore store(path);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(store.Load().problem, StoreProblem::kUnreadable);
    const StoreOutcome outcome = store.Put(kTwo[0]);
    EXPECT_EQ(outcome.problem, StoreProblem::kUnreadable);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->fault, files::FileFault::kNotRegular);
    EXPECT_LT(timer.elapsed(), 2000);
  }
  EXPECT_TRUE(QFileInfo(fifo).isFile() == false && QFileInfo(PathOf("folder.ini")).isDir());
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(SetupStoreTest, ALinkedFileIsWrittenThroughToItsTarget) {
  ASSERT_TRUE(QDir().mkpath(PathOf("dotfiles")));
  const QString target = PathOf("dotfiles/setups.ini");
  const SetupStore first(target);
  ASSERT_FALSE(first.Put(kTwo[0]).problem.has_value());
  const QString link = PathOf("setups.ini");
  ASSERT_TRUE(QFile::link("dotfiles/setups.ini", link));
  const SetupStore store(link);
  ASSERT_FALSE(store.Put(kTwo[1]).problem.has_value());
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(SetupStore(target).Load().setups, kTwo);
}

// Two windows, or the window and nivalor-calc, each with the list it read: each
// change reads the file again and changes only the entry it names.
TEST_F(SetupStoreTest, TwoProgramsSavingLoseNothingOfEachOthers) {
  const QString path = PathOf("setups.ini");
  const SetupStore one(path);
  const SetupStore other(path);
  ASSERT_TRUE(one.Load().setups.empty());
  ASSERT_TRUE(other.Load().setups.empty());
  ASSERT_FALSE(one.Put(kTwo[0]).problem.has_value());
  ASSERT_FALSE(other.Put(kTwo[1]).problem.has_value());
  EXPECT_EQ(one.Load().setups, kTwo);
  ASSERT_FALSE(one.Rename(kTwo[0].name, "Dolphin").problem.has_value());
  EXPECT_EQ(other.Rename(kTwo[1].name, "Dolphin").problem, StoreProblem::kNameTaken);
  ASSERT_FALSE(other.Remove(kTwo[1].name).problem.has_value());
  EXPECT_EQ(Names(one.Load()), std::vector<std::string>{"Dolphin"});
}

TEST_F(SetupStoreTest, ALockOfAnEndedProgramIsTakenOverAndALiveOneGivesAMessage) {
  const QString path = PathOf("setups.ini");
  {
    // What a program that ended without unlocking leaves: its process is gone.
    QFile stale(path + ".lock");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("2147483646\nnivalor\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  }
  EXPECT_FALSE(SetupStore(path, 5000).Put(kTwo[0]).problem.has_value());

  // Held by Qt's lock file, as an older version holds it.
  QLockFile held(path + ".lock");
  ASSERT_TRUE(held.tryLock(0));
  const QByteArray before = Read(path);
  QElapsedTimer timer;
  timer.start();
  const StoreOutcome refused = SetupStore(path, 300).Put(kTwo[1]);
  EXPECT_EQ(refused.problem, StoreProblem::kLocked);
  EXPECT_LT(timer.elapsed(), 3000);
  EXPECT_EQ(Read(path), before);
  // The list shown after the refusal is the file's, not an empty one.
  EXPECT_EQ(refused.now.setups, std::vector<SavedSetup>{kTwo[0]});
}

TEST_F(SetupStoreTest, AFailedWriteLeavesTheOldFileAsItWasAndNothingBeside) {
  const QString path = PathOf("setups.ini");
  const SetupStore store(path);
  ASSERT_FALSE(store.Put(kTwo[0]).problem.has_value());
  const QByteArray before = Read(path);
  // The file size limit stops the new file halfway, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit small{static_cast<rlim_t>(before.size() + 16), limit.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const StoreOutcome outcome = store.Put(kTwo[1]);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(outcome.problem, StoreProblem::kNotWritten);
  ASSERT_TRUE(outcome.error.has_value());  // the reason is said
  EXPECT_EQ(outcome.error->fault, files::FileFault::kTooLarge);
  EXPECT_EQ(Read(path), before);
  EXPECT_EQ(Leftovers({"setups.ini"}), QStringList{});
}

TEST_F(SetupStoreTest, ANameLongerThanAnyNameIsRefused) {
  const SetupStore store(PathOf("setups.ini"));
  SavedSetup setup = kTwo[0];
  setup.name = std::string(SetupStore::kLongestName + 1, 'x');
  EXPECT_EQ(store.Put(setup).problem, StoreProblem::kNameTooLong);
  EXPECT_FALSE(QFile::exists(PathOf("setups.ini")));
}

// Run by a user who cannot read the file (the CTest case runs it as one; root
// reads every file).
TEST_F(SetupStoreTest, UnprivilegedAnUnreadableFileIsNeverWrittenOver) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file; run as another user";
  const QString path = PathOf("setups.ini");
  const SetupStore store(path);
  ASSERT_FALSE(store.Put(kTwo[0]).problem.has_value());
  const QByteArray before = Read(path);
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
  EXPECT_EQ(store.Load().problem, StoreProblem::kUnreadable);
  const StoreOutcome outcome = store.Put(kTwo[1]);
  EXPECT_EQ(outcome.problem, StoreProblem::kUnreadable);
  ASSERT_TRUE(outcome.error.has_value());
  EXPECT_EQ(outcome.error->fault, files::FileFault::kNoPermission);
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
  EXPECT_EQ(Read(path), before);
  EXPECT_EQ(QFileInfo(path).permissions() & QFileDevice::ReadOther, 0);
}

// A value Qt would have turned into an object (here one nested 30 000 levels
// deep, which crashed the reader) is text the program does not read: the
// entry is used, and the value stays in the file byte for byte.
TEST_F(SetupStoreTest, AValueWrittenAsAnObjectIsKeptAsText) {
  const QByteArray crafted = "@Variant(" + QByteArray("\0\0\0\t\0\0\0\x01", 8).repeated(30000) +
                             QByteArray("\0\0\0\0)", 5);
  const QString path = PathOf("setups.ini");
  Write(path,
        "[nivalor]\nformat=setups-1\n[setups]\n1\\name=Alpha\n1\\gas=0.32\n1\\flow=12\n"
        "1\\cylinder=5\n1\\fill=200\n1\\reserve=50\n1\\extra=" +
            crafted + "\nsize=1\n");
  const SetupStore store(path);
  EXPECT_EQ(Names(store.Load()), std::vector<std::string>{"Alpha"});
  ASSERT_FALSE(store.Put(kTwo[0]).problem.has_value());
  EXPECT_TRUE(Read(path).contains("1\\extra=" + crafted + "\n"));
  EXPECT_EQ(Names(store.Load()), (std::vector<std::string>{"Alpha", kTwo[0].name}));
}

// What the programs do not read stays as it was: comments, a key below an
// entry's key, another group's key that is no UTF-8, an entry numbered beyond
// the count; and of two entries of one name, the unusable one is never the one
// changed or removed.
TEST_F(SetupStoreTest, AChangeKeepsEveryLineItDoesNotNeedToChange) {
  const QByteArray foreign_group = "[other\xffgroup]\nk\xfe\xff=v\r\n";
  const QByteArray original =
      "; kept by hand\n[nivalor]\nformat=setups-1\n# a comment\n[setups]\n"
      "1\\name=Alpha\n1\\gas=0.32\n1\\flow=12\n1\\cylinder=5\n1\\fill=200\n1\\reserve=50\n"
      "1\\future\\nozzle=7\n2\\name=Alpha\n2\\gas=0,32\n3\\name=beyond the count\nsize=2\n" +
      foreign_group;
  const QString path = PathOf("setups.ini");
  Write(path, original);
  const SetupStore store(path);
  ASSERT_FALSE(store.Put(kTwo[0]).problem.has_value());
  QByteArray after = Read(path);
  for (const char* line : {"; kept by hand\n", "# a comment\n", "1\\future\\nozzle=7\n",
                           "2\\gas=0,32\n", "4\\name=beyond the count\n", "size=3\n"}) {
    EXPECT_TRUE(after.contains(line)) << line << " in\n" << after.toStdString();
  }
  EXPECT_TRUE(after.contains(foreign_group)) << after.toStdString();
  EXPECT_TRUE(after.contains("3\\name=Dolphin 32\n")) << after.toStdString();

  ASSERT_FALSE(store.Remove("Alpha").problem.has_value());
  const LoadedSetups loaded = store.Load();
  EXPECT_EQ(Names(loaded), std::vector<std::string>{kTwo[0].name});
  ASSERT_EQ(loaded.skipped.size(), 1u);
  EXPECT_EQ(loaded.skipped[0].name, "Alpha");
  after = Read(path);
  EXPECT_FALSE(after.contains("nozzle")) << after.toStdString();
  EXPECT_TRUE(after.contains("1\\gas=0,32\n")) << after.toStdString();
  // An entry beyond the count keeps its number: the count went down.
  EXPECT_TRUE(after.contains("4\\name=beyond the count\nsize=2\n")) << after.toStdString();
  EXPECT_TRUE(after.startsWith("; kept by hand\n[nivalor]\nformat=setups-1\n# a comment\n"));
}

// A last line without its line end, ended by a carriage return alone (a file cut
// off in a CRLF editor): the change's lines follow it, and what is written
// reads back as the change meant.
TEST_F(SetupStoreTest, AFileEndingInALoneCarriageReturnTakesAChange) {
  const QString path = PathOf("setups.ini");
  const QByteArray original =
      "[nivalor]\r\nformat=setups-1\r\n[setups]\r\n1\\name=Alpha\r\n1\\gas=0.32\r\n"
      "1\\flow=12\r\n1\\cylinder=5\r\n1\\fill=200\r\n1\\reserve=50\r\nsize=1\r";
  Write(path, original);
  const SetupStore store(path);
  ASSERT_FALSE(store.Put(kTwo[0]).problem.has_value());
  EXPECT_EQ(Names(store.Load()), (std::vector<std::string>{"Alpha", kTwo[0].name}));
  const QByteArray after = Read(path);
  EXPECT_TRUE(after.startsWith(original.left(original.indexOf("size=")) + "size=2\r\n"))
      << after.toStdString();
}

TEST_F(SetupStoreTest, AFullListTakesNoNewSetupAndSaysWhy) {
  QByteArray full = "[nivalor]\nformat=setups-1\n[setups]\n";
  for (int i = 1; i <= SetupStore::kMostEntries; ++i) {
    const QByteArray n = QByteArray::number(i);
    full += n + "\\name=S" + n + "\n" + n + "\\gas=0.32\n" + n + "\\flow=12\n" + n +
            "\\cylinder=5\n" + n + "\\fill=200\n" + n + "\\reserve=50\n";
  }
  full += "size=" + QByteArray::number(SetupStore::kMostEntries) + "\n";
  const QString path = PathOf("setups.ini");
  Write(path, full);
  const SetupStore store(path);
  const StoreOutcome outcome = store.Put(kTwo[0]);
  EXPECT_EQ(outcome.problem, StoreProblem::kFull);
  EXPECT_EQ(outcome.now.setups.size(), static_cast<std::size_t>(SetupStore::kMostEntries));
  EXPECT_EQ(Read(path), full);
  // A setup of the list is still changed in place.
  SavedSetup first = outcome.now.setups.front();
  first.flow = 13;
  EXPECT_FALSE(store.Put(first).problem.has_value());
}

// Nothing of the list is written anywhere but beside the file itself, and
// what an ended run left there is cleared away.
TEST_F(SetupStoreTest, NoCopiesElsewhereAndNoLeftoversOfEndedRuns) {
  const QTemporaryDir temporary;
  const QByteArray before = qgetenv("TMPDIR");
  qputenv("TMPDIR", temporary.path().toLocal8Bit());
  const QString path = PathOf("setups.ini");
  // A temporary file of a process that has ended, and one of this one's.
  Write(PathOf(".setups.ini.nivalor-tmp-2147483646-abcdef"), "half");
  const QString own = PathOf(".setups.ini.nivalor-tmp-") + QString::number(::getpid()) + "-abcdef";
  Write(own, "mine");
  const SetupStore store(path);
  EXPECT_FALSE(store.Put(kTwo[0]).problem.has_value());
  EXPECT_EQ(store.Load().setups, std::vector<SavedSetup>{kTwo[0]});
  qputenv("TMPDIR", before);
  EXPECT_EQ(
      QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
      QStringList{});
  EXPECT_EQ(Leftovers({"setups.ini", QFileInfo(own).fileName()}), QStringList{});
}

// A folder whose name is no UTF-8 (a file system of another encoding): the
// file is found, read and written under exactly those bytes.
TEST_F(SetupStoreTest, AConfigFolderNamedInAnotherEncodingIsUsedAsItIs) {
  const QByteArray folder = QFile::encodeName(folder_.path()) +
                            "/bad\xff"
                            "cfg";
  const QByteArray before = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", folder);
  const std::string path = SetupStore::DefaultPath();
  qputenv("XDG_CONFIG_HOME", before);
  EXPECT_EQ(path, folder.toStdString() + "/nivalor/setups.ini");
  const SetupStore store(path);
  ASSERT_FALSE(store.Put(kTwo[0]).problem.has_value());
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(SetupStore(path).Load().setups, std::vector<SavedSetup>{kTwo[0]});
  // No second folder under the name with the byte replaced.
  const QByteArray replaced = QFile::encodeName(folder_.path()) +
                              "/bad\xef\xbf\xbd"
                              "cfg";
  EXPECT_NE(::stat(replaced.constData(), &status), 0);
}

TEST(SetupStore, LivesInTheUsersConfigurationFolder) {
  EXPECT_TRUE(SetupStore::DefaultPath().ends_with("/nivalor/setups.ini"));
}

TEST(FindSetup, ByItsExactName) {
  EXPECT_EQ(FindSetup(kTwo, "Dolphin 32"), &kTwo[0]);
  EXPECT_EQ(FindSetup(kTwo, "dolphin 32"), nullptr);
}

}  // namespace
}  // namespace nivalor::settings
