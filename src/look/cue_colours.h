// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// The colours that mark what a diver must read with care, the same on every
// field, in the chart and on the plan card. Each has a contrast of at least
// 4.5:1 against white and against the window's grey (measured in the window tests).
namespace nivalor::look {

// A warning: the plan does not hold or breaks a physiological limit. Dark red.
inline QColor WarningColour() { return {192, 0, 0}; }

// A notice: the plan holds, but needs attention. Dark amber, apart from the red.
inline QColor NoticeColour() { return {160, 80, 0}; }

// A result the user typed over: no calculated result. Neutral grey.
inline QColor HandTypedColour() { return {96, 96, 96}; }

}  // namespace nivalor::look
