// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>
#include <optional>
#include <span>

namespace nivalor::window {

// Where a further window opens, as a frame on the screen's available area:
// beside the main window where the screen has room for it (right, else left);
// else beside the main window's results, narrowed down to its minimum if need
// be, so that they stay in sight; else above them. Only where none of these has
// room does it cover the results. It is always whole on the screen, made
// smaller where the screen is smaller than it.
QRect PlaceFurtherWindow(const QRect& screen, const QRect& main_frame, const QRect& results,
                         QSize wanted, QSize minimum);

// Where a workspace opens, as a frame on the screen's available area: in front
// of the main window, centred on it, as large as it wants where the screen has
// the room, and always whole on the screen.
QRect PlaceInFront(const QRect& screen, const QRect& main_frame, QSize wanted);

// Where a window whose frame was remembered at `saved` opens again, on screens
// whose available areas are `screens`, at least `minimum` in size: where it
// was, where that lies whole on a screen. Partly off the screen it lies on
// most (a screen made smaller, a panel added), it is moved onto it by the
// least that takes. None where it lies on no screen now (a screen that is
// gone) or is larger than the one it lies on most (remembered on a larger
// screen): PlaceFurtherWindow places it then.
std::optional<QRect> RestorableFrame(const QRect& saved, std::span<const QRect> screens,
                                     QSize minimum);

}  // namespace nivalor::window
