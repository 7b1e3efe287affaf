// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cerrno>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/calc_run.h"
#include "files/file_fault.h"
#include "files/signal_cleanup.h"
#include "files/standard_streams.h"
#include "locale/number_style.h"
#include "texts/catalogue.h"

namespace {

int WriteFailed(const nivalor::files::FileError& error) {
  std::cerr << "nivalor-calc: " << nivalor::texts::Texts().OutputLost(error) << "\n";
  return nivalor::cli::kExitBadInput;
}

// A report that never reached its reader is no success: a full disk or a closed
// stdout fails the run, with one line on stderr (where that is still open).
int AfterFlushingStdout(int status) {
  // A run that failed has said why in its one line already.
  if (status == nivalor::cli::kExitBadInput) return status;
  if (const auto error = nivalor::files::FlushStdout()) return WriteFailed(*error);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const bool stdout_open = nivalor::files::KeepStandardStreams();
  nivalor::files::RemoveTemporariesOnSignals();
  // A file beyond the size limit (ulimit -f) is a failed write with its reason,
  // not the end of the program.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto application = nivalor::cli::CalcApplication(args);
  // Every run answers on stdout: without it, nothing is computed or written.
  if (!stdout_open) return WriteFailed({nivalor::files::FileFault::kClosed, "", EBADF});
  const nivalor::settings::SetupStore setups(nivalor::settings::SetupStore::DefaultPath());
  return AfterFlushingStdout(nivalor::cli::RunCalc(args, nivalor::locale::SystemNumberStyle(),
                                                   setups, std::cout, std::cerr));
}
