// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <utility>

namespace nivalor::window::controls {

// The owner's reaction to one kind of control event; does nothing until the owner sets one.
class EventHandler {
 public:
  void Set(std::function<void()> handler) { handler_ = std::move(handler); }

  void Fire() const {
    if (!handler_) return;
    // Runs a copy, so a handler that replaces itself does not destroy the code it is running.
    const auto running = handler_;
    running();
  }

 private:
  std::function<void()> handler_;
};

}  // namespace nivalor::window::controls
