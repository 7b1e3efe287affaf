// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/problems_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "window/window_keys.h"

namespace nivalor::window {

ProblemsWindow::ProblemsWindow(const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window), text_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("Problems"));
  setWindowTitle(title);
  text_->setReadOnly(true);
  // Read-only, yet the caret walks the text, so that it can be read line by line.
  text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  text_->setAccessibleName(title);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  CloseByKeys(*this);
  resize(560, 360);
}

void ProblemsWindow::Show(const QString& field_reason, const QStringList& problems) {
  QStringList paragraphs;
  if (!field_reason.isEmpty()) paragraphs << field_reason;
  paragraphs << problems;
  text_->setPlainText(paragraphs.join(QStringLiteral("\n\n")));
}

}  // namespace nivalor::window
