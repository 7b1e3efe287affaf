// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window_keys.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace nivalor::window {

namespace {

// Closes its window on an Esc that no control of it took.
class EscapeCloses final : public QObject {
 public:
  explicit EscapeCloses(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        window_.close();
        return true;
      }
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

QList<QKeySequence> KeysAnd(const QKeySequence& key, QKeySequence::StandardKey standard) {
  QList<QKeySequence> keys = {key};
  for (const QKeySequence& more : QKeySequence::keyBindings(standard)) {
    if (!keys.contains(more)) keys << more;
  }
  return keys;
}

void CloseByKeys(QWidget& window) {
  new EscapeCloses(window);
  auto* close = new QAction(&window);
  // Ctrl+W, and what else the platform's Close keys are.
  close->setShortcuts(KeysAnd(QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence::Close));
  QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
  window.addAction(close);
}

void ContextMenuByKeys(QWidget& window) {
  auto* menu = new QAction(&window);
  menu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
  QObject::connect(menu, &QAction::triggered, &window, [&window] {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != &window) target = &window;
    const QPoint centre = target->rect().center();
    // Sent as the Menu key sends it: Qt passes it up until a control takes it.
    QContextMenuEvent asked(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
    QApplication::sendEvent(target, &asked);
  });
  window.addAction(menu);
}

}  // namespace nivalor::window
