// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "mix/mix_model.h"
#include "mix/number_text.h"

namespace nivalor::mix {

// The six planning inputs, in the order the window and the reports list them.
enum class InputId { kTMin, kTMax, kVo2Min, kVo2Max, kPo2Min, kPo2Max };

enum class Unit { kMetres, kLitresPerMinute, kBar };

// What one step of an input's slider is worth: a whole metre, or a tenth of a
// litre per minute or of a bar.
enum class SliderScale { kMetres, kTenths };

// One planning input: everything about it that is not a word a user reads
// (those are in the text module, by InputId).
struct InputDescription {
  InputId id;
  double TMixModel::*field;
  Unit unit;
  SliderScale scale;
  int start_position;        // where its slider starts, in slider steps
  int start_min, start_max;  // the slider's start range, in slider steps
  const char* start_lower;   // the start texts of its bound fields, written
  const char* start_upper;   //   with "." and shown with the current mark
  int start_label_decimals;  // the value label at start: depths whole, the rest
                             //   with one decimal (a moved slider shows one for all)
  const char* option;        // nivalor-calc's option, without the dashes
  const char* json_key;      // its key in nivalor-calc's JSON (the model field's name)
};

inline constexpr std::array<InputDescription, 6> kInputs = {{
    {InputId::kTMin, &TMixModel::t_min, Unit::kMetres, SliderScale::kMetres, 0, 0, 10, "0", "10", 0,
     "t-min", "t_min"},
    {InputId::kTMax, &TMixModel::t_max, Unit::kMetres, SliderScale::kMetres, 40, 10, 60, "10", "60",
     0, "t-max", "t_max"},
    {InputId::kVo2Min, &TMixModel::vo2_min, Unit::kLitresPerMinute, SliderScale::kTenths, 3, 2, 8,
     "0.2", "0.8", 1, "vo2-min", "vo2_min"},
    {InputId::kVo2Max, &TMixModel::vo2_max, Unit::kLitresPerMinute, SliderScale::kTenths, 20, 8, 30,
     "0.8", "3", 1, "vo2-max", "vo2_max"},
    {InputId::kPo2Min, &TMixModel::po2_min, Unit::kBar, SliderScale::kTenths, 2, 2, 4, "0.16",
     "0.4", 1, "po2-min", "po2_min"},
    {InputId::kPo2Max, &TMixModel::po2_max, Unit::kBar, SliderScale::kTenths, 16, 10, 16, "1",
     "1.6", 1, "po2-max", "po2_max"},
}};

const InputDescription& Describe(InputId id);

// The value a slider position stands for: the position in metres, or a tenth
// of it, divided at extended precision and rounded once to the stored double.
double ValueAt(SliderScale scale, int position);

// A bound text that reads as a number, but one beyond the 32-bit range of
// slider bounds.
class ERangeError : public std::runtime_error {
 public:
  explicit ERangeError(std::string text);
  // The text as typed.
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The slider position a bound text stands for, the inverse of ValueAt: whole
// metres as ParseWhole reads them; tenths as ParseNumber reads them, times ten
// at extended precision, rounded to the nearest whole number with ties to even
// ("0,25" gives 2, "0,35" gives 4). Throws EConvertError for a text that is no
// number and ERangeError when the tenths lie outside the 32-bit range.
std::int32_t PositionFromText(SliderScale scale, std::string_view text, NumberStyle style);

}  // namespace nivalor::mix
