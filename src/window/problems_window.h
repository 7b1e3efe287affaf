// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace nivalor::window {

// "Warnungen und Hinweise": the plan's warnings and notices as text that a
// screen reader reads and a keyboard user scrolls through, first the reason of
// the field that had the focus where it has one. Esc and Ctrl+W close it.
class ProblemsWindow final : public QWidget {
 public:
  explicit ProblemsWindow(const QString& title, QWidget* parent);

  // Writes the lines, each a paragraph; a field's reason first, where given.
  void Show(const QString& field_reason, const QStringList& problems);
  QPlainTextEdit* Text() const { return text_; }

 private:
  QPlainTextEdit* text_;
};

}  // namespace nivalor::window
