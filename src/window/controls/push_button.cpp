#include "window/controls/push_button.h"

#include <utility>

#include "window/controls/error_report.h"

namespace nivalor::window {

PushButton::PushButton(const QString& caption, QWidget* parent)
    : OwnedWidget(new QPushButton(caption, parent)) {
  QObject::connect(Widget(), &QPushButton::clicked, Widget(),
                   [this] { GuardUserEvent([this] { on_click_.Fire(); }); });
}

void PushButton::SetOnClick(std::function<void()> handler) { on_click_.Set(std::move(handler)); }

}  // namespace nivalor::window
