// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The dive's levels as a table, and what makes a list of levels no dive.
#include <string>
#include <vector>

#include "mix/decompression.h"
#include "texts/german/catalogue.h"
#include "texts/german/words.h"

namespace nivalor::texts::german {

using mix::NumberStyle;

std::vector<std::string> GermanCatalogue::LevelHeadings() const {
  return {"Stufe", "Tiefe [m]", "Minuten", "pO2 im Loop", "Nullzeit bei Ankunft",
          "CNS",   "OTU",       "Gas"};
}

std::vector<std::string> GermanCatalogue::LevelCells(const mix::DiveResult& dive, std::size_t index,
                                                     NumberStyle style) const {
  const mix::LevelResult& level = dive.levels[index];
  std::string po2 = "kein stabiler Zustand";
  if (level.po2_low && level.po2_high) {
    po2 = mix::FormatFixed(*level.po2_low, 2, style) + " bis " +
          mix::FormatFixed(*level.po2_high, 2, style) + " bar";
  }
  std::string no_stop = "unbegrenzt";
  if (level.no_stop_on_arrival) {
    no_stop = *level.no_stop_on_arrival > 0
                  ? WholeMinutes(*level.no_stop_on_arrival, style) + " min"
                  : std::string("keine (Stopp nötig)");
  }
  return {std::to_string(index + 1),
          mix::FormatReadable(level.level.depth, style),
          mix::FormatReadable(level.level.minutes, style),
          po2,
          no_stop,
          level.cns_percent ? mix::FormatFixed(*level.cns_percent, 0, style) + " %"
                            : std::string("über der NOAA-Tabelle"),
          mix::FormatFixed(level.otu, 0, style),
          mix::FormatFixed(level.gas_l, 1, style) + " l"};
}

std::string GermanCatalogue::BadLevelText(const mix::BadLevel& bad, const mix::DiveLevel& level,
                                          NumberStyle style) const {
  const std::string which = "Stufe " + std::to_string(bad.index + 1) + " (" +
                            mix::FormatReadable(level.depth, style) + " m, " +
                            mix::FormatReadable(level.minutes, style) + " min): ";
  switch (bad.fault) {
    case mix::LevelFault::kTooMany:
      return "Mehr als " + std::to_string(mix::kMostDiveLevels) + " Stufen";
    case mix::LevelFault::kDepthNotPossible:
      return which + "Die Tiefe darf nicht negativ sein";
    case mix::LevelFault::kMinutesNotPositive:
      return which + "Die Minuten müssen größer als 0 sein";
    case mix::LevelFault::kShorterThanTravel:
      return which + "Der Weg dorthin allein dauert " + mix::FormatFixed(bad.travel, 1, style) +
             " min (abwärts " + mix::FormatReadable(mix::kDescentMetresPerMinute, style) +
             " m/min, aufwärts " + mix::FormatReadable(mix::kAscentMetresPerMinute, style) +
             " m/min)";
  }
  return which;
}

std::string GermanCatalogue::NotALevel(const std::string& text) const {
  return "'" + text + "' ist keine Stufe (TIEFE:MINUTEN, etwa 30:10)";
}

std::string GermanCatalogue::NotAGfPair(const std::string& text) const {
  return "'" + text + "' ist kein Paar GF low/GF high (in Prozent, etwa 30/75)";
}

}  // namespace nivalor::texts::german
