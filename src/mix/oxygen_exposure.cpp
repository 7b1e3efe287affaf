// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/oxygen_exposure.h"

#include <array>
#include <cmath>
#include <utility>

namespace nivalor::mix {

namespace {

// NOAA single-exposure limits: pO2 [bar], minutes.
constexpr std::array<std::pair<double, double>, 11> kNoaaLimits = {{
    {0.6, 720},
    {0.7, 570},
    {0.8, 450},
    {0.9, 360},
    {1.0, 300},
    {1.1, 240},
    {1.2, 210},
    {1.3, 180},
    {1.4, 150},
    {1.5, 120},
    {1.6, 45},
}};

constexpr double kOtuThresholdBar = 0.5;

}  // namespace

std::optional<double> NoaaLimitMinutes(double po2) {
  if (!(po2 >= kNoaaLimits.front().first) || po2 > kNoaaLimits.back().first) return std::nullopt;
  for (std::size_t i = 1; i < kNoaaLimits.size(); ++i) {
    const auto [low_po2, low_minutes] = kNoaaLimits[i - 1];
    const auto [high_po2, high_minutes] = kNoaaLimits[i];
    if (po2 <= high_po2) {
      return low_minutes + (po2 - low_po2) / (high_po2 - low_po2) * (high_minutes - low_minutes);
    }
  }
  return kNoaaLimits.back().second;
}

std::optional<double> CnsPercent(double po2, double minutes) {
  if (po2 < kNoaaLimits.front().first) return 0.0;
  const std::optional<double> limit = NoaaLimitMinutes(po2);
  if (!limit) return std::nullopt;
  return minutes / *limit * 100;
}

double Otu(double po2, double minutes) {
  if (!(po2 > kOtuThresholdBar)) return 0.0;
  return minutes * std::pow((po2 - kOtuThresholdBar) / kOtuThresholdBar, 5.0 / 6.0);
}

}  // namespace nivalor::mix
