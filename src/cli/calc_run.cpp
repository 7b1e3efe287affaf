// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_run.h"

#include <QDate>
#include <QGuiApplication>
#include <QSizeF>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include "chart/chart_content.h"
#include "chart/chart_drawing.h"
#include "chart/picture_file.h"
#include "chart/plan_card.h"
#include "cli/calc_options.h"
#include "cli/calc_report.h"
#include "cli/check_report.h"
#include "mix/loop_po2.h"
#include "mix/mix_model.h"
#include "mix/plan_check.h"
#include "mix/setup_check.h"
#include "nivalor_version.h"
#include "texts/catalogue.h"

namespace nivalor::cli {

namespace {

const texts::Catalogue& Texts() { return texts::German(); }

// The message on one line, whatever the user's text holds: control characters
// are written as escapes (a newline as "\n").
std::string OneLine(std::string_view message) {
  std::string line;
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (byte < 0x20 || byte == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      line += escape;
    } else {
      line += c;
    }
  }
  return line;
}

// A report, what it found, and its chart and card for the files asked for.
struct Outcome {
  std::string report;
  std::vector<mix::PlanProblem> problems;
  std::function<chart::ChartContent()> chart;
  std::function<chart::CardContent()> card;
};

// The size of a chart file, in points.
constexpr QSizeF kChartSize(720, 450);

void WriteFile(const std::string& option, const std::string& path, bool page,
               const chart::Painting& painting) {
  const QString file = QString::fromStdString(path);
  const std::optional<chart::FileKind> kind = chart::KindOfFile(file);
  if (!kind) {
    throw BadInput(Texts().BadOptionValue(
        option, Texts().ChartWord(texts::ChartText::kUnknownFileKind) + " ('" + path + "')"));
  }
  if (QGuiApplication::instance() == nullptr) {
    throw std::logic_error("charts are drawn in a QGuiApplication");
  }
  const std::optional<std::string> failed =
      page ? chart::WritePage(file, *kind, chart::UsersPaper(), painting)
           : chart::WritePicture(file, *kind, kChartSize, painting);
  if (failed) throw BadInput(Texts().FileNotWritten(path, *failed));
}

// The chart and the card, where they are asked for; written before the report,
// so that a file that cannot be written leaves stdout empty.
void WriteFiles(const Request& request, const Outcome& outcome) {
  if (request.chart_file) {
    const chart::ChartContent content = outcome.chart();
    WriteFile("--chart", *request.chart_file, false,
              [&content](QPainter& painter, const QRectF& area) {
                chart::DrawChart(painter, area, content);
              });
  }
  if (request.card_file) {
    const chart::CardContent content = outcome.card();
    WriteFile("--card", *request.card_file, true,
              [&content](QPainter& painter, const QRectF& area) {
                chart::DrawCard(painter, area, content);
              });
  }
}

template <class Calculation>
auto Calculated(Calculation&& calculation) {
  try {
    return calculation();
  } catch (const std::exception& e) {
    throw BadInput(Texts().CalculationFailed(Texts().ErrorMessage(e)));
  }
}

Outcome PlanOutcome(Request& request, mix::NumberStyle style) {
  Calculated([&] {
    mix::Recalculate(request.model);
    return 0;
  });
  std::vector<mix::PlanProblem> problems =
      Calculated([&] { return mix::CheckPlan(request.model, mix::PlanCorners(request.model)); });
  std::string report = request.json ? JsonReport(request.model, problems, style)
                                    : Texts().CalcReport(request.model, problems, style);
  const mix::TMixModel& plan = request.model;
  return {std::move(report), problems,
          [&plan, problems, style] { return chart::PlanChart(plan, problems, style, Texts()); },
          [&plan, problems, style] {
            return chart::PlanCard(plan, problems, style, Texts(), QDate::currentDate());
          }};
}

// The setup to check: a saved one's fields where the options give none.
mix::SetupInputs SetupToCheck(const Request& request, const settings::SetupStore& setups) {
  mix::SetupInputs setup = request.setup;
  setup.plan = request.model;
  if (request.saved) {
    const settings::LoadedSetups loaded = setups.Load();
    const settings::SavedSetup* saved = settings::FindSetup(loaded.setups, *request.saved);
    if (saved == nullptr) {
      const bool file_unusable =
          loaded.problem && *loaded.problem != settings::StoreProblem::kEntriesSkipped;
      throw BadInput(file_unusable
                         ? Texts().StoreProblemText(*loaded.problem, setups.Path().toStdString())
                         : Texts().UnknownSetup(*request.saved));
    }
    const mix::SetupInputs given = setup;
    settings::ApplySaved(*saved, setup);
    for (std::size_t i = 0; i < mix::kSetupFields.size(); ++i) {
      if (request.given[i]) setup.*mix::kSetupFields[i].member = given.*mix::kSetupFields[i].member;
    }
  }
  for (const mix::SetupField field : {mix::SetupField::kGas, mix::SetupField::kFlow}) {
    if (!request.saved && !request.given[static_cast<std::size_t>(field)]) {
      throw BadInput(Texts().MissingSetupOption("--" + std::string(mix::Describe(field).option)));
    }
  }
  if (const std::optional<mix::SetupField> field = mix::FirstImpossibleField(setup)) {
    throw BadInput(Texts().BadOptionValue("--" + std::string(mix::Describe(*field).option),
                                          Texts().ImpossibleSetupField(*field)));
  }
  return setup;
}

Outcome CheckOutcome(const Request& request, const settings::SetupStore& setups,
                     mix::NumberStyle style) {
  const mix::SetupInputs setup = SetupToCheck(request, setups);
  const mix::SetupResult result = Calculated([&] { return mix::CheckSetup(setup); });
  std::string report = request.json ? CheckJsonReport(setup, result, style)
                                    : Texts().CheckReport(setup, result, style);
  return {std::move(report), result.problems,
          [setup, result, style] { return chart::SetupChart(setup, result, style, Texts()); },
          [setup, result, style] {
            return chart::SetupCard(setup, result, style, Texts(), QDate::currentDate());
          }};
}

}  // namespace

int RunCalc(std::span<const std::string> args, mix::NumberStyle style,
            const settings::SetupStore& setups, std::ostream& out, std::ostream& err) {
  Outcome outcome;
  try {
    Request request = ParseArguments(args);
    if (request.help) {
      out << Texts().CalcUsage();
      return kExitOk;
    }
    if (request.version) {
      out << "nivalor-calc " NIVALOR_VERSION "\n";
      return kExitOk;
    }
    outcome = request.check ? CheckOutcome(request, setups, style) : PlanOutcome(request, style);
    WriteFiles(request, outcome);
  } catch (const std::exception& e) {
    err << "nivalor-calc: " << OneLine(Texts().ErrorMessage(e)) << "\n";
    return kExitBadInput;
  }
  out << outcome.report;
  const bool warned = std::any_of(
      outcome.problems.begin(), outcome.problems.end(),
      [](const auto& problem) { return mix::LevelOf(problem.kind) == mix::Level::kWarning; });
  return warned ? kExitPlanProblem : kExitOk;
}

}  // namespace nivalor::cli
