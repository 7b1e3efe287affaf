// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "mix/mix_model.h"
#include "mix/number_text.h"
#include "mix/setup_check.h"

namespace nivalor::cli {

// Bad input, reported on one line.
class BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the arguments ask for. A setup is checked when --gas, --flow or --setup is
// given; otherwise the plan of the six inputs is calculated.
struct Request {
  mix::TMixModel model;  // the six inputs, from the start values and the options
  bool check = false;
  // The given fields and the defaults, when checking; for a plan only its
  // tolerances are read from it.
  mix::SetupInputs setup;
  std::optional<std::string> saved;  // --setup: the name of a saved setup
  // The setup fields given on the command line, which win over a saved setup's.
  std::array<bool, mix::kSetupFields.size()> given{};
  std::optional<std::string> chart_file;    // --chart: write the chart there
  std::optional<std::string> card_file;     // --card: write the plan card there
  std::optional<std::string> profile_file;  // --profile: write the dive profile there
  bool json = false;
  bool help = false;
  bool version = false;
};

// Reads nivalor-calc's arguments (without the program name). Throws BadInput
// with the message for the user, its numbers in `style`.
Request ParseArguments(std::span<const std::string> args, mix::NumberStyle style);

}  // namespace nivalor::cli
