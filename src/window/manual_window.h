// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace nivalor::window {

// The man page's source built into the program, in German for "de", else in English.
QString ManualSource(const QString& language);

// "Handbuch" (F1): the program's man page, rendered, to read and search in.
class ManualWindow final : public QWidget {
 public:
  ManualWindow(const QString& title, const QString& language, QWidget* parent = nullptr);
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

}  // namespace nivalor::window
