#pragma once

#include <string>

#include "mix/mix_model.h"

namespace nivalor::mix {

// The four results as the window shows them, with the current separator.
struct ResultTexts {
  std::string dosierung;   // dosing flow, one decimal
  std::string o2_percent;  // O2 in the dosing gas [%], one decimal
  std::string ead_min;     // whole metres
  std::string ead_max;     // whole metres
};

ResultTexts FormatResults(const TMixModel& model);

}  // namespace nivalor::mix
