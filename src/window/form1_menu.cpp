// What the main window offers beside its controls: a context menu on its
// background and keyboard shortcuts that open the further windows.
#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QRect>
#include <QScreen>
#include <algorithm>

#include "settings/setup_store.h"
#include "window/controls/error_report.h"
#include "window/form1.h"
#include "window/setup_window.h"

namespace nivalor::window {

void TForm1::AddMenuActions() {
  setup_check_action_ =
      new QAction(QString::fromStdString(texts_.MenuItem(texts::MenuText::kSetupCheck)), this);
  setup_check_action_->setObjectName(QStringLiteral("SetupCheckAction"));
  setup_check_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  setup_check_action_->setShortcutContext(Qt::WindowShortcut);
  connect(setup_check_action_, &QAction::triggered, this,
          [this] { controls::GuardUserEvent([this] { OpenSetupCheck(); }); });
  addAction(setup_check_action_);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("FormMenu"));
  menu.addAction(setup_check_action_);
  menu.exec(event->globalPos());
}

void TForm1::PlaceBeside(QWidget& window) const {
  // To the right of this window, as far as the screen allows.
  const QRect screen = this->screen()->availableGeometry();
  QPoint place = frameGeometry().topRight() + QPoint(8, 0);
  const QSize size = window.frameGeometry().size();
  place.setX(std::max(screen.left(), std::min(place.x(), screen.right() - size.width())));
  place.setY(std::max(screen.top(), std::min(place.y(), screen.bottom() - size.height())));
  window.move(place);
}

void TForm1::AfterFirstActivation(std::function<void()> then) {
  after_first_activation_ = std::move(then);
}

SetupCheckWindow* TForm1::SetupCheck() const { return setup_check_; }

void TForm1::OpenSetupCheck() {
  if (setup_check_.isNull()) {
    setup_check_ =
        new SetupCheckWindow(model_, settings::SetupStore(settings::SetupStore::DefaultPath()),
                             std::make_unique<StandardSetupDialogs>(), this);
    setup_check_->setAttribute(Qt::WA_DeleteOnClose);
    setup_check_->show();
    PlaceBeside(*setup_check_);
  }
  setup_check_->show();
  setup_check_->raise();
  setup_check_->activateWindow();
}

}  // namespace nivalor::window
