// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/check_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/json_values.h"
#include "texts/catalogue.h"

namespace nivalor::cli {

namespace {

// The report's rows and tables of `result`'s dive, without its problems.
QJsonObject RowsAndTables(const mix::SetupInputs& setup, const mix::SetupResult& result,
                          mix::NumberStyle style) {
  QJsonObject report;
  InsertRows(report, texts::Texts().SetupRowsOf(setup, result, style));
  InsertAt(report, "dive.levels", texts::LevelJson(result.dive));
  InsertAt(report, "dive.deco.stops", texts::StopJson(result.dive));
  InsertAt(report, "dive.bailout.stops", texts::BailoutStopJson(result.dive));
  InsertAt(report, "dive.bailout.gas", texts::BailoutGasJson(result.dive));
  return report;
}

// The day of several dives: each as the report gives the checked one ("dive"),
// with the surface interval before it, and the day's oxygen totals.
QJsonObject DayJson(const mix::SetupInputs& setup, const mix::SetupResult& result,
                    const QJsonObject& checked, mix::NumberStyle style) {
  const mix::DayResult& day = result.day;
  QJsonArray dives;
  const std::size_t count = mix::DivesOfDay(result);
  for (std::size_t i = 0; i < count; ++i) {
    const mix::DayDive day_dive = mix::DiveOfDayAt(setup, result, i);
    QJsonObject dive = checked;
    if (i + 1 < count) {
      mix::SetupResult earlier = result;
      earlier.dive = day_dive.result;
      dive = RowsAndTables(setup, earlier, style).value("dive").toObject();
    }
    dive.insert("surface_interval_min", day_dive.interval_before
                                            ? QJsonValue(*day_dive.interval_before)
                                            : QJsonValue(QJsonValue::Null));
    dives.append(dive);
  }
  QJsonObject json{{"dives", dives},
                   {"carried_cns_percent", day.carried_cns_percent},
                   {"otu", day.otu},
                   {"otu_limit", day.otu_limit},
                   {"days", day.days}};
  json.insert("cns_percent",
              day.cns_percent ? QJsonValue(*day.cns_percent) : QJsonValue(QJsonValue::Null));
  return json;
}

// Where the day is dived: the surface pressure (and the altitude it is from),
// the water and its metres per bar.
QJsonObject ConditionsJson(const mix::Surroundings& where) {
  QJsonObject json{{"surface_pressure_bar", where.surface_bar},
                   {"water", mix::kWaterNames[static_cast<std::size_t>(where.water)]},
                   {"metres_per_bar", where.MetresPerBar()}};
  json.insert("altitude_m", where.altitude ? QJsonValue(*where.altitude) : QJsonValue());
  json.insert("arrived_min", where.arrived ? QJsonValue(*where.arrived) : QJsonValue());
  return json;
}

}  // namespace

std::string CheckJsonReport(const mix::SetupInputs& setup, const mix::SetupResult& result,
                            mix::NumberStyle style) {
  QJsonObject report = RowsAndTables(setup, result, style);
  // A single dive's report stays as it is; a day's gains the day.
  if (!result.day.earlier.empty()) {
    report.insert("day", DayJson(setup, result, report.value("dive").toObject(), style));
  }
  // A single dive in the planner's conditions too.
  if (!setup.where.Nominal()) report.insert("conditions", ConditionsJson(setup.where));
  InsertProblems(report, result.problems, style);
  return QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace nivalor::cli
