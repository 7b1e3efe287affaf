// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace nivalor::texts {

// A value as the JSON report writes it: null, a number, a text, a yes or no, or
// an object of numbers that may each be null.
struct JsonNumbers {
  std::vector<std::pair<std::string, std::optional<double>>> members;
};
using JsonValue = std::variant<std::monostate, double, std::string, bool, JsonNumbers>;

// A number, or null where it has none.
inline JsonValue JsonOf(const std::optional<double>& value) {
  if (value) return *value;
  return std::monostate{};
}

// Where a row's value stands in the JSON report: a key path with "." between the
// names of nested objects ("loop_po2.t_min_vo2_min"), and the value there.
struct JsonEntry {
  std::string key;
  JsonValue value;
};

// Where a row stands in the reports and on the card.
enum class RowSection {
  kInputs,   // what the plan or check starts from
  kResults,  // what it gives
  kCorners,  // the loop pO2 at the four corners, under their heading
};

// One result, or one input, as every output shows it: the text report and the
// card write "caption value unit", the JSON report its entries, the windows the
// value in the place they keep for the row's id.
template <class Id>
struct Row {
  Id id;
  RowSection section;
  std::string caption;  // as written before the value, its colon included
  std::string value;    // the number or numbers in the user's style, or a word
  std::string unit;     // written after the value; may be empty
  std::vector<JsonEntry> json;
  bool continues_line = false;  // written on the line of the row before it (the EAD pair)
};

// The row's value with its unit: "62,5 min".
template <class Id>
std::string RowValue(const Row<Id>& row) {
  return row.unit.empty() ? row.value : row.value + ' ' + row.unit;
}

// The row as one line: "caption value unit".
template <class Id>
std::string RowText(const Row<Id>& row) {
  return row.caption.empty() ? RowValue(row) : row.caption + ' ' + RowValue(row);
}

// The lines of the rows of `section`, a row that continues a line joined to it.
template <class Id>
std::vector<std::string> RowLines(const std::vector<Row<Id>>& rows, RowSection section) {
  std::vector<std::string> lines;
  for (const Row<Id>& row : rows) {
    if (row.section != section) continue;
    if (row.continues_line && !lines.empty()) {
      lines.back() += "   " + RowText(row);
    } else {
      lines.push_back(RowText(row));
    }
  }
  return lines;
}

// The row of `id`, if the rows hold one.
template <class Id>
const Row<Id>* FindRow(const std::vector<Row<Id>>& rows, Id id) {
  for (const Row<Id>& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

}  // namespace nivalor::texts
