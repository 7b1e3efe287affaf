// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window_memory.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <string>
#include <utility>

#include "settings/desktop_memory.h"
#include "window/placement.h"

namespace nivalor::window {

namespace {

const QString kName = QStringLiteral("WindowMemory");

// What the window manager's frame adds to a window: as it framed the window, or
// before it has, as it framed the window it was made from.
QSize FrameAround(const QWidget& window) {
  for (const QWidget* framed = &window; framed != nullptr;
       framed = framed->parentWidget() ? framed->parentWidget()->window() : nullptr) {
    const QSize frame = framed->frameGeometry().size() - framed->size();
    if (!frame.isNull()) return frame;
  }
  return {};
}

// Where a window is, as its frame's top left and its own size; a window
// maximized or on the full screen as it was before.
QRect PlaceOf(const QWidget& window) {
  if (!window.isMaximized() && !window.isFullScreen()) return QRect(window.pos(), window.size());
  const QRect normal = window.normalGeometry();
  const QPoint frame_offset = window.geometry().topLeft() - window.frameGeometry().topLeft();
  return QRect(normal.topLeft() - frame_offset, normal.size());
}

}  // namespace

WindowMemory::WindowMemory(QWidget& main, settings::SetupStore store)
    : QObject(&main), store_(std::move(store)) {
  setObjectName(kName);
}

WindowMemory* WindowMemory::Of(const QWidget& window) {
  for (const QWidget* made_from = &window; made_from != nullptr;
       made_from = made_from->parentWidget()) {
    // Found by its name: without Qt's meta-object compiler, findChild tells no
    // kind of QObject from another.
    auto* memory = dynamic_cast<WindowMemory*>(
        made_from->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    if (memory != nullptr) return memory;
  }
  return nullptr;
}

bool WindowMemory::Keep(QWidget& window, Keeps keeps) {
  std::erase_if(kept_, [](const QPointer<QWidget>& closed) { return closed.isNull(); });
  kept_.emplace_back(&window);
  window.installEventFilter(this);
  const std::optional<QRect> saved =
      settings::RecallWindow(store_, window.objectName().toStdString());
  if (!saved) return false;
  const QSize frame = FrameAround(window);
  const QSize size = keeps == Keeps::kPlaceAndSize ? saved->size() : window.size();
  const QSize minimum = keeps == Keeps::kPlaceAndSize
                            ? window.minimumSizeHint().expandedTo(window.minimumSize())
                            : window.size();
  std::vector<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    screens.push_back(screen->availableGeometry());
  }
  const std::optional<QRect> place =
      RestorableFrame(QRect(saved->topLeft(), size + frame), screens, minimum + frame);
  if (!place) return false;
  if (keeps == Keeps::kPlaceAndSize) window.resize(place->size() - frame);
  window.move(place->topLeft());
  return true;
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) {
    if (watched == parent()) {
      std::vector<QWidget*> open;
      for (const QPointer<QWidget>& window : kept_) {
        if (window && (window == watched || window->isVisible())) open.push_back(window);
      }
      Remember(open);
    } else if (auto* window = qobject_cast<QWidget*>(watched)) {
      Remember({window});
    }
  }
  return QObject::eventFilter(watched, event);
}

void WindowMemory::Remember(const std::vector<QWidget*>& windows) const {
  std::vector<std::pair<std::string, QRect>> places;
  for (const QWidget* window : windows) {
    places.emplace_back(window->objectName().toStdString(), PlaceOf(*window));
  }
  // Where it cannot be written, the windows open where the placement puts them next time.
  settings::RememberWindows(store_, places);
}

QString WindowMemory::CardFolder() const {
  const std::optional<std::string> folder = settings::RecallCardFolder(store_);
  return CardStartFolder(
      folder ? std::optional(QFile::decodeName(QByteArray::fromStdString(*folder))) : std::nullopt);
}

void WindowMemory::CardSaved(const QString& file) {
  // Where it cannot be written, the dialog starts where it did before.
  settings::RememberCardFolder(store_,
                               QFile::encodeName(QFileInfo(file).absolutePath()).toStdString());
}

QString CardStartFolder(const std::optional<QString>& remembered) {
  if (remembered && QFileInfo(*remembered).isDir()) return *remembered;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

}  // namespace nivalor::window
