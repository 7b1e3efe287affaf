// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "mix/number_text.h"
#include "settings/setup_store.h"

namespace nivalor::cli {

// Exit statuses of nivalor-calc.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;
// The report was written, but the plan or setup does not hold or breaks a
// physiological limit (a warning); notices alone leave the status at kExitOk.
inline constexpr int kExitPlanProblem = 3;

// Runs nivalor-calc on its arguments (without the program name): reads the
// inputs, calculates the plan or checks the setup, and writes the report to
// `out`, its numbers in `style`. Saved setups (--setup) come from `setups`.
// On bad input or a calculation error writes one line to `err`, nothing to
// `out`, and returns kExitBadInput. A report with warnings returns
// kExitPlanProblem; notices change no status.
int RunCalc(std::span<const std::string> args, mix::NumberStyle style,
            const settings::SetupStore& setups, std::ostream& out, std::ostream& err);

// The Qt application nivalor-calc runs in, with the texts in the user's
// language: one that draws on Qt's offscreen platform where `args` ask for a
// chart or a card, else a plain one. (Without one, as in the tests, the texts
// are German, and a chart or card gets its application when it is drawn.)
std::unique_ptr<QCoreApplication> CalcApplication(std::span<const std::string> args);

}  // namespace nivalor::cli
