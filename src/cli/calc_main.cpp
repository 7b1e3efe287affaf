#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const char separator = nivalor::cli::SeparatorForLocale(
      {Variable("LC_ALL"), Variable("LC_NUMERIC"), Variable("LANG")});
  return nivalor::cli::RunCalc(args, separator, std::cout, std::cerr);
}
