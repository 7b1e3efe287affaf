// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

// The colours that mark what a diver must read with care, the same on every
// field, in the chart and on the plan card. Each has a contrast of at least
// 4.5:1 against white and against the light window grey; on other backgrounds
// (a dark palette) `LegibleOn` lightens or darkens it until it has (measured
// in the window tests for both palettes).
namespace nivalor::look {

// The least contrast a text colour must have against its background (WCAG 2, AA).
inline constexpr double kLeastContrast = 4.5;

// WCAG 2's relative luminance of an sRGB colour.
inline double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// The contrast ratio of two colours, 1 to 21.
inline double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `colour` as it stays legible on `background`: itself where it has the least
// contrast already, else mixed toward white on a dark background and toward
// black on a light one, in steps of 5 %, until it has.
inline QColor LegibleOn(const QColor& colour, const QColor& background) {
  if (Contrast(colour, background) >= kLeastContrast) return colour;
  const bool dark = Contrast(Qt::white, background) > Contrast(Qt::black, background);
  const QColor target = dark ? QColor(Qt::white) : QColor(Qt::black);
  for (int step = 1; step <= 20; ++step) {
    const double t = step / 20.0;
    const QColor mixed = QColor::fromRgbF(
        static_cast<float>(colour.redF() + (target.redF() - colour.redF()) * t),
        static_cast<float>(colour.greenF() + (target.greenF() - colour.greenF()) * t),
        static_cast<float>(colour.blueF() + (target.blueF() - colour.blueF()) * t));
    if (Contrast(mixed, background) >= kLeastContrast) return mixed;
  }
  return target;
}

// A warning: the plan does not hold or breaks a physiological limit. Dark red.
inline QColor WarningColour() { return {192, 0, 0}; }

// A notice: the plan holds, but needs attention. Dark amber, apart from the red.
inline QColor NoticeColour() { return {160, 80, 0}; }

// A result the user typed over: no calculated result. Neutral grey.
inline QColor HandTypedColour() { return {96, 96, 96}; }

}  // namespace nivalor::look
