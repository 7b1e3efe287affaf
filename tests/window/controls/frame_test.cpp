// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/frame.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "test_support.h"
#include "window/controls/push_button.h"

namespace nivalor::window::controls {
namespace {

TEST(Frame, LetsClicksThroughToTheControlsItSurrounds) {
  QWidget window;
  window.resize(200, 100);
  PushButton button(&window);
  button.SetCaption(QStringLiteral("Berechnen"));
  button.Widget()->setGeometry(20, 20, 100, 40);
  int clicks = 0;
  button.SetOnClick([&] { ++clicks; });
  Frame frame(&window);
  frame.Widget()->setGeometry(10, 10, 180, 80);
  frame.Widget()->raise();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // Sent to the window so that Qt itself picks the widget under the mouse.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(70, 40));

  EXPECT_EQ(clicks, 1);
}

TEST(Frame, DrawsALoweredOutlineAndLeavesItsInsideSeeThrough) {
  RedPatchOnGreenWindow backdrop;
  Frame frame(backdrop.Window());
  frame.Widget()->setGeometry(10, 10, 80, 80);

  const QColor top_left = backdrop.RenderedAt(QPoint(10, 10));
  const QColor bottom_right = backdrop.RenderedAt(QPoint(89, 89));
  EXPECT_EQ(backdrop.RenderedAt(QPoint(50, 50)), QColor(Qt::red));
  EXPECT_NE(top_left, QColor(Qt::red));
  // Lowered: shadow above and to the left, light below and to the right.
  EXPECT_LT(top_left.lightness(), bottom_right.lightness());
}

}  // namespace
}  // namespace nivalor::window::controls
