// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <iterator>

namespace nivalor::mix {

// Whether each row of a table keyed by an enum (its member `id`) stands at the
// place of its id, and the table has `ids` rows: then a row is found by its id
// as an index. For static_asserts beside the tables.
template <class Table>
constexpr bool KeyedInIdOrder(const Table& table, std::size_t ids) {
  if (std::size(table) != ids) return false;
  for (std::size_t i = 0; i < std::size(table); ++i) {
    if (static_cast<std::size_t>(table[i].id) != i) return false;
  }
  return true;
}

}  // namespace nivalor::mix
