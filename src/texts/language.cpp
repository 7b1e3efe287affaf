// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

namespace nivalor::texts {

namespace {

// The source language; the language for everyone who speaks neither it nor
// another one built in; and where the translations are built in.
const QString kSourceLanguage = QStringLiteral("de");
const QString kEveryoneElse = QStringLiteral("en");

QString TranslationFile(const QString& language) {
  return QStringLiteral(":/i18n/nivalor_%1.qm").arg(language);
}

// The language of a locale or LANGUAGE entry: "de" of "de_AT.UTF-8@euro" and of
// "de-AT"; "c" of "C.UTF-8".
QString LanguageOf(const QString& entry) {
  static const QRegularExpression kAfterLanguage(QStringLiteral("[-_.@]"));
  return entry.section(kAfterLanguage, 0, 0).toLower();
}

bool Spoken(const QString& language) {
  return language == kSourceLanguage ||
         (!language.isEmpty() && QFile::exists(TranslationFile(language)));
}

}  // namespace

QString SpokenLanguage(const QProcessEnvironment& environment) {
  QString messages;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = environment.value(QString::fromLatin1(variable));
    if (!messages.isEmpty()) break;
  }
  const QString locale_language = LanguageOf(messages);
  if (locale_language.isEmpty() || locale_language == u"c" || locale_language == u"posix") {
    return kEveryoneElse;
  }
  QStringList wanted = environment.value(QStringLiteral("LANGUAGE")).split(u':');
  wanted << messages;
  for (const QString& entry : wanted) {
    const QString language = LanguageOf(entry);
    if (Spoken(language)) return language;
  }
  return kEveryoneElse;
}

QString UseUserLanguage(QCoreApplication& application) {
  const QString language = SpokenLanguage();
  if (language == kSourceLanguage) return language;
  auto* translation = new QTranslator(&application);
  // Built in, so it loads; should it not, the texts stay German.
  if (translation->load(TranslationFile(language))) {
    QCoreApplication::installTranslator(translation);
  }
  return language;
}

}  // namespace nivalor::texts
