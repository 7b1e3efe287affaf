#include "window/controls/error_report.h"

#include <QApplication>
#include <QMessageBox>

namespace nivalor::window {
namespace {

void ShowErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                  QMessageBox::Ok, QApplication::activeWindow());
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

QString Elided(const QString& message) {
  if (message.size() <= kLongestShown) return message;
  return message.left(kHeadShown) + QChar(u'…') + message.right(kTailShown);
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

QString UnknownErrorMessage() { return QStringLiteral("Ein unbekannter Fehler ist aufgetreten"); }

ScopedErrorSink::ScopedErrorSink(ErrorSink sink)
    : previous_(std::exchange(CurrentSink(), std::move(sink))) {}

ScopedErrorSink::~ScopedErrorSink() { CurrentSink() = std::move(previous_); }

}  // namespace nivalor::window
