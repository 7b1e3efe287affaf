// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "cli/json_values.h"
#include "mix/loop_po2.h"
#include "texts/catalogue.h"
#include "texts/result_texts.h"

namespace nivalor::cli {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

const char* const kCornerKeys[4] = {"t_min_vo2_min", "t_min_vo2_max", "t_max_vo2_min",
                                    "t_max_vo2_max"};

}  // namespace

std::string JsonReport(const mix::TMixModel& m, const std::vector<mix::PlanProblem>& problems,
                       mix::NumberStyle style) {
  QJsonObject report;
  for (const mix::ModelField& field : mix::kModelFields) {
    report.insert(QString::fromLatin1(field.name), m.*field.field);
  }
  const texts::ResultTexts results = texts::FormatResults(m, style);
  report.insert("texts", QJsonObject{{"Edit13", Q(results.dosierung)},
                                     {"Edit14", Q(results.o2_percent)},
                                     {"Label18", Q(results.ead_min)},
                                     {"Label20", Q(results.ead_max)}});
  QJsonObject corners;
  const auto plan_corners = mix::PlanCorners(m);
  for (std::size_t i = 0; i < plan_corners.size(); ++i) {
    corners.insert(QString::fromLatin1(kCornerKeys[i]), JsonNumber(plan_corners[i].po2));
  }
  report.insert("loop_po2", corners);
  report.insert("warnings", JsonProblems(problems, mix::Level::kWarning, style));
  report.insert("notices", JsonProblems(problems, mix::Level::kNotice, style));

  const mix::PlanFacts facts = mix::FactsOf(m);
  report.insert("loop_po2_surface",
                QJsonObject{{"vo2_min", JsonNumber(facts.surface_po2_vo2_min)},
                            {"vo2_max", JsonNumber(facts.surface_po2_vo2_max)}});
  report.insert("dosing_gas_mod_m", JsonNumber(facts.dosing_gas_mod));
  report.insert("flush_safe",
                facts.flush_safe
                    ? QJsonValue(QJsonObject{{"dosierung", facts.flush_safe->dosierung},
                                             {"fo2_dosiergas", facts.flush_safe->fo2_dosiergas}})
                    : QJsonValue(QJsonValue::Null));
  return QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace nivalor::cli
