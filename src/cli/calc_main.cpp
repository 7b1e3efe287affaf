#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/calc_run.h"
#include "cli/locale_separator.h"

namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// A report that never reached its reader is no success: a full disk or a closed
// stdout fails the run, with one line on stderr (where that is still open).
int AfterFlushingStdout(int status) {
  errno = 0;
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good();
  if (flushed) return status;
  const int error = errno;
  std::cerr << "nivalor-calc: Schreibfehler bei der Ausgabe"
            << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
  return nivalor::cli::kExitBadInput;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const char separator = nivalor::cli::SeparatorForLocale(
      {Variable("LC_ALL"), Variable("LC_NUMERIC"), Variable("LANG")});
  return AfterFlushingStdout(nivalor::cli::RunCalc(args, separator, std::cout, std::cerr));
}
