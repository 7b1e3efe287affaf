// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "locale/number_style.h"

#include <QString>

namespace nivalor::locale {

mix::NumberStyle NumberStyleOf(const QLocale& locale) {
  const QString mark = locale.decimalPoint();
  if (mark.size() != 1 || mark[0].unicode() >= 0x80) return {'.'};
  return {static_cast<char>(mark[0].unicode())};
}

mix::NumberStyle SystemNumberStyle() { return NumberStyleOf(QLocale::system()); }

}  // namespace nivalor::locale
