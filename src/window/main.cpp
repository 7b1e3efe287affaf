// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "files/signal_cleanup.h"
#include "files/standard_streams.h"
#include "nivalor_version.h"
#include "texts/catalogue.h"
#include "texts/language.h"
#include "window/graphical_session.h"
#include "window/program.h"

namespace {

// What Qt says while its application object starts, kept until it is clear
// whether Qt found its platform.
struct StartMessages {
  static inline QtMessageHandler previous = nullptr;
  static inline std::vector<std::tuple<QtMsgType, QString>> held;

  static void Hold(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
      // Qt found no platform it could start and is about to abort: the same one
      // line and status as when none was reachable before. The application
      // object Qt was making holds the translation for it.
      if (QCoreApplication* application = QCoreApplication::instance()) {
        nivalor::texts::UseUserLanguage(*application);
      }
      std::fprintf(stderr, "nivalor: %s\n", nivalor::texts::Texts().NoGraphicalSession().c_str());
      _exit(1);
    }
    held.emplace_back(type, message);
  }
  static void Release() {
    qInstallMessageHandler(previous);
    if (previous != nullptr) {
      for (const auto& [type, message] : held) previous(type, QMessageLogContext(), message);
    }
    held.clear();
  }
};

// --help and --version answer on stdout; an answer that did not arrive (a
// closed or full output) fails with its reason.
int Answered(const nivalor::texts::Catalogue& texts, bool stdout_open) {
  std::optional<nivalor::files::FileError> error = nivalor::files::FlushStdout();
  if (!stdout_open)
    error = nivalor::files::FileError{nivalor::files::FileFault::kClosed, "", EBADF};
  if (!error) return 0;
  std::fprintf(stderr, "nivalor: %s\n", texts.OutputLost(*error).c_str());
  return 1;
}

// What nivalor says where it opens no window: that an option is unknown, its
// help, its version, or that no graphical session can be reached. In the user's
// language: a core application of its own (which needs no display) holds the
// translation before the first word is composed, and goes with the answer.
int AnswerWithoutWindow(const nivalor::window::StartArguments& start, bool stdout_open) {
  int argc = 1;
  char name[] = "nivalor";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  nivalor::texts::UseUserLanguage(application);
  const nivalor::texts::Catalogue& texts = nivalor::texts::Texts();
  if (start.unknown) {
    std::fprintf(stderr, "nivalor: %s\n", texts.UnknownOption(*start.unknown).c_str());
    return 2;
  }
  if (start.help) {
    std::fputs(texts.WindowUsage().c_str(), stdout);
    return Answered(texts, stdout_open);
  }
  if (start.version) {
    std::puts("nivalor " NIVALOR_VERSION);
    return Answered(texts, stdout_open);
  }
  std::fprintf(stderr, "nivalor: %s\n", texts.NoGraphicalSession().c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using nivalor::window::SessionEnvironment;
  const bool stdout_open = nivalor::files::KeepStandardStreams();
  nivalor::files::RemoveTemporariesOnSignals();
  // A file beyond the size limit (ulimit -f) is a failed save with its reason,
  // not the end of the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // The arguments first, so that a mistyped option is named as such anywhere;
  // then, unless they ask for an answer only, whether Qt will find a platform:
  // where it finds none it aborts, so say so in words before it gets the chance.
  const nivalor::window::StartArguments start =
      nivalor::window::ReadStartArguments(std::vector<std::string>(argv + 1, argv + argc));
  SessionEnvironment environment = SessionEnvironment::OfThisProcess();
  if (start.platform_given) environment.qpa_platform = "-platform";
  if (start.unknown || start.help || start.version ||
      !nivalor::window::CanReachGraphicalSession(environment)) {
    return AnswerWithoutWindow(start, stdout_open);
  }
  // Where Qt still fails to start its platform, it says so in the same words.
  StartMessages::previous = qInstallMessageHandler(StartMessages::Hold);
  QApplication application(argc, argv);
  StartMessages::Release();
  return nivalor::window::RunPlanner(application, start.options);
}
