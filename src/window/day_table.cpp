// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/day_table.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <stdexcept>

namespace nivalor::window {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The columns the user types into; after them the dive's results, as the day's
// table has them from its runtime on.
enum Column { kDepth, kMinutes, kInterval, kTyped };
constexpr std::size_t kFirstResultCell = 2;

// A new dive: the one before it again, or a first one of 18 m for 40 minutes,
// and an hour at the surface after it.
constexpr mix::DiveLevel kFirstLevel{18, 40};
constexpr double kNewInterval = 60;

double& Field(mix::EarlierDive& dive, int column) {
  if (column == kDepth) return dive.levels.front().depth;
  if (column == kMinutes) return dive.levels.front().minutes;
  return dive.surface_interval;
}

// The table's words: the columns typed, then the results of the day's table
// from its runtime on.
EditableTable::Words WordsOf(const texts::Catalogue& texts) {
  using texts::SetupText;
  QStringList columns{Q(texts.SetupWindowText(SetupText::kDiveDepth)),
                      Q(texts.SetupWindowText(SetupText::kDiveMinutes)),
                      Q(texts.SetupWindowText(SetupText::kIntervalAfter))};
  const std::vector<std::string> results = texts.DayHeadings();
  for (std::size_t cell = kFirstResultCell; cell < results.size(); ++cell) {
    columns << Q(results[cell]);
  }
  return {columns, Q(texts.SetupWindowText(SetupText::kDayGroup)),
          Q(texts.SetupWindowText(SetupText::kAddDive)),
          Q(texts.SetupWindowText(SetupText::kRemoveDive)),
          Q(texts.SetupWindowText(SetupText::kNoEarlierDives))};
}

}  // namespace

DayTable::DayTable(const texts::Catalogue& texts, mix::NumberStyle style, QWidget* parent)
    : EditableTable(WordsOf(texts), parent), texts_(texts), style_(style), table_(Table()) {
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setMinimumHeight(90);
  totals_ = new QLabel(this);
  totals_->setWordWrap(true);
  totals_->setTextFormat(Qt::PlainText);
  totals_->setObjectName("day_totals");
  Layout()->addWidget(totals_, Layout()->rowCount(), 0, 1, 2);
  Fill();
}

void DayTable::AddRow() {
  dives_.push_back(dives_.empty() ? mix::EarlierDive{{kFirstLevel}, kNewInterval} : dives_.back());
  Fill();
  table_->setCurrentCell(static_cast<int>(dives_.size()) - 1, kDepth);
  Changed();
}

void DayTable::SetDives(std::vector<mix::EarlierDive> dives) {
  dives_ = std::move(dives);
  Fill();
}

void DayTable::RemoveRow() {
  if (dives_.empty()) return;
  dives_.erase(dives_.begin() + static_cast<std::ptrdiff_t>(RowToRemove(dives_.size())));
  Fill();
  Changed();
}

void DayTable::CellEdited(QTableWidgetItem* item) {
  const auto row = static_cast<std::size_t>(item->row());
  if (row >= dives_.size() || item->column() >= kTyped) return;
  std::vector<mix::EarlierDive> edited = dives_;
  try {
    Field(edited[row], item->column()) =
        static_cast<double>(mix::ParseNumber(item->text().trimmed().toStdString(), style_));
    if (const std::optional<mix::BadDay> bad = mix::FirstBadEarlierDive(edited)) {
      throw std::invalid_argument(texts_.BadDayText(*bad, edited, style_));
    }
  } catch (const std::exception& refused) {
    Refuse(Q(refused.what()));
    Fill();  // the cell shows its value as it was
    return;
  }
  dives_ = std::move(edited);
  Fill();
  Changed();
}

void DayTable::Fill() {
  filling_ = true;
  table_->setRowCount(static_cast<int>(dives_.size()));
  for (std::size_t row = 0; row < dives_.size(); ++row) {
    for (int column = 0; column < table_->columnCount(); ++column) {
      QTableWidgetItem* item = table_->item(static_cast<int>(row), column);
      if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
        if (column >= kTyped) item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table_->setItem(static_cast<int>(row), column, item);
      }
      // The results stay until the check shows them anew.
      if (column < kTyped)
        item->setText(Q(mix::FormatReadable(Field(dives_[row], column), style_)));
    }
  }
  // The checked dive is the day's last: at most kMostDivesADay − 1 before it.
  AddButton()->setEnabled(dives_.size() + 1 < mix::kMostDivesADay);
  RemoveButton()->setEnabled(!dives_.empty());
  filling_ = false;
}

void DayTable::ShowResults(const mix::SetupInputs& setup, const mix::SetupResult* result) {
  filling_ = true;
  const bool shown = result && mix::DivesOfDay(*result) == dives_.size() + 1;
  for (std::size_t row = 0; row < dives_.size(); ++row) {
    const std::vector<std::string> cells =
        shown ? texts_.DayCells(setup, *result, row, style_) : std::vector<std::string>{};
    for (int column = kTyped; column < table_->columnCount(); ++column) {
      const std::size_t cell = kFirstResultCell + static_cast<std::size_t>(column - kTyped);
      table_->item(static_cast<int>(row), column)
          ->setText(cell < cells.size() ? Q(cells[cell]) : QString());
    }
  }
  totals_->setText(shown && !dives_.empty() ? Q(texts_.DayTotals(result->day, style_)) : QString());
  totals_->setVisible(!totals_->text().isEmpty());
  filling_ = false;
}

}  // namespace nivalor::window
