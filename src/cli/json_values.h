// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <vector>

#include "mix/number_text.h"
#include "mix/plan_check.h"
#include "texts/rows.h"

namespace nivalor::cli {

// Puts the problems into `report` as "warnings" and "notices", each a list of
// {"kind", "text"} objects.
void InsertProblems(QJsonObject& report, const std::vector<mix::PlanProblem>& problems,
                    mix::NumberStyle style);

// Puts the JSON entries of every row into `report`, each at its key path.
template <class Id>
void InsertRows(QJsonObject& report, const std::vector<texts::Row<Id>>& rows);

// Puts `value` at the key path `key` ("loop_po2.t_min_vo2_min") of `report`.
void InsertAt(QJsonObject& report, const std::string& key, const texts::JsonValue& value);
// Puts an array of objects of numbers at the key path `key`.
void InsertAt(QJsonObject& report, const std::string& key,
              const std::vector<texts::JsonNumbers>& objects);

template <class Id>
void InsertRows(QJsonObject& report, const std::vector<texts::Row<Id>>& rows) {
  for (const texts::Row<Id>& row : rows) {
    for (const texts::JsonEntry& entry : row.json) InsertAt(report, entry.key, entry.value);
  }
}

}  // namespace nivalor::cli
