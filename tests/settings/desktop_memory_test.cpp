// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/desktop_memory.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "settings_folder.h"

namespace nivalor::settings {
namespace {

using DesktopMemoryTest = SettingsFolder;

// Each window's place comes back as it was remembered; a window that was never
// remembered, or under a name that cannot be a key, has none.
TEST_F(DesktopMemoryTest, EachWindowsPlaceComesBack) {
  const SetupStore store(Path());
  EXPECT_EQ(RecallWindow(store, "Chart"), std::nullopt) << "no file";
  ASSERT_EQ(RememberWindows(store, {{"Form1", QRect(93, 211, 793, 484)},
                                    {"Chart", QRect(-1200, 40, 760, 520)},
                                    {"bad=name", QRect(1, 2, 3, 4)}}),
            std::nullopt);
  EXPECT_EQ(RecallWindow(store, "Form1"), QRect(93, 211, 793, 484));
  EXPECT_EQ(RecallWindow(store, "Chart"), QRect(-1200, 40, 760, 520));
  EXPECT_EQ(RecallWindow(store, "Manual"), std::nullopt);
  EXPECT_EQ(RecallWindow(store, "bad=name"), std::nullopt);
  EXPECT_FALSE(Read().contains("bad")) << Read().toStdString();
  // Another window's change keeps the first.
  ASSERT_EQ(RememberWindows(store, {{"Chart", QRect(10, 20, 700, 500)}}), std::nullopt);
  EXPECT_EQ(RecallWindow(store, "Form1"), QRect(93, 211, 793, 484));
  EXPECT_EQ(RecallWindow(store, "Chart"), QRect(10, 20, 700, 500));
  EXPECT_TRUE(store.Load().setups.empty());
  EXPECT_FALSE(store.Load().problem.has_value());
}

TEST_F(DesktopMemoryTest, APlaceNotWrittenWholeInWholeNumbersIsNone) {
  const struct {
    const char* name;
    QByteArray keys;
  } places[] = {
      {"no_height", "w\\x=1\nw\\y=2\nw\\width=3\n"},
      {"fraction", "w\\x=1.5\nw\\y=2\nw\\width=3\nw\\height=4\n"},
      {"beyond_any_desktop", "w\\x=1e12\nw\\y=2\nw\\width=3\nw\\height=4\n"},
      {"no_number", "w\\x=left\nw\\y=2\nw\\width=3\nw\\height=4\n"},
      {"no_size", "w\\x=1\nw\\y=2\nw\\width=0\nw\\height=4\n"},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.name);
    Write("[nivalor]\nformat=setups-1\n[windows]\n" + place.keys);
    EXPECT_EQ(RecallWindow(SetupStore(Path()), "w"), std::nullopt);
  }
}

// The folder as the system names it, bytes that are no UTF-8 included.
TEST_F(DesktopMemoryTest, TheCardFolderComesBackByteForByte) {
  const SetupStore store(Path());
  EXPECT_EQ(RecallCardFolder(store), std::nullopt);
  const std::string folder = "/home/anna/Tauchg\xe4nge, 2026";
  ASSERT_EQ(RememberCardFolder(store, folder), std::nullopt);
  EXPECT_EQ(RecallCardFolder(store), folder);
  EXPECT_TRUE(Read().contains("[files]\ncard-folder=\"/home/anna/Tauchg\xe4nge, 2026\"\n"))
      << Read().toStdString();
}

}  // namespace
}  // namespace nivalor::settings
