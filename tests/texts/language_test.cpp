// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/language.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace nivalor::texts {
namespace {

// German where the first of the user's languages that Nivalor speaks is German;
// English for every other language, for C and POSIX, and where none is set.
// LANGUAGE comes before the locale, unless the locale is C.
TEST(SpokenLanguage, IsGermanForGermanSpeakersAndEnglishForEveryoneElse) {
  const struct {
    QStringList environment;  // NAME=VALUE
    const char* spoken;
  } cases[] = {
      {{"LANG=de_DE.UTF-8"}, "de"},
      {{"LANG=de_AT.UTF-8"}, "de"},
      {{"LANG=de_CH"}, "de"},
      {{"LANG=en_US.UTF-8"}, "en"},
      {{"LANG=fr_FR.UTF-8"}, "en"},
      {{"LANG=C"}, "en"},
      {{"LANG=C.UTF-8"}, "en"},
      {{"LANG=POSIX"}, "en"},
      {{}, "en"},
      {{"LANG="}, "en"},
      // LC_ALL before LC_MESSAGES before LANG.
      {{"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=en_US.UTF-8", "LANG=en_US.UTF-8"}, "de"},
      {{"LC_ALL=en_US.UTF-8", "LANG=de_DE.UTF-8"}, "en"},
      {{"LC_MESSAGES=de_DE.UTF-8", "LANG=en_US.UTF-8"}, "de"},
      {{"LC_ALL=C", "LANG=de_DE.UTF-8"}, "en"},
      {{"LC_ALL=", "LANG=de_DE.UTF-8"}, "de"},
      // LANGUAGE: the first entry Nivalor speaks; the locale after it.
      {{"LANGUAGE=fr:de", "LANG=fr_FR.UTF-8"}, "de"},
      {{"LANGUAGE=fr:en:de", "LANG=de_DE.UTF-8"}, "en"},
      {{"LANGUAGE=en", "LC_ALL=de_DE.UTF-8"}, "en"},
      {{"LANGUAGE=de_AT:en", "LANG=en_GB.UTF-8"}, "de"},
      {{"LANGUAGE=fr", "LANG=de_DE.UTF-8"}, "de"},
      {{"LANGUAGE=fr::it", "LANG=fr_FR.UTF-8"}, "en"},
      {{"LANGUAGE=EN-gb", "LANG=de_DE.UTF-8"}, "en"},
      // Under C, POSIX or no locale LANGUAGE counts for nothing, as in gettext.
      {{"LANGUAGE=de", "LANG=C"}, "en"},
      {{"LANGUAGE=de", "LC_ALL=C.UTF-8", "LANG=de_DE.UTF-8"}, "en"},
      {{"LANGUAGE=fr:de"}, "en"},
  };
  for (const auto& c : cases) {
    QProcessEnvironment environment;
    for (const QString& assignment : c.environment) {
      environment.insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
    }
    EXPECT_EQ(SpokenLanguage(environment), QString::fromLatin1(c.spoken))
        << c.environment.join(u' ').toStdString();
  }
}

}  // namespace
}  // namespace nivalor::texts
