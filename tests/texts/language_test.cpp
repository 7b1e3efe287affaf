// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/language.h"

#include <gtest/gtest.h>

namespace nivalor::texts {
namespace {

// The first of the user's languages that Nivalor speaks; German where none is,
// and German where German comes first, though English is built in.
TEST(SpokenLanguage, IsTheFirstOfTheUsersLanguagesThatNivalorSpeaks) {
  const struct {
    QStringList languages;
    const char* spoken;
  } cases[] = {
      {{"en-GB", "de"}, "en"},    {{"de-DE", "en"}, "de"}, {{"fr-FR"}, "de"},
      {{"fr-FR", "en-US"}, "en"}, {{"EN_us.UTF-8"}, "en"}, {{}, "de"},
      {{"de-AT"}, "de"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpokenLanguage(c.languages), QString::fromLatin1(c.spoken))
        << c.languages.join(u',').toStdString();
  }
}

}  // namespace
}  // namespace nivalor::texts
