// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/level_table.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>
#include <stdexcept>

#include "mix/decompression.h"

namespace nivalor::window {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The columns the user types into; the rest show the level's results.
constexpr int kDepthColumn = 0;
constexpr int kMinutesColumn = 1;
// The minutes a new level gets, unless the travel to it takes longer.
constexpr double kNewLevelMinutes = 10;

// The level table's words: its columns after the level's number.
EditableTable::Words WordsOf(const texts::Catalogue& texts) {
  const std::vector<std::string> headings = texts.LevelHeadings();
  QStringList columns;
  for (std::size_t i = 1; i < headings.size(); ++i) columns << Q(headings[i]);
  using texts::SetupText;
  return {columns, Q(texts.SetupWindowText(SetupText::kLevelsGroup)),
          Q(texts.SetupWindowText(SetupText::kAddLevel)),
          Q(texts.SetupWindowText(SetupText::kRemoveLevel)),
          Q(texts.SetupWindowText(SetupText::kNoLevels))};
}

}  // namespace

LevelTable::LevelTable(const texts::Catalogue& texts, mix::NumberStyle style, QWidget* parent)
    : EditableTable(WordsOf(texts), parent), texts_(texts), style_(style), table_(Table()) {
  // Sized to the contents once a fill is done, not on each cell's change.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table_->setMinimumHeight(120);
  Fill();
}

void LevelTable::AddRow() {
  const double depth = levels_.empty() ? first_depth_ : levels_.back().depth;
  const double travel = mix::TravelMinutes(levels_.empty() ? 0 : depth, depth);
  levels_.push_back({depth, std::max(kNewLevelMinutes, std::ceil(travel))});
  Fill();
  table_->setCurrentCell(static_cast<int>(levels_.size()) - 1, kDepthColumn);
  Changed();
}

void LevelTable::RemoveRow() {
  if (levels_.empty()) return;
  std::vector<mix::DiveLevel> fewer = levels_;
  fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(RowToRemove(fewer.size())));
  // A level that only the removed one's travel made possible keeps the table as it was.
  if (const std::optional<mix::BadLevel> bad = mix::FirstBadLevel(fewer)) {
    Refuse(Q(texts_.BadLevelText(*bad, fewer[bad->index], style_)));
    return;
  }
  levels_ = std::move(fewer);
  Fill();
  Changed();
}

void LevelTable::CellEdited(QTableWidgetItem* item) {
  const auto row = static_cast<std::size_t>(item->row());
  if (row >= levels_.size() || item->column() > kMinutesColumn) return;
  std::vector<mix::DiveLevel> edited = levels_;
  double& value = item->column() == kDepthColumn ? edited[row].depth : edited[row].minutes;
  try {
    value = static_cast<double>(mix::ParseNumber(item->text().trimmed().toStdString(), style_));
    if (const std::optional<mix::BadLevel> bad = mix::FirstBadLevel(edited)) {
      throw std::invalid_argument(texts_.BadLevelText(*bad, edited[bad->index], style_));
    }
  } catch (const std::exception& refused) {
    Refuse(Q(refused.what()));
    Fill();  // the cell shows its value as it was
    return;
  }
  levels_ = std::move(edited);
  Fill();
  Changed();
}

void LevelTable::Put(int row, int column, const QString& text, bool editable) {
  QTableWidgetItem* item = table_->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    table_->setItem(row, column, item);
  }
  // A row turns from a stop into a level and back as levels come and go.
  const Qt::ItemFlags flags = editable
                                  ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                  : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (item->flags() != flags) item->setFlags(flags);
  const Qt::Alignment alignment =
      Qt::AlignVCenter | (column <= kMinutesColumn ? Qt::AlignRight : Qt::AlignLeft);
  if (item->textAlignment() != static_cast<int>(alignment.toInt())) {
    item->setTextAlignment(alignment);
  }
  if (item->text() != text) item->setText(text);
}

void LevelTable::NameRows() {
  QStringList names;
  for (std::size_t level = 1; level <= levels_.size(); ++level) names << QString::number(level);
  for (const std::string& name : stop_names_) names << Q(name);
  table_->setVerticalHeaderLabels(names);
}

void LevelTable::SetLevels(std::vector<mix::DiveLevel> levels) {
  levels_ = std::move(levels);
  Fill();
}

void LevelTable::Fill() {
  filling_ = true;
  // The stops stay under the levels until the check shows them anew.
  table_->setRowCount(static_cast<int>(levels_.size() + stop_names_.size()));
  NameRows();
  for (std::size_t row = 0; row < levels_.size(); ++row) {
    const auto put = [&](int column, double value) {
      Put(static_cast<int>(row), column, Q(mix::FormatReadable(value, style_)), true);
    };
    put(kDepthColumn, levels_[row].depth);
    put(kMinutesColumn, levels_[row].minutes);
  }
  table_->resizeColumnsToContents();
  AddButton()->setEnabled(levels_.size() < mix::kMostDiveLevels);
  RemoveButton()->setEnabled(!levels_.empty());
  filling_ = false;
}

void LevelTable::ShowResults(const mix::DiveResult* dive) {
  filling_ = true;
  const std::size_t stops = dive ? dive->deco.stops.size() : 0;
  stop_names_.clear();
  table_->setRowCount(static_cast<int>(levels_.size() + stops));
  for (std::size_t stop = 0; stop < stops; ++stop) {
    const std::vector<std::string> cells = texts_.StopLevelCells(*dive, stop, style_);
    stop_names_.push_back(cells[0]);
    const auto row = static_cast<int>(levels_.size() + stop);
    for (int column = 0; column < table_->columnCount(); ++column) {
      const auto cell = static_cast<std::size_t>(column) + 1;
      Put(row, column, cell < cells.size() ? Q(cells[cell]) : QString(), false);
    }
  }
  NameRows();
  for (std::size_t row = 0; row < levels_.size(); ++row) {
    const bool shown = dive && row < dive->levels.size();
    const std::vector<std::string> cells =
        shown ? texts_.LevelCells(*dive, row, style_) : std::vector<std::string>{};
    for (int column = kMinutesColumn + 1; column < table_->columnCount(); ++column) {
      // The cells after the number, depth and minutes.
      const auto cell = static_cast<std::size_t>(column) + 1;
      Put(static_cast<int>(row), column, shown && cell < cells.size() ? Q(cells[cell]) : QString(),
          false);
    }
  }
  table_->resizeColumnsToContents();
  filling_ = false;
}

}  // namespace nivalor::window
