// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_report.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "cli/json_values.h"
#include "texts/catalogue.h"

namespace nivalor::cli {

std::string JsonReport(const mix::PlanResult& plan, mix::NumberStyle style) {
  QJsonObject report;
  for (const mix::ModelField& field : mix::kModelFields) {
    report.insert(QString::fromLatin1(field.name), plan.model.*field.field);
  }
  InsertRows(report, texts::Texts().PlanRowsOf(plan, style));
  InsertProblems(report, plan.problems, style);
  return QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace nivalor::cli
