// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/push_button.h"

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>
#include <vector>

#include "test_support.h"

namespace nivalor::window::controls {
namespace {

// Clicks a PushButton through its Qt widget and checks that one click runs the handler once, and
// that an exception thrown by the handler ends up as an error report.
TEST(PushButton, ClickRunsTheHandlerOnce) {
  PushButton button;
  button.SetCaption(QStringLiteral("Berechnen"));
  int clicks = 0;
  button.SetOnClick([&] { ++clicks; });

  QTest::mouseClick(button.Widget(), Qt::LeftButton);

  EXPECT_EQ(clicks, 1);
}

TEST(PushButton, HandlerErrorIsReported) {
  const CapturedReports reports;
  PushButton button;
  button.SetCaption(QStringLiteral("Berechnen"));
  button.SetOnClick([] { throw std::runtime_error("Gemisch nicht atembar"); });

  QTest::mouseClick(button.Widget(), Qt::LeftButton);

  // The thrown text has no full stop; the report is expected to add one.
  EXPECT_EQ(reports.Texts(), std::vector{QStringLiteral("Gemisch nicht atembar.")});
}

}  // namespace
}  // namespace nivalor::window::controls
