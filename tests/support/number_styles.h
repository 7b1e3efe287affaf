// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mix/number_text.h"

namespace nivalor::testing_support {

// The two decimal marks the tests write and read numbers with.
inline constexpr mix::NumberStyle kComma{','};
inline constexpr mix::NumberStyle kPoint{'.'};

}  // namespace nivalor::testing_support
