// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/calc_run.h"
#include "locale/number_style.h"
#include "texts/catalogue.h"

namespace {

// A report that never reached its reader is no success: a full disk or a closed
// stdout fails the run, with one line on stderr (where that is still open).
int AfterFlushingStdout(int status) {
  errno = 0;
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good();
  if (flushed) return status;
  const int error = errno;
  std::cerr << "nivalor-calc: "
            << nivalor::texts::German().WriteFailed(error != 0 ? std::strerror(error) : "") << "\n";
  return nivalor::cli::kExitBadInput;
}

// Charts and cards are drawn without a display, on Qt's offscreen platform.
bool DrawsPictures(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(), [](const std::string& arg) {
    return arg.starts_with("--chart") || arg.starts_with("--card");
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<QGuiApplication> pictures;
  if (DrawsPictures(args)) {
    // Qt's notes on its environment (no runtime folder, ...) are not the calculator's
    // output: stderr keeps its one line for the user. Qt's errors still go there.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
      if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "nivalor-calc: " << message.toStdString() << "\n";
      }
    });
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qt_argc = 1;
    pictures.emplace(qt_argc, argv);
  }
  const nivalor::settings::SetupStore setups(nivalor::settings::SetupStore::DefaultPath());
  return AfterFlushingStdout(nivalor::cli::RunCalc(args, nivalor::locale::SystemNumberStyle(),
                                                   setups, std::cout, std::cerr));
}
