// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QWidget>

// Both start-up programs wait for their window the same way: events are
// processed until the window is active.
inline bool ProcessUntilActive(const QWidget& window) {
  for (int round = 0; round < 100000 && !window.isActiveWindow(); ++round) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  return window.isActiveWindow();
}
