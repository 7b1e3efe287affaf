// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/manual_window.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include "texts/catalogue.h"
#include "window/manual_page.h"
#include "window/window_keys.h"

namespace nivalor::window {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// An action of `window` on `keys`, while the window is active.
QAction* KeyAction(QWidget& window, const QList<QKeySequence>& keys) {
  auto* action = new QAction(&window);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  window.addAction(action);
  return action;
}

}  // namespace

QString ManualSource(const QString& language) {
  QFile page(language == u"de" ? QStringLiteral(":/manual/de/nivalor.1")
                               : QStringLiteral(":/manual/nivalor.1"));
  // Built in: it opens.
  page.open(QIODevice::ReadOnly);
  return QString::fromUtf8(page.readAll());
}

ManualWindow::ManualWindow(const QString& title, const QString& language, QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser(this)),
      find_bar_(new QWidget(this)),
      find_field_(new QLineEdit(find_bar_)),
      find_message_(new QLabel(find_bar_)) {
  setObjectName(QStringLiteral("Manual"));
  setWindowTitle(title);
  browser_->setAccessibleName(title);
  browser_->setOpenExternalLinks(false);
  browser_->document()->setDocumentMargin(12);
  browser_->setHtml(ManualHtml(ManualSource(language)));

  const texts::Catalogue& texts = texts::Texts();
  auto* caption = new QLabel(Q(texts.ManualWindowText(texts::ManualText::kFind)), find_bar_);
  caption->setBuddy(find_field_);
  find_message_->setTextFormat(Qt::PlainText);
  auto* bar = new QHBoxLayout(find_bar_);
  bar->addWidget(caption);
  bar->addWidget(find_field_);
  bar->addWidget(find_message_, 1);
  find_bar_->hide();
  connect(find_field_, &QLineEdit::returnPressed, this, [this] { Find({}); });
  connect(find_field_, &QLineEdit::textEdited, find_message_, &QLabel::clear);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(browser_);
  layout->addWidget(find_bar_);

  connect(KeyAction(*this, KeysAnd(QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence::Find)),
          &QAction::triggered, this, [this] { OpenFind(); });
  connect(KeyAction(*this, KeysAnd(QKeySequence(Qt::Key_F3), QKeySequence::FindNext)),
          &QAction::triggered, this, [this] { Find({}); });
  connect(
      KeyAction(*this, KeysAnd(QKeySequence(Qt::SHIFT | Qt::Key_F3), QKeySequence::FindPrevious)),
      &QAction::triggered, this, [this] { Find(QTextDocument::FindBackward); });
  // Only while the bar is open: else Esc closes the window.
  close_find_ = KeyAction(*this, {QKeySequence(Qt::Key_Escape)});
  close_find_->setEnabled(false);
  connect(close_find_, &QAction::triggered, this, [this] { CloseFind(); });
  CloseByKeys(*this);
  resize(640, 560);
}

void ManualWindow::OpenFind() {
  find_bar_->show();
  close_find_->setEnabled(true);
  find_field_->setFocus(Qt::ShortcutFocusReason);
  find_field_->selectAll();
}

void ManualWindow::CloseFind() {
  find_bar_->hide();
  close_find_->setEnabled(false);
  browser_->setFocus(Qt::OtherFocusReason);
}

void ManualWindow::Find(QTextDocument::FindFlags direction) {
  const QString term = find_field_->text();
  if (term.isEmpty() || find_bar_->isHidden()) OpenFind();
  if (term.isEmpty()) return;
  find_message_->clear();
  if (browser_->find(term, direction)) return;
  const bool backward = direction.testFlag(QTextDocument::FindBackward);
  const QTextCursor before = browser_->textCursor();
  QTextCursor other_end = before;
  other_end.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
  browser_->setTextCursor(other_end);
  const texts::Catalogue& texts = texts::Texts();
  if (browser_->find(term, direction)) {
    find_message_->setText(Q(texts.ManualWindowText(
        backward ? texts::ManualText::kWrappedToEnd : texts::ManualText::kWrappedToStart)));
    return;
  }
  browser_->setTextCursor(before);
  find_message_->setText(Q(texts.NotInManual(term.toStdString())));
}

}  // namespace nivalor::window
