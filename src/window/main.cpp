// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <QApplication>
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
      // line and status as when none was reachable before.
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

}  // namespace

int main(int argc, char** argv) {
  using nivalor::window::SessionEnvironment;
  const bool stdout_open = nivalor::files::KeepStandardStreams();
  nivalor::files::RemoveTemporariesOnSignals();
  // A file beyond the size limit (ulimit -f) is a failed save with its reason,
  // not the end of the program.
  std::signal(SIGXFSZ, SIG_IGN);
  const nivalor::texts::Catalogue& texts = nivalor::texts::Texts();
  // The arguments first, so that a mistyped option is named as such anywhere.
  const nivalor::window::StartArguments start =
      nivalor::window::ReadStartArguments(std::vector<std::string>(argv + 1, argv + argc));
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
  // Qt aborts where it finds no platform: say so in words before it gets the chance.
  SessionEnvironment environment = SessionEnvironment::OfThisProcess();
  if (start.platform_given) environment.qpa_platform = "-platform";
  if (!nivalor::window::CanReachGraphicalSession(environment)) {
    std::fprintf(stderr, "nivalor: %s\n", texts.NoGraphicalSession().c_str());
    return 1;
  }
  // Where Qt still fails to start its platform, it says so in the same words.
  StartMessages::previous = qInstallMessageHandler(StartMessages::Hold);
  QApplication application(argc, argv);
  StartMessages::Release();
  return nivalor::window::RunPlanner(application, start.options);
}
