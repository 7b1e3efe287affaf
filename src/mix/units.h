// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The planner's physical conventions, one home for all of them.
namespace nivalor::mix {

// Ambient pressure at the surface [bar]: 1 bar, whatever the weather or the lake's altitude.
inline constexpr double kSurfaceBar = 1.0;

// Metres of water per bar of pressure: 10 m, sea and fresh water alike.
inline constexpr double kMetresPerBar = 10.0;

}  // namespace nivalor::mix
