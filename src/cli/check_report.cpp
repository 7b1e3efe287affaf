// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/check_report.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "cli/json_values.h"

namespace nivalor::cli {

namespace {

QJsonValue Window(const std::optional<mix::DepthWindow>& window) {
  if (!window) return QJsonValue(QJsonValue::Null);
  return QJsonObject{{"min", window->min}, {"max", window->max}};
}

std::optional<double> Percent(const std::optional<double>& fraction) {
  if (!fraction) return std::nullopt;
  return static_cast<double>(*fraction * 100.0L);
}

}  // namespace

std::string CheckJsonReport(const mix::SetupInputs& setup, const mix::SetupResult& r,
                            mix::NumberStyle style) {
  QJsonValue limited_by(QJsonValue::Null);
  if (r.max_depth) {
    limited_by = r.max_depth_limited_by == mix::DepthLimit::kDosingGas ? "dosing_gas" : "loop";
  }
  const QJsonObject check{
      {"gas_o2_percent", JsonNumber(Percent(setup.fo2))},
      {"flow", setup.flow},
      {"loop_o2_percent", QJsonObject{{"vo2_min", JsonNumber(Percent(r.loop_fraction_vo2_min))},
                                      {"vo2_max", JsonNumber(Percent(r.loop_fraction_vo2_max))}}},
      // The loop's fraction is its pO2 at 1 bar, the surface.
      {"loop_po2_surface", QJsonObject{{"vo2_min", JsonNumber(r.loop_fraction_vo2_min)},
                                       {"vo2_max", JsonNumber(r.loop_fraction_vo2_max)}}},
      {"depth_window_m", Window(r.depth_window)},
      {"dosing_gas_mod_m", JsonNumber(r.dosing_gas_mod)},
      {"max_depth_m", JsonNumber(r.max_depth)},
      {"max_depth_limited_by", limited_by},
      {"endurance_min", r.endurance},
      {"cns_percent", JsonNumber(r.cns_percent)},
      {"otu", r.otu},
      {"tolerance", QJsonObject{{"depth_window_m", Window(r.tolerance_window)}}},
  };
  const QJsonObject report{
      {"check", check},
      {"warnings", JsonProblems(r.problems, mix::Level::kWarning, style)},
      {"notices", JsonProblems(r.problems, mix::Level::kNotice, style)},
  };
  return QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace nivalor::cli
