// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <functional>

class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace nivalor::window {

// A table whose rows the user types, with buttons to add and remove a row and a
// line under them that says what an empty table means, or why an entry was
// refused. What a row holds, and what makes it refused, is the subclass's.
class EditableTable : public QWidget {
 public:
  // The words a table is made with: its columns; its name, its buttons', and
  // what an empty table means.
  struct Words {
    QStringList columns;
    QString name, add, remove, empty;
  };

  // Runs after every accepted change of the rows.
  void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

  // The controls, for tests and assistive tools.
  QTableWidget* Table() const { return table_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* RemoveButton() const { return remove_; }
  QLabel* Message() const { return message_; }

 protected:
  EditableTable(const Words& words, QWidget* parent);

  virtual void AddRow() = 0;
  virtual void RemoveRow() = 0;
  virtual void CellEdited(QTableWidgetItem* item) = 0;

  // The row a removal takes of `rows`: the current one, else the last.
  std::size_t RowToRemove(std::size_t rows) const;
  // Says why an entry was refused, in place of what an empty table means.
  void Refuse(const QString& why);
  // After an accepted change: the line says again what an empty table means.
  void Changed();
  // The layout, for what a subclass shows under the line.
  QGridLayout* Layout() const { return layout_; }

  bool filling_ = false;  // the table is being written, not edited

 private:
  QString empty_;
  std::function<void()> changed_;
  QTableWidget* table_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QLabel* message_ = nullptr;
  QGridLayout* layout_ = nullptr;
};

}  // namespace nivalor::window
