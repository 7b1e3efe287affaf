// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace nivalor::window::controls {

using ErrorSink = std::function<void(const QString& text)>;

// Tells the user about an error in a modal box. A period is appended unless the message is empty
// or already ends in "." or a character sorting before it. A message longer than 200 code units
// is shown as its first 120 and last 60 or so with "…" between, cut where no character as the
// user sees it is split. Shown as plain text, with the application's name as the caption.
void ReportError(const QString& message);

// What the user is told about a failure that carries no message of its own.
QString UnknownErrorMessage();

// While alive, reports go to `sink` (with the period already applied) instead of a box.
class ScopedErrorSink {
 public:
  explicit ScopedErrorSink(ErrorSink sink);
  ~ScopedErrorSink();
  ScopedErrorSink(const ScopedErrorSink&) = delete;
  ScopedErrorSink& operator=(const ScopedErrorSink&) = delete;

 private:
  ErrorSink previous_;
};

// Wraps every entry point reached from a user's action: a failure is reported and the program
// carries on with whatever had changed before it, instead of the exception reaching Qt's loop.
template <class Code>
void GuardUserEvent(Code&& code) {
  try {
    std::forward<Code>(code)();
  } catch (const std::exception& error) {
    ReportError(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportError(UnknownErrorMessage());
  }
}

}  // namespace nivalor::window::controls
