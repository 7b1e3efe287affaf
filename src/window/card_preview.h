// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>
#include <QSizeF>
#include <functional>
#include <optional>
#include <string>

#include "chart/plan_card.h"

class QWidget;

namespace nivalor::window {

// Where the card's print preview opens, and how large it shows the page.
struct PreviewPlace {
  QRect frame;       // the window with its frame, on the screen
  bool actual_size;  // the page at 100 %; else as wide as the window
};

// The preview of a page that takes `page` at 100 % (the screen's pixels at its
// logical DPI, with the margin the preview leaves round it), in a window whose
// frame, tool bar and borders add `chrome` round the page's view, and
// `scroll_bar` beside a page taller than the view; on the screen's available
// area `screen`, centred on `over` as far as the screen allows. As large as the
// page at 100 % asks and the screen allows, never larger than the screen nor
// off it; at 100 % where the page's width fits, else as wide as the screen with
// the page fitted to that width.
PreviewPlace PlacePreview(QSizeF page, QSize chrome, int scroll_bar, const QRect& screen,
                          const QRect& over);

// Qt's print preview of the card that `card` gives each time the preview draws
// it, on the user's paper, opened where PlacePreview says over `parent`.
// Returns what went wrong in drawing it, in the user's words.
std::optional<std::string> PreviewCard(QWidget* parent,
                                       const std::function<chart::CardContent()>& card);

}  // namespace nivalor::window
