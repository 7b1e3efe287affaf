// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/error_report.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <algorithm>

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

// Where the start ends: the boundary of a character as the user sees it (an
// emoji of two code units, a letter with its accents) at or before `at`, so
// that the start never grows, not even by a letter with thousands of accents.
qsizetype HeadEnd(const QString& text, qsizetype at) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.setPosition(at);
  if (finder.isAtBoundary()) return at;
  return std::max<qsizetype>(finder.toPreviousBoundary(), 0);
}

// Marks, joiners and the second half of a surrogate pair belong to the code
// point before them: a part must not begin with one.
bool AttachesBackward(QChar c) {
  switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
      return true;
    default:
      return c.isLowSurrogate() || c == QChar(0x200D);
  }
}

// Where the end begins: the next character boundary after `at`. A character
// longer than the end may be (thousands of marks pasted) is cut between code
// points instead, at the first that does not attach backward: marks that
// attach forward (Arabic number signs) then stay with the quote they precede.
qsizetype TailStart(const QString& text, qsizetype at) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.setPosition(at);
  if (finder.isAtBoundary()) return at;
  const qsizetype next = finder.toNextBoundary();
  const qsizetype end = next >= 0 ? next : text.size();
  finder.setPosition(at);
  const qsizetype start = std::max<qsizetype>(finder.toPreviousBoundary(), 0);
  if (end - start <= kTailShown) return end;
  for (qsizetype p = at; p < end; ++p) {
    if (!AttachesBackward(text[p])) return p;
  }
  return end;
}

QString Elided(const QString& message) {
  if (message.size() <= kLongestShown) return message;
  const qsizetype head_end = HeadEnd(message, kHeadShown);
  const qsizetype tail_start = TailStart(message, message.size() - kTailShown);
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
