// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace nivalor::texts {

// The language Nivalor speaks to a user whose languages are `languages`, most
// wanted first ("en-GB", "de", … as QLocale::uiLanguages gives them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG): the first of them that Nivalor
// speaks ("de" or "en"), German where none is.
QString SpokenLanguage(const QStringList& languages);

// Installs the translation of the user's language into `application`, for all
// texts composed after it; German needs none. Returns the language.
QString UseUserLanguage(QCoreApplication& application);

}  // namespace nivalor::texts
