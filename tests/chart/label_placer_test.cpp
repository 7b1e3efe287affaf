// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/label_placer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace nivalor::chart {
namespace {

using Chosen = std::vector<std::optional<std::size_t>>;

// A 100 × 100 frame with a dot in its middle and a line across it at y = 80.
LabelSpace Space() {
  LabelSpace space;
  space.frame = QRectF(0, 0, 100, 100);
  space.taken = {QRectF(45, 45, 10, 10)};
  space.lines = {QLineF(0, 80, 100, 80)};
  space.line_margin = 1;
  return space;
}

TEST(PlaceLabels, EachTakesItsFirstFreeCandidateInTurnOrIsLeftOut) {
  const QRectF free_left(5, 5, 20, 10), free_right(70, 5, 20, 10);
  const QRectF on_dot(40, 40, 20, 10), out_of_frame(90, 5, 20, 10);
  const QRectF on_line(10, 75, 20, 10), near_line(10, 68, 20, 10);
  const QRectF touching_line(10, 80.5, 20, 10);  // within the line's margin
  const QRectF beside_dot(55, 45, 10, 10);       // shares an edge only
  struct Case {
    const char* name;
    std::vector<std::vector<QRectF>> candidates;
    Chosen chosen;
  };
  for (const Case& c : std::vector<Case>{
           {"the first free", {{free_left, free_right}}, {0}},
           {"past the dot and the frame", {{on_dot, out_of_frame, free_right}}, {2}},
           {"past the line and its margin", {{on_line, touching_line, near_line}}, {2}},
           {"an edge shared is no collision", {{beside_dot}}, {0}},
           {"the second yields to the first", {{free_left}, {free_left, free_right}}, {0, 1}},
           {"left out where nothing is free", {{free_left}, {free_left, on_dot}}, {0, {}}},
           {"a label left out takes no room", {{on_dot}, {free_left}}, {{}, 0}},
           {"a label without candidates", {{}, {free_left}}, {{}, 0}},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceLabels(c.candidates, Space()), c.chosen);
  }
}

// A slanted line collides with a box it passes through, not with one beside it.
TEST(PlaceLabels, ALineCrossesOnlyTheBoxesItPassesThrough) {
  LabelSpace space;
  space.frame = QRectF(0, 0, 100, 100);
  space.lines = {QLineF(0, 0, 100, 100)};
  EXPECT_EQ(PlaceLabels({{QRectF(40, 40, 20, 20)}, {QRectF(60, 10, 20, 20)}}, space),
            (Chosen{{}, 0}));
  // The segment ends before the box, though the line through it would not.
  space.lines = {QLineF(0, 0, 30, 30)};
  EXPECT_EQ(PlaceLabels({{QRectF(40, 40, 20, 20)}}, space), (Chosen{0}));
}

}  // namespace
}  // namespace nivalor::chart
