#include "window/controls/error_report.h"

#include <QApplication>
#include <QMessageBox>

namespace nivalor::window {
namespace {

void ShowErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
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

void ReportError(const QString& message) { CurrentSink()(EndedWithPeriod(message)); }

QString UnknownErrorMessage() { return QStringLiteral("Ein unbekannter Fehler ist aufgetreten"); }

ScopedErrorSink::ScopedErrorSink(ErrorSink sink)
    : previous_(std::exchange(CurrentSink(), std::move(sink))) {}

ScopedErrorSink::~ScopedErrorSink() { CurrentSink() = std::move(previous_); }

}  // namespace nivalor::window
