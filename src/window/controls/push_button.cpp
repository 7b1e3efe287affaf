// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/push_button.h"

#include <utility>

#include "window/controls/error_report.h"

namespace nivalor::window::controls {

PushButton::PushButton(QWidget* parent) : OwnedWidget(new QPushButton(parent)) {
  QObject::connect(Widget(), &QPushButton::clicked, Widget(),
                   [this] { GuardUserEvent([this] { on_click_.Fire(); }); });
}

void PushButton::SetCaption(const QString& caption) { Widget()->setText(caption); }

void PushButton::SetOnClick(std::function<void()> handler) { on_click_.Set(std::move(handler)); }

}  // namespace nivalor::window::controls
