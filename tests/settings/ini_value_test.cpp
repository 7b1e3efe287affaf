// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ini_value.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "settings/ini_text.h"

namespace nivalor::settings {
namespace {

// Names as users give them: blanks at the ends, the characters Qt quotes or
// escapes, control characters, a hex digit after an escaped one, non-ASCII,
// a leading "@".
const std::string kTexts[] = {
    "Dolphin 32",
    " leading and trailing ",
    "Ray, 40 % – Ostsee",
    "a;b=c",
    "quote \" and \\ backslash",
    "tab\there\nnew line",
    std::string("nul\0"
                "1f",
                6),
    "\x01"
    "a",
    "@Variant(not really)",
    "Ümlaut ß 😀",
    "",
};

// Files written by Qt's settings (older versions of the program) read as the
// same texts, and what the program writes reads back in Qt as written.
TEST(IniValue, TextsGoBothWaysWithQtsSettingsFiles) {
  const QTemporaryDir folder;
  for (const std::string& text : kTexts) {
    const QString path = folder.filePath("qt.ini");
    QFile::remove(path);
    {
      QSettings qt(path, QSettings::IniFormat);
      qt.setValue("group/key", QString::fromStdString(text));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<IniText> ini = IniText::Parse(file.readAll().toStdString());
    ASSERT_TRUE(ini.has_value());
    const std::optional<std::string_view> raw = ini->Value("group", "key");
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(TextOfValue(*raw), text) << *raw;

    QFile ours(folder.filePath("ours.ini"));
    ASSERT_TRUE(ours.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ours.write(QByteArray::fromStdString("[group]\nkey=" + ValueOfText(text) + "\n"));
    ours.close();
    const QSettings read_by_qt(ours.fileName(), QSettings::IniFormat);
    EXPECT_EQ(read_by_qt.value("group/key").toString().toStdString(), text) << ValueOfText(text);
  }
}

TEST(IniValue, WhatIsNoSingleTextIsNotReadAsOne) {
  EXPECT_EQ(TextOfValue("0,32"), std::nullopt);  // a list
  EXPECT_EQ(TextOfValue("@Variant(\\0\\0\\0\\x1)"), std::nullopt);
  EXPECT_EQ(TextOfValue("@ByteArray(abc)"), std::nullopt);
  EXPECT_EQ(TextOfValue("@@mail"), "@mail");
  EXPECT_EQ(TextOfValue("  \"a, b\"  "), "a, b");
}

TEST(IniValue, NumbersInTheFewestDigitsThatReadBack) {
  EXPECT_EQ(ValueOfNumber(0.338), "0.338");
  EXPECT_EQ(ValueOfNumber(200), "200");
  for (const double number : {0.338, 11.633333333333333, 1e-5, 232.0}) {
    EXPECT_EQ(NumberOfValue(ValueOfNumber(number)), number);
  }
  for (const char* not_a_number : {"", "0,32", "12 l", "0x1p3x", "abc"}) {
    EXPECT_EQ(NumberOfValue(not_a_number), std::nullopt) << not_a_number;
  }
  EXPECT_EQ(NumberOfValue("+12"), 12.0);
}

}  // namespace
}  // namespace nivalor::settings
