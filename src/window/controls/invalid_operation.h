// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace nivalor::window::controls {

// A control was asked for something it cannot be, such as a range whose minimum exceeds its
// maximum. what() is a message in the user's language, in UTF-8.
class EInvalidOperation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace nivalor::window::controls
