// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/calc_run.h"
#include "files/file_fault.h"
#include "locale/number_style.h"
#include "texts/catalogue.h"

namespace {

// A report that never reached its reader is no success: a full disk or a closed
// stdout fails the run, with one line on stderr (where that is still open).
int AfterFlushingStdout(int status) {
  // A run that failed has said why in its one line already.
  if (status == nivalor::cli::kExitBadInput) return status;
  errno = 0;
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good();
  if (flushed) return status;
  const int error = errno;
  const nivalor::texts::Catalogue& texts = nivalor::texts::Texts();
  std::cerr << "nivalor-calc: "
            << texts.WriteFailed(
                   error == 0 ? std::string()
                              : texts.FileFaultText({nivalor::files::FaultOf(error), "", error}))
            << "\n";
  return nivalor::cli::kExitBadInput;
}

}  // namespace

int main(int argc, char** argv) {
  // A file beyond the size limit (ulimit -f) is a failed write with its reason,
  // not the end of the program.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto application = nivalor::cli::CalcApplication(args);
  const nivalor::settings::SetupStore setups(nivalor::settings::SetupStore::DefaultPath());
  return AfterFlushingStdout(nivalor::cli::RunCalc(args, nivalor::locale::SystemNumberStyle(),
                                                   setups, std::cout, std::cerr));
}
