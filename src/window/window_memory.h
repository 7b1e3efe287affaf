// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "settings/setup_store.h"

class QEvent;

namespace nivalor::window {

// What the program's windows remember between starts, in the user's settings
// file (settings/desktop_memory.h): where each window was, and the folder the
// card was last saved in. The program gives one to its main window; the
// windows made from it find it there (Of). A window without one, as in most
// tests, remembers nothing and opens where the placement puts it. Nothing the
// user asked for hangs on it: where the file cannot be read or written, the
// windows open and close as they would without it, silently.
class WindowMemory final : public QObject {
 public:
  enum class Keeps {
    kPlace,         // a window of one size by design: where it was only
    kPlaceAndSize,  // where it was, at the size the user left it
  };

  // For `main` and the windows made from it, as its child.
  WindowMemory(QWidget& main, settings::SetupStore store);

  // The memory of `window`, or of a window it was made from; none where none has one.
  static WindowMemory* Of(const QWidget& window);

  // Puts `window` where it was when it last closed, where that is on a screen
  // now (RestorableFrame), and returns whether it did. From then on its place
  // is remembered, by its object name, when it closes; when the main window
  // closes, that of every window kept that is still open with it.
  bool Keep(QWidget& window, Keeps keeps = Keeps::kPlaceAndSize);

  // The folder the card's save dialog starts in (CardStartFolder), and the
  // folder of a card saved.
  QString CardFolder() const;
  void CardSaved(const QString& file);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Remember(const std::vector<QWidget*>& windows) const;

  settings::SetupStore store_;
  std::vector<QPointer<QWidget>> kept_;
};

// The folder a card's save dialog starts in: `remembered` while it is a folder;
// else the user's documents folder where there is one, else the home folder.
QString CardStartFolder(const std::optional<QString>& remembered);

}  // namespace nivalor::window
