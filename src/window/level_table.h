// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "mix/dive.h"
#include "mix/number_text.h"
#include "texts/catalogue.h"
#include "window/editable_table.h"

namespace nivalor::window {

// The dive's levels: a table whose depth and minutes the user types, with the
// results of each level beside them, and buttons to add and remove a level.
// An entry that would make the list no dive (not a number, no minutes, more
// than the list may hold, shorter than the travel to it) is refused with a
// message, and the rest of the table stays as it was.
class LevelTable final : public EditableTable {
 public:
  LevelTable(const texts::Catalogue& texts, mix::NumberStyle style, QWidget* parent);

  const std::vector<mix::DiveLevel>& Levels() const { return levels_; }
  // Shows `levels` in place of the table's: no change of the user's.
  void SetLevels(std::vector<mix::DiveLevel> levels);
  // Where a new first level goes: the dive's maximum depth as it stands.
  void SetFirstDepth(double depth) { first_depth_ = depth; }
  // The results of the levels as checked, in their columns, and the loop's
  // stops in rows of their own under the levels; none to clear them.
  void ShowResults(const mix::DiveResult* dive);

 private:
  void AddRow() override;
  void RemoveRow() override;
  void CellEdited(QTableWidgetItem* item) override;
  void Fill();  // writes the levels' depth and minutes into the table
  // Sets a cell's text and whether the user may edit it, making the cell where
  // there is none yet.
  void Put(int row, int column, const QString& text, bool editable);
  // The rows' names down the side: each level's number, each stop's name.
  void NameRows();

  const texts::Catalogue& texts_;
  mix::NumberStyle style_;
  std::vector<mix::DiveLevel> levels_;
  std::vector<std::string> stop_names_;  // of the rows of stops under the levels
  double first_depth_ = 0;
  QTableWidget* table_;
};

}  // namespace nivalor::window
