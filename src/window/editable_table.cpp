// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/editable_table.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace nivalor::window {

EditableTable::EditableTable(const Words& words, QWidget* parent)
    : QWidget(parent), empty_(words.empty) {
  table_ = new QTableWidget(0, static_cast<int>(words.columns.size()), this);
  table_->setHorizontalHeaderLabels(words.columns);
  table_->setAccessibleName(words.name);
  add_ = new QPushButton(words.add, this);
  remove_ = new QPushButton(words.remove, this);
  message_ = new QLabel(empty_, this);
  message_->setWordWrap(true);
  message_->setTextFormat(Qt::PlainText);
  layout_ = new QGridLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->addWidget(table_, 0, 0, 1, 2);
  layout_->addWidget(add_, 1, 0);
  layout_->addWidget(remove_, 1, 1);
  layout_->addWidget(message_, 2, 0, 1, 2);
  connect(add_, &QPushButton::clicked, this, [this] { AddRow(); });
  connect(remove_, &QPushButton::clicked, this, [this] { RemoveRow(); });
  connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!filling_) CellEdited(item);
  });
}

std::size_t EditableTable::RowToRemove(std::size_t rows) const {
  const int row = table_->currentRow();
  return row >= 0 && static_cast<std::size_t>(row) < rows ? static_cast<std::size_t>(row)
                                                          : rows - 1;
}

void EditableTable::Refuse(const QString& why) { message_->setText(why); }

void EditableTable::Changed() {
  message_->setText(empty_);
  if (changed_) changed_();
}

}  // namespace nivalor::window
