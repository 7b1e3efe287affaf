// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>
#include <QWidget>
#include <array>
#include <functional>

#include "mix/inputs.h"
#include "mix/number_text.h"
#include "mix/setup_check.h"
#include "mix/setup_rows.h"
#include "texts/catalogue.h"
#include "window/day_table.h"
#include "window/number_box.h"

namespace nivalor::window {

// The inputs of the setup check but its levels, in four groups: the equipment,
// the limits and tolerances, the dive, the day and the site. Labels stand beside
// their fields, each field as wide as what it holds.
class SetupInputsForm final : public QWidget {
 public:
  SetupInputsForm(const texts::Catalogue& texts, mix::NumberStyle style, QWidget* parent);

  // Runs after every change the user makes, not after Show, with the field it
  // was made in (a number box, or none).
  using Changed = std::function<void(const NumberBox* box)>;
  void OnChange(Changed changed) { changed_ = std::move(changed); }

  // The setup as the fields hold it, without levels.
  mix::SetupInputs Read() const;
  // Puts every field of `setup` into its box (its levels are not the form's).
  void Show(const mix::SetupInputs& setup);
  // With levels, the depth range and the bottom time are theirs: shown, not typed.
  void ShowProfile(const mix::SetupInputs& setup);

  NumberBox* InputBox(mix::InputId input) const;
  NumberBox* SetupBox(mix::SetupField field) const;
  // The box of an input row.
  NumberBox* BoxOf(mix::SetupRow row) const;
  DayTable* Day() const { return day_; }
  NumberBox* DaysInARow() const { return days_; }
  NumberBox* Altitude() const { return altitude_; }
  QComboBox* Water() const { return water_; }

 private:
  QWidget* BuildDayGroup(mix::NumberStyle style);
  void Change(const NumberBox* box) const;

  const texts::Catalogue& texts_;
  Changed changed_;
  bool showing_ = false;  // Show is writing the fields
  std::array<NumberBox*, mix::kSetupFields.size() + mix::kInputs.size()> boxes_{};
  DayTable* day_ = nullptr;
  NumberBox* days_ = nullptr;
  NumberBox* altitude_ = nullptr;
  QComboBox* water_ = nullptr;
};

}  // namespace nivalor::window
