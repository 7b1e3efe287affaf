// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/inputs.h"

#include <cmath>
#include <limits>
#include <utility>

#include "mix/keyed_table.h"

namespace nivalor::mix {

static_assert(KeyedInIdOrder(kInputs, static_cast<std::size_t>(InputId::kPo2Max) + 1),
              "Describe() finds an input at the place of its id");

const InputDescription& Describe(InputId id) { return kInputs[static_cast<std::size_t>(id)]; }

double ValueAt(SliderScale scale, int position) {
  return scale == SliderScale::kMetres ? position
                                       : static_cast<double>(static_cast<Ext>(position) / 10);
}

ERangeError::ERangeError(std::string text)
    : std::runtime_error("bound text beyond the 32-bit range"), text_(std::move(text)) {}

std::int32_t PositionFromText(SliderScale scale, std::string_view text, NumberStyle style) {
  if (scale == SliderScale::kMetres) return ParseWhole(text);
  // Rounds under the default mode, to nearest with ties to even.
  const Ext tenths = RoundToEven(ParseNumber(text, style) * 10);
  if (tenths < std::numeric_limits<std::int32_t>::min() ||
      tenths > std::numeric_limits<std::int32_t>::max()) {
    throw ERangeError(std::string(text));
  }
  return static_cast<std::int32_t>(static_cast<double>(tenths));
}

}  // namespace nivalor::mix
