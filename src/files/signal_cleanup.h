// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace nivalor::files {

// Temporary files that a run removes when SIGTERM, SIGINT, SIGHUP or SIGPIPE
// ends it; the signal then ends the run as it would have. (SIGKILL leaves them:
// the next write beside them removes them, see whole_file.h.)
//
// The list lives in a fixed table the signal handler can read without taking
// a lock or allocating: the one piece of process-wide state, as signals are.

// Installs the handlers; each program's main calls it once, first.
void RemoveTemporariesOnSignals();

// A registration for one file; removing the file itself stays the owner's job.
class TemporaryName {
 public:
  explicit TemporaryName(const std::string& path);
  TemporaryName(TemporaryName&& other) noexcept;
  TemporaryName& operator=(TemporaryName&& other) noexcept;
  TemporaryName(const TemporaryName&) = delete;
  TemporaryName& operator=(const TemporaryName&) = delete;
  ~TemporaryName();
  void Forget();

 private:
  int slot_;  // -1: none (the table was full, or forgotten)
};

}  // namespace nivalor::files
