// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The calculation and the number texts on a chosen extended type, for the
// comparisons of the hardware and the software path: each exists for `Ext`,
// and where long double is the x87 format and the unit computes `Ext`, also for
// SoftExtended. The program itself calls Recalculate, FormatFixed,
// FormatPercent and ParseNumber.

#include <string>
#include <string_view>

#include "mix/extended.h"
#include "mix/mix_model.h"
#include "mix/number_text.h"

#if NIVALOR_LONG_DOUBLE_IS_X87 && !defined(NIVALOR_SOFT_EXTENDED)
#define NIVALOR_BOTH_EXTENDED_PATHS 1
#else
#define NIVALOR_BOTH_EXTENDED_PATHS 0
#endif

namespace nivalor::mix {

template <class E>
void RecalculateAs(TMixModel& model);
template <class E>
std::string FormatFixedAs(E value, int decimals, NumberStyle style);
template <class E>
std::string FormatPercentAs(double fraction, int decimals, NumberStyle style);
template <class E>
E ParseNumberAs(std::string_view text, NumberStyle style);

}  // namespace nivalor::mix
