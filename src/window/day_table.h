// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "mix/dive_day.h"
#include "mix/number_text.h"
#include "mix/setup_check.h"
#include "texts/catalogue.h"
#include "window/editable_table.h"

class QLabel;

namespace nivalor::window {

// The day's dives before the checked one: a table of one level each (its depth
// and minutes, the way down included) and the surface interval after it, with
// buttons to add and remove a dive. An entry that would make the day no day is
// refused with a message, and the rest of the table stays as it was.
class DayTable final : public EditableTable {
 public:
  DayTable(const texts::Catalogue& texts, mix::NumberStyle style, QWidget* parent);

  const std::vector<mix::EarlierDive>& Dives() const { return dives_; }
  // Shows `dives` in place of the table's: no change of the user's.
  void SetDives(std::vector<mix::EarlierDive> dives);
  // Each earlier dive's results in its row (runtime, stops, CNS, OTU) and the
  // day's totals under the table, as `setup`'s check found them; none to clear them.
  void ShowResults(const mix::SetupInputs& setup, const mix::SetupResult* result);

  QLabel* Totals() const { return totals_; }

 private:
  void AddRow() override;
  void RemoveRow() override;
  void CellEdited(QTableWidgetItem* item) override;
  void Fill();

  const texts::Catalogue& texts_;
  mix::NumberStyle style_;
  std::vector<mix::EarlierDive> dives_;
  QTableWidget* table_;
  QLabel* totals_ = nullptr;
};

}  // namespace nivalor::window
