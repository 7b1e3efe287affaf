// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>

#include "window/controls/owned_widget.h"

namespace nivalor::window::controls {

// Plain text that keeps its top-left corner and sizes itself to the text, painted on the
// window colour so that it covers whatever lies beneath.
class Label final : public OwnedWidget<QLabel> {
 public:
  explicit Label(QWidget* parent = nullptr);

  QString Text() const;
  // Neither repaints nor resizes when `text` is already shown.
  void SetText(const QString& text);
};

}  // namespace nivalor::window::controls
