// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/result_texts.h"

namespace nivalor::texts {

std::string DosingFlowText(const mix::TMixModel& m, mix::NumberStyle style) {
  return mix::FormatFixed(m.dosierung, 1, style);
}

std::string DosingGasText(const mix::TMixModel& m, mix::NumberStyle style) {
  return mix::FormatPercent(m.fo2_dosiergas, 1, style);
}

std::string EadMinText(const mix::TMixModel& m, mix::NumberStyle style) {
  return mix::FormatFixed(m.ead_min, 0, style);
}

std::string EadMaxText(const mix::TMixModel& m, mix::NumberStyle style) {
  return mix::FormatFixed(m.ead_max, 0, style);
}

ResultTexts FormatResults(const mix::TMixModel& m, mix::NumberStyle style) {
  return {DosingFlowText(m, style), DosingGasText(m, style), EadMinText(m, style),
          EadMaxText(m, style)};
}

}  // namespace nivalor::texts
