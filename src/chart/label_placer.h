// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineF>
#include <QRectF>
#include <optional>
#include <vector>

namespace nivalor::chart {

// Where labels may go: wholly inside `frame`, covering none of `taken`, and
// keeping `line_margin` off each of `lines` (the half width of their strokes).
struct LabelSpace {
  QRectF frame;
  std::vector<QRectF> taken;
  std::vector<QLineF> lines;
  double line_margin = 0;
};

// Places labels one after the other, in the order given: each takes the first of
// its candidate boxes (best first) that lies in the space and covers nothing
// taken, no line and no label placed before it. The index of the box each took,
// or none where every one collides: that label is left out.
std::vector<std::optional<std::size_t>> PlaceLabels(
    const std::vector<std::vector<QRectF>>& candidates, const LabelSpace& space);

}  // namespace nivalor::chart
