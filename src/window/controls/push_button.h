#pragma once

#include <QPushButton>
#include <QString>
#include <functional>

#include "window/controls/event_handler.h"
#include "window/controls/owned_widget.h"

namespace nivalor::window {

// A button whose click handler runs with its errors reported to the user.
class PushButton final : public OwnedWidget<QPushButton> {
 public:
  explicit PushButton(const QString& caption, QWidget* parent = nullptr);

  void SetOnClick(std::function<void()> handler);

 private:
  EventHandler on_click_;
};

}  // namespace nivalor::window
