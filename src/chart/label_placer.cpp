// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/label_placer.h"

#include <algorithm>
#include <array>

namespace nivalor::chart {

namespace {

// Whether the segment `line` passes through `box` (its inside, not along an edge).
bool Crosses(const QLineF& line, const QRectF& box) {
  if (box.isEmpty()) return false;
  // Liang–Barsky: the part of the segment inside the box's x and y ranges.
  double enter = 0, leave = 1;
  const std::array<std::array<double, 2>, 4> sides = {{
      {-line.dx(), line.x1() - box.left()},
      {line.dx(), box.right() - line.x1()},
      {-line.dy(), line.y1() - box.top()},
      {line.dy(), box.bottom() - line.y1()},
  }};
  for (const auto& [towards, room] : sides) {
    if (towards == 0) {
      if (room <= 0) return false;  // parallel to this side and outside or on it
      continue;
    }
    const double at = room / towards;
    if (towards < 0) {
      enter = std::max(enter, at);
    } else {
      leave = std::min(leave, at);
    }
  }
  return enter < leave;
}

bool Free(const QRectF& box, const LabelSpace& space, const std::vector<QRectF>& placed) {
  if (!space.frame.contains(box)) return false;
  const auto covers = [&box](const QRectF& other) { return box.intersects(other); };
  if (std::any_of(space.taken.begin(), space.taken.end(), covers)) return false;
  if (std::any_of(placed.begin(), placed.end(), covers)) return false;
  const QRectF widened =
      box.adjusted(-space.line_margin, -space.line_margin, space.line_margin, space.line_margin);
  return std::none_of(space.lines.begin(), space.lines.end(),
                      [&widened](const QLineF& line) { return Crosses(line, widened); });
}

}  // namespace

std::vector<std::optional<std::size_t>> PlaceLabels(
    const std::vector<std::vector<QRectF>>& candidates, const LabelSpace& space) {
  std::vector<std::optional<std::size_t>> chosen;
  std::vector<QRectF> placed;
  for (const std::vector<QRectF>& boxes : candidates) {
    const auto free = std::find_if(boxes.begin(), boxes.end(),
                                   [&](const QRectF& box) { return Free(box, space, placed); });
    if (free == boxes.end()) {
      chosen.emplace_back();
      continue;
    }
    chosen.emplace_back(static_cast<std::size_t>(free - boxes.begin()));
    placed.push_back(*free);
  }
  return chosen;
}

}  // namespace nivalor::chart
