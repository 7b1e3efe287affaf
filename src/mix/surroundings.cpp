// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/surroundings.h"

#include <cmath>

namespace nivalor::mix {

namespace {

// The standard atmosphere's sea-level pressure [bar] and temperature [K], its
// lapse rate [K/m] and the exponent g·M / (R·L).
constexpr double kSeaLevelBar = 1.01325;
constexpr double kSeaLevelKelvin = 288.15;
constexpr double kLapseKelvinPerMetre = 0.0065;
constexpr double kBarometricExponent = 5.25588;

}  // namespace

double SurfaceBarAt(double altitude) {
  return kSeaLevelBar *
         std::pow(1 - kLapseKelvinPerMetre * altitude / kSeaLevelKelvin, kBarometricExponent);
}

double Surroundings::MetresPerBar() const {
  switch (water) {
    case Water::kSalt:
      return kSeaWaterMetresPerBar;
    case Water::kFresh:
      return kFreshWaterMetresPerBar;
    case Water::kNominal:
      break;
  }
  return kMetresPerBar;
}

}  // namespace nivalor::mix
