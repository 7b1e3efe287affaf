// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>

// The catalogue's sentences in the user's language, through Qt's translation
// system. German is the source language: each sentence is written whole, in
// German, as the template a translator translates; %1, %2, … are its
// placeholders, filled with QString::arg, and %n its count. Where no
// translation is loaded (a German user, or a language Nivalor does not speak),
// the German template is the text.
namespace nivalor::texts {

// `source` translated in `context` (lupdate reads calls of Tr as it reads
// QCoreApplication::translate: the arguments must be literals). A
// `disambiguation` tells two equal German words of different meaning apart; `n`
// is the count a %n stands for.
QString Tr(const char* context, const char* source, const char* disambiguation = nullptr,
           int n = -1);

// A text marked elsewhere (QT_TRANSLATE_NOOP in a table) translated where it is used.
QString TranslatedEntry(const char* context, const char* source);

// Between the catalogue's strings and Qt's.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }

}  // namespace nivalor::texts
