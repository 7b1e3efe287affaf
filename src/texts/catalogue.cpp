// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/catalogue.h"

namespace nivalor::texts {

// Turns calculated results into what the programs show: table rows of text and lists of named
// numbers for JSON. The row functions walk an enum from 0 to its count and have one row made for
// each value, so a row's position equals its enum value. The JSON functions copy one record per
// level, stop or gas, in the order of the result. Fractions of oxygen leave here as percentages.
PlanRows Catalogue::PlanRowsOf(const mix::PlanResult& plan, mix::NumberStyle style) const {
  PlanRows rows;
  for (std::size_t id = 0; id < kPlanRows; ++id) {
    rows.push_back(PlanRowOf(static_cast<PlanRow>(id), plan, style));
  }
  return rows;
}

// The enum's values must run from 0 without gaps up to kSetupRows, since the index is cast
// straight to a row.
SetupRows Catalogue::SetupRowsOf(const mix::SetupInputs& setup, const mix::SetupResult& result,
                                 mix::NumberStyle style) const {
  SetupRows rows;
  for (std::size_t id = 0; id < kSetupRows; ++id) {
    rows.push_back(SetupRowOf(static_cast<SetupRow>(id), setup, result, style));
  }
  return rows;
}

std::string Catalogue::MenuItem(MenuText item) const {
  return WithoutAccelerator(MarkedMenuItem(item));
}

// Drops each "&" that has a character after it and keeps that character unseen, so "&Save && quit"
// becomes "Save & quit". A single "&" at the very end has nothing to mark and stays.
std::string WithoutAccelerator(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;  // the marked letter, or the second "&"
    plain += text[i];
  }
  return plain;
}

std::vector<JsonNumbers> LevelJson(const mix::DiveResult& dive) {
  std::vector<JsonNumbers> levels;
  for (const mix::LevelResult& level : dive.levels) {
    levels.push_back({{{"depth_m", level.level.depth},
                       {"minutes", level.level.minutes},
                       {"loop_o2_percent_worst", mix::PercentOf(dive.loop_o2_worst)},
                       {"ndl_min", level.no_stop_on_arrival},
                       {"cns_percent", level.cns_percent},
                       {"otu", level.otu},
                       {"gas_l", level.gas_l}}});
  }
  return levels;
}

std::vector<JsonNumbers> StopJson(const mix::DiveResult& dive) {
  std::vector<JsonNumbers> stops;
  for (const mix::StopResult& stop : dive.deco.stops) {
    stops.push_back({{{"depth_m", stop.stop.depth},
                      {"minutes", stop.stop.minutes},
                      {"runtime_min", stop.stop.runtime},
                      {"loop_po2_min", stop.po2_low},
                      {"loop_po2_max", stop.po2_high},
                      {"loop_po2_nominal_min", stop.nominal_low},
                      {"loop_po2_nominal_max", stop.nominal_high},
                      {"gas_l", stop.gas_l}}});
  }
  return stops;
}

// Each stop holds its gas as an index into dive.bailout.gases, which must belong to the same
// result. The record gives that gas's oxygen percentage, computed as o2_percent is in
// BailoutGasJson, so the two can be matched.
std::vector<JsonNumbers> BailoutStopJson(const mix::DiveResult& dive) {
  std::vector<JsonNumbers> stops;
  for (const mix::DecoStop& stop : dive.bailout.ascent.stops) {
    stops.push_back({{{"depth_m", stop.depth},
                      {"minutes", stop.minutes},
                      {"runtime_min", stop.runtime},
                      {"gas", mix::PercentOf(dive.bailout.gases[stop.gas].fo2)}}});
  }
  return stops;
}

std::vector<JsonNumbers> BailoutGasJson(const mix::DiveResult& dive) {
  std::vector<JsonNumbers> gases;
  for (const mix::BailoutGas& gas : dive.bailout.gases) {
    gases.push_back({{{"o2_percent", mix::PercentOf(gas.fo2)},
                      {"needed_l", gas.needed_l},
                      {"available_l", gas.available_l}}});
  }
  return gases;
}

}  // namespace nivalor::texts
