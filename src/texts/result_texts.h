// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "mix/mix_model.h"
#include "mix/number_text.h"

namespace nivalor::texts {

// The four results as the window shows them: numbers only, in the user's style.
// The dosing flow with one decimal; the dosing gas's O2 percentage with one,
// formed from the fraction at extended precision and never stored; the EADs
// in whole metres.
std::string DosingFlowText(const mix::TMixModel& model, mix::NumberStyle style);
std::string DosingGasText(const mix::TMixModel& model, mix::NumberStyle style);
std::string EadMinText(const mix::TMixModel& model, mix::NumberStyle style);
std::string EadMaxText(const mix::TMixModel& model, mix::NumberStyle style);

struct ResultTexts {
  std::string dosierung;   // dosing flow, one decimal
  std::string o2_percent;  // O2 in the dosing gas [%], one decimal
  std::string ead_min;     // whole metres
  std::string ead_max;     // whole metres
};

ResultTexts FormatResults(const mix::TMixModel& model, mix::NumberStyle style);

}  // namespace nivalor::texts
