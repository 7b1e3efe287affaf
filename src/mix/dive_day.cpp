// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/dive_day.h"

#include <algorithm>
#include <cmath>

#include "mix/oxygen_exposure.h"

namespace nivalor::mix {

std::optional<BadDay> FirstBadEarlierDive(const std::vector<EarlierDive>& earlier) {
  if (earlier.size() + 1 > kMostDivesADay) {
    return BadDay{DayFault::kTooManyDives, kMostDivesADay - 1, std::nullopt};
  }
  for (std::size_t i = 0; i < earlier.size(); ++i) {
    const EarlierDive& dive = earlier[i];
    if (dive.levels.empty()) return BadDay{DayFault::kNoLevels, i, std::nullopt};
    if (const std::optional<BadLevel> bad = FirstBadLevel(dive.levels)) {
      return BadDay{DayFault::kBadLevel, i, bad};
    }
    if (!(dive.surface_interval > 0) || !(dive.surface_interval <= kLongestSurfaceInterval)) {
      return BadDay{DayFault::kSurfaceIntervalOutside, i, std::nullopt};
    }
  }
  return std::nullopt;
}

DiveResult DiveOfDay(const DiveConditions& conditions, const std::vector<EarlierDive>& earlier,
                     int days, DayResult& day) {
  day = DayResult{};
  day.days = days;
  day.otu_limit = DailyOtuLimit(days);
  DiveConditions c = conditions;
  std::optional<double> cns = 0.0;  // the running share; none once a dive's is unknown
  double highest = 0;
  const auto dive = [&](const DiveConditions& with) {
    DiveResult result = DiveOf(with);
    cns = cns && result.cns_percent ? std::optional(*cns + *result.cns_percent) : std::nullopt;
    if (cns) highest = std::max(highest, *cns);
    day.otu += result.otu;
    return result;
  };
  for (const EarlierDive& earlier_dive : earlier) {
    c.levels = earlier_dive.levels;
    DiveResult result = dive(c);
    c.start = AfterSurfaceInterval(result.surfaced, earlier_dive.surface_interval, c.where);
    if (cns) cns = CnsAfterSurfaceInterval(*cns, earlier_dive.surface_interval);
    day.earlier.push_back(std::move(result));
  }
  day.carried_cns_percent = cns.value_or(0.0);
  c.levels = conditions.levels;
  DiveResult checked = dive(c);
  day.cns_percent = cns;
  day.highest_cns_percent = cns ? std::optional(highest) : std::nullopt;
  return checked;
}

}  // namespace nivalor::mix
