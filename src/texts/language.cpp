// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace nivalor::texts {

namespace {

// The source language, and where the translations into the others are built in.
const QString kSourceLanguage = QStringLiteral("de");

QString TranslationFile(const QString& language) {
  return QStringLiteral(":/i18n/nivalor_%1.qm").arg(language);
}

}  // namespace

QString SpokenLanguage(const QStringList& languages) {
  for (const QString& wanted : languages) {
    // "en-GB", "en_GB.UTF-8" and "en" all ask for English.
    const QString language = wanted.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    if (language == kSourceLanguage || QFile::exists(TranslationFile(language))) return language;
  }
  return kSourceLanguage;
}

QString UseUserLanguage(QCoreApplication& application) {
  const QString language = SpokenLanguage(QLocale::system().uiLanguages());
  if (language == kSourceLanguage) return language;
  auto* translation = new QTranslator(&application);
  // Built in, so it loads; should it not, the texts stay German.
  if (translation->load(TranslationFile(language))) {
    QCoreApplication::installTranslator(translation);
  }
  return language;
}

}  // namespace nivalor::texts
