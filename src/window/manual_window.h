// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTextDocument>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QTextBrowser;

namespace nivalor::window {

// The man page's source built into the program, in German for "de", else in English.
QString ManualSource(const QString& language);

// "Handbuch" (F1): the program's man page, rendered, to read and search in.
// Ctrl+F opens a find bar under the page: Enter and F3 find the next place of
// its term, Shift+F3 the one before, either going round the page's end; case
// does not count. Esc closes the bar, and where it is closed the window.
class ManualWindow final : public QWidget {
 public:
  ManualWindow(const QString& title, const QString& language, QWidget* parent = nullptr);
  QTextBrowser* Browser() const { return browser_; }
  QWidget* FindBar() const { return find_bar_; }
  QLineEdit* FindField() const { return find_field_; }
  // What the last search found: where it went round the page's end, or that the
  // page does not hold the term; empty where it found the term straight on.
  QLabel* FindMessage() const { return find_message_; }

 private:
  void OpenFind();
  void CloseFind();
  // Selects the field's term after the selection (before it, backward), from
  // the page's other end where none follows; keeps the selection where the page
  // does not hold it.
  void Find(QTextDocument::FindFlags direction);

  QTextBrowser* browser_;
  QWidget* find_bar_;
  QLineEdit* find_field_;
  QLabel* find_message_;
  QAction* close_find_;
};

}  // namespace nivalor::window
