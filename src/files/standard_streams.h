// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "files/file_fault.h"

namespace nivalor::files {

// stdin, stdout and stderr that were closed when the program started are
// opened on /dev/null, before anything else opens a file: otherwise the next
// file opened (Qt's event descriptor, a chart) would take descriptor 1 or 2
// and receive what is meant for the user. Says whether stdout was open.
bool KeepStandardStreams();

// Flushes std::cout and stdout; the reason where what was written did not arrive (a closed
// or full output).
std::optional<FileError> FlushStdout();

}  // namespace nivalor::files
