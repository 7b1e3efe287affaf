// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/translated.h"

#include <QCoreApplication>

namespace nivalor::texts {

QString Tr(const char* context, const char* source, const char* disambiguation, int n) {
  return QCoreApplication::translate(context, source, disambiguation, n);
}

QString TranslatedEntry(const char* context, const char* source) {
  return QCoreApplication::translate(context, source);
}

}  // namespace nivalor::texts
