// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "mix/dive_day.h"
#include "mix/number_text.h"
#include "mix/setup_check.h"
#include "texts/catalogue.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace nivalor::window {

// The day's dives before the checked one: a table of one level each (its depth
// and minutes, the way down included) and the surface interval after it, with
// buttons to add and remove a dive. An entry that would make the day no day is
// refused with a message, and the rest of the table stays as it was.
class DayTable final : public QWidget {
 public:
  DayTable(const texts::Catalogue& texts, mix::NumberStyle style, QWidget* parent);

  const std::vector<mix::EarlierDive>& Dives() const { return dives_; }
  // Runs after every accepted change of the dives.
  void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }
  // Each earlier dive's results in its row (runtime, stops, CNS, OTU) and the
  // day's totals under the table, as `setup`'s check found them; none to clear them.
  void ShowResults(const mix::SetupInputs& setup, const mix::SetupResult* result);

  // The controls, for tests and assistive tools.
  QTableWidget* Table() const { return table_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* RemoveButton() const { return remove_; }
  QLabel* Message() const { return message_; }
  QLabel* Totals() const { return totals_; }

 private:
  void AddDive();
  void RemoveDive();
  void CellEdited(QTableWidgetItem* item);
  void Fill();
  void Changed();

  const texts::Catalogue& texts_;
  mix::NumberStyle style_;
  std::vector<mix::EarlierDive> dives_;
  std::function<void()> changed_;
  QTableWidget* table_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* totals_ = nullptr;
  bool filling_ = false;  // the table is being written, not edited
};

}  // namespace nivalor::window
