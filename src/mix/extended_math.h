// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mix/extended.h"

namespace nivalor::mix {

// e^x and the natural logarithm in the extended format, built from its four
// operations alone (a library's exp differs between architectures in the last
// bits; these give the same bits wherever the four operations do). Accurate to
// a few units in the last of the 64 bits.
template <class E>
E Exp(E x);
template <class E>
E Log(E x);

// ln 2, correctly rounded.
inline constexpr Ext kExtLn2 = ExtBits(0x3FFE, 0xB17217F7D1CF79AC);

}  // namespace nivalor::mix
