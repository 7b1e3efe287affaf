// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/label.h"

namespace nivalor::window::controls {

Label::Label(QWidget* parent) : OwnedWidget(new QLabel(parent)) {
  // Texts come from the program and are shown as they are, never read as markup.
  Widget()->setTextFormat(Qt::PlainText);
  Widget()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Widget()->setBackgroundRole(QPalette::Window);
  Widget()->setAutoFillBackground(true);
  Widget()->adjustSize();
}

QString Label::Text() const { return Widget()->text(); }

void Label::SetText(const QString& text) {
  if (text == Text()) return;
  Widget()->setText(text);
  Widget()->adjustSize();
}

}  // namespace nivalor::window::controls
