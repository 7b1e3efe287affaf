// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "files/file_fault.h"

namespace nivalor::files {

// The content of the regular file at `path` (symbolic links followed), at most
// `most_bytes` of it. A folder, device, pipe or socket is refused without
// being opened for reading, so a pipe with no writer never blocks; a larger
// file is kTooLarge and a missing one kMissing.
std::variant<std::string, FileError> ReadRegularFile(const std::string& path,
                                                     std::size_t most_bytes);

}  // namespace nivalor::files
