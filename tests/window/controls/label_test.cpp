// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/label.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace nivalor::window::controls {
namespace {

TEST(Label, SizesItselfToTheTextAndKeepsItsTopLeft) {
  Label label;
  label.Widget()->move(30, 40);

  label.SetText(QStringLiteral("1"));
  const QSize short_size = label.Widget()->size();
  label.SetText(QStringLiteral("1234567890"));
  const QSize long_size = label.Widget()->size();
  label.SetText(QStringLiteral("1"));

  EXPECT_GT(long_size.width(), short_size.width());
  EXPECT_GT(short_size.height(), 0);
  EXPECT_EQ(label.Widget()->size(), short_size);
  EXPECT_EQ(label.Widget()->pos(), QPoint(30, 40));
}

TEST(Label, SameTextLeavesTheSizeAlone) {
  Label label;
  label.SetText(QStringLiteral("12,5 bar"));
  label.Widget()->resize(5, 5);

  label.SetText(QStringLiteral("12,5 bar"));
  EXPECT_EQ(label.Widget()->size(), QSize(5, 5));

  label.SetText(QStringLiteral("12,6 bar"));
  EXPECT_NE(label.Widget()->size(), QSize(5, 5));
}

TEST(Label, ShowsMarkupLiterally) {
  Label plain;
  plain.SetText(QStringLiteral("x"));
  Label markup;
  markup.SetText(QStringLiteral("<b>x</b>"));

  EXPECT_GT(markup.Widget()->width(), 3 * plain.Widget()->width());
}

TEST(Label, PaintsTheWindowColourOverWhatLiesBeneath) {
  RedPatchOnGreenWindow backdrop;
  Label label(backdrop.Window());
  label.Widget()->move(10, 10);
  // A lowercase letter leaves the label's top row free of ink.
  label.SetText(QStringLiteral("x"));

  EXPECT_EQ(backdrop.RenderedAt(QPoint(10, 10)), QColor(Qt::green));
}

}  // namespace
}  // namespace nivalor::window::controls
