// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <utility>

namespace nivalor::tools {

// A desktop's dark palette, as dark themes set it: for the tests and the pictures
// that show the windows under one.
inline QPalette DarkPalette() {
  QPalette dark;
  for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                     {QPalette::WindowText, QColor(Qt::white)},
                                     {QPalette::Base, QColor(35, 35, 35)},
                                     {QPalette::AlternateBase, QColor(66, 66, 66)},
                                     {QPalette::Text, QColor(Qt::white)},
                                     {QPalette::Button, QColor(53, 53, 53)},
                                     {QPalette::ButtonText, QColor(Qt::white)},
                                     {QPalette::ToolTipBase, QColor(35, 35, 35)},
                                     {QPalette::ToolTipText, QColor(Qt::white)}}) {
    dark.setColor(role, colour);
  }
  return dark;
}

}  // namespace nivalor::tools
