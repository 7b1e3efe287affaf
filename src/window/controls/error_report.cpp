// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/error_report.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextBoundaryFinder>

namespace nivalor::window::controls {
namespace {

void ShowErrorBox(const QString& text) {
  // The application's name as its caption: the display name would also be
  // appended to every window title.
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  // Messages quote what the user typed; "<b>" in it is text, not markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// A pasted text can be tens of thousands of characters long. The box shows the
// start of the message and its end (the closing quote and what is wrong) with
// "…" between, so that it stays a normal size and its OK button stays in reach.
constexpr qsizetype kLongestShown = 200;
constexpr qsizetype kHeadShown = 120;
constexpr qsizetype kTailShown = 60;

// Where a cut near `at` keeps whole characters as the user sees them (an emoji
// of two code units, a letter with its accents): the nearest boundary before it
// for the end of the start, after it for the start of the end, so that neither
// part grows, not even by a letter with thousands of accents.
qsizetype CharacterBoundary(const QString& text, qsizetype at, bool after) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.setPosition(at);
  if (finder.isAtBoundary()) return at;
  const qsizetype boundary = after ? finder.toNextBoundary() : finder.toPreviousBoundary();
  return boundary >= 0 ? boundary : (after ? text.size() : 0);
}

QString Elided(const QString& message) {
  if (message.size() <= kLongestShown) return message;
  const qsizetype head_end = CharacterBoundary(message, kHeadShown, false);
  const qsizetype tail_start = CharacterBoundary(message, message.size() - kTailShown, true);
  return message.left(head_end) + QChar(u'…') + message.mid(tail_start);
}

ErrorSink& CurrentSink() {
  static ErrorSink sink = ShowErrorBox;
  return sink;
}

QString EndedWithPeriod(const QString& message) {
  if (message.isEmpty() || message.back() <= QChar(u'.')) return message;
  return message + u'.';
}

}  // namespace

void ReportError(const QString& message) { CurrentSink()(Elided(EndedWithPeriod(message))); }

QString UnknownErrorMessage() {
  return QCoreApplication::translate("ErrorReport", "Ein unbekannter Fehler ist aufgetreten");
}

ScopedErrorSink::ScopedErrorSink(ErrorSink sink)
    : previous_(std::exchange(CurrentSink(), std::move(sink))) {}

ScopedErrorSink::~ScopedErrorSink() { CurrentSink() = std::move(previous_); }

}  // namespace nivalor::window::controls
