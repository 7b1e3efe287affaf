// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/placement.h"

#include <algorithm>
#include <optional>

namespace nivalor::window {

namespace {

// The gap between two windows side by side.
constexpr int kGap = 8;

// The top of a window of `height` level with `top`, moved up as far as it must
// to end on the screen.
int TopOnScreen(const QRect& screen, int top, int height) {
  return std::max(screen.top(), std::min(top, screen.bottom() + 1 - height));
}

// A frame between `left` and `right` (inclusive), as wide as wanted where there
// is room and at least the minimum, level with the main window.
std::optional<QRect> Between(const QRect& screen, int left, int right, int top, QSize wanted,
                             QSize minimum, bool from_right) {
  const int room = right - left + 1;
  if (room < minimum.width()) return std::nullopt;
  const int width = std::min(wanted.width(), room);
  const int height = wanted.height();
  const int x = from_right ? right + 1 - width : left;
  return QRect(x, TopOnScreen(screen, top, height), width, height);
}

}  // namespace

QRect PlaceFurtherWindow(const QRect& screen, const QRect& main_frame, const QRect& results,
                         QSize wanted, QSize minimum) {
  wanted = wanted.boundedTo(screen.size()).expandedTo(minimum.boundedTo(screen.size()));
  minimum = minimum.boundedTo(wanted);
  const int top = main_frame.top();
  // Beside the whole main window, at the size wanted.
  const QSize whole_only(wanted.width(), minimum.height());
  if (auto right = Between(screen, main_frame.right() + 1 + kGap, screen.right(), top, wanted,
                           whole_only, false)) {
    return *right;
  }
  if (auto left = Between(screen, screen.left(), main_frame.left() - 1 - kGap, top, wanted,
                          whole_only, true)) {
    return *left;
  }
  // Beside the results, over the rest of the main window.
  if (auto right = Between(screen, results.right() + 1 + kGap, screen.right(), top, wanted, minimum,
                           false)) {
    return *right;
  }
  if (auto left =
          Between(screen, screen.left(), results.left() - 1 - kGap, top, wanted, minimum, true)) {
    return *left;
  }
  // Above them.
  const int room_above = results.top() - kGap - screen.top();
  if (room_above >= minimum.height()) {
    const int height = std::min(wanted.height(), room_above);
    const int x =
        std::max(screen.left(), std::min(main_frame.left(), screen.right() + 1 - wanted.width()));
    return QRect(x, screen.top(), wanted.width(), height);
  }
  // Nowhere clear of them: at the screen's right edge, level with the main window.
  return QRect(screen.right() + 1 - wanted.width(), TopOnScreen(screen, top, wanted.height()),
               wanted.width(), wanted.height());
}

QRect PlaceInFront(const QRect& screen, const QRect& main_frame, QSize wanted) {
  QRect place(QPoint(0, 0), wanted.boundedTo(screen.size()));
  place.moveCenter(main_frame.center());
  place.moveLeft(std::clamp(place.left(), screen.left(), screen.right() + 1 - place.width()));
  place.moveTop(std::clamp(place.top(), screen.top(), screen.bottom() + 1 - place.height()));
  return place;
}

std::optional<QRect> RestorableFrame(const QRect& saved, std::span<const QRect> screens,
                                     QSize minimum) {
  QRect frame(saved.topLeft(), saved.size().expandedTo(minimum));
  const QRect* most = nullptr;
  long long most_area = 0;
  for (const QRect& screen : screens) {
    const QRect common = screen.intersected(frame);
    const long long area = static_cast<long long>(common.width()) * common.height();
    if (area > most_area) {
      most = &screen;
      most_area = area;
    }
  }
  if (most == nullptr || frame.width() > most->width() || frame.height() > most->height()) {
    return std::nullopt;
  }
  frame.moveLeft(std::clamp(frame.left(), most->left(), most->right() + 1 - frame.width()));
  frame.moveTop(std::clamp(frame.top(), most->top(), most->bottom() + 1 - frame.height()));
  return frame;
}

}  // namespace nivalor::window
