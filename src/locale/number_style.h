// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

#include "mix/number_text.h"

namespace nivalor::locale {

// How `locale` writes numbers, as the number texts take it: its decimal mark,
// or "." when that is not a single ASCII character (such as the Arabic "٫").
mix::NumberStyle NumberStyleOf(const QLocale& locale);

// The style of the user's regional settings, read now: LC_ALL, else
// LC_NUMERIC, else LANG, as Qt reads them. Both programs ask this one function.
mix::NumberStyle SystemNumberStyle();

}  // namespace nivalor::locale
