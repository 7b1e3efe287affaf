// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QString>

class QCoreApplication;

namespace nivalor::texts {

// The language Nivalor speaks to the user whose environment is `environment`:
// "de" where the first of the user's languages that Nivalor speaks is German,
// "en" for every other language.
//
// The user's languages are read as the C library's gettext reads them: the
// locale of messages is the first set of LC_ALL, LC_MESSAGES and LANG; LANGUAGE
// lists languages before it, most wanted first ("fr:de", "en_GB:en"). Where that
// locale is C or POSIX (also C.UTF-8), or none is set, LANGUAGE counts for
// nothing and the answer is English, as gettext ignores LANGUAGE there: a
// script that sets LC_ALL=C gets the same English from Nivalor as from the
// other programs, whatever LANGUAGE the session holds. Otherwise each entry of
// LANGUAGE, then the locale of messages, is asked in turn ("de_AT.UTF-8",
// "de-AT" and "de" all ask for German), and the first that Nivalor speaks
// decides; where none is spoken ("fr_FR.UTF-8"), English. Whether the locale
// is installed does not matter.
//
// Read from the environment, not from QLocale::system().uiLanguages(): Qt 6.4
// gives "C" for C, POSIX and no locale, alike, but lets LANGUAGE count under
// them too, and reads the environment only once in a process.
QString SpokenLanguage(
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Installs the translation of the user's language (SpokenLanguage) into
// `application`, for all texts composed after it; German needs none. Returns
// the language.
QString UseUserLanguage(QCoreApplication& application);

}  // namespace nivalor::texts
