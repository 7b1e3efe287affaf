// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/line_editor.h"

#include <QSignalBlocker>
#include <utility>

#include "window/controls/error_report.h"

namespace nivalor::window::controls {

LineEditor::LineEditor(QWidget* parent) : OwnedWidget(new QLineEdit(parent)) {
  // textEdited comes from the user only: typing, deleting, pasting, cutting, undo.
  QObject::connect(Widget(), &QLineEdit::textEdited, Widget(),
                   [this] { GuardUserEvent([this] { on_change_.Fire(); }); });
}

QString LineEditor::Text() const { return Widget()->text(); }

void LineEditor::SetText(const QString& text) {
  if (text == Text()) return;
  {
    const QSignalBlocker quiet(Widget());
    Widget()->setText(text);
  }
  on_change_.Fire();
}

void LineEditor::SetOnChange(std::function<void()> handler) { on_change_.Set(std::move(handler)); }

}  // namespace nivalor::window::controls
