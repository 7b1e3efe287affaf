// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_run.h"

#include <unistd.h>

#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QSizeF>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "chart/chart_content.h"
#include "chart/chart_drawing.h"
#include "chart/dive_profile.h"
#include "chart/picture_file.h"
#include "chart/plan_card.h"
#include "cli/calc_options.h"
#include "cli/calc_report.h"
#include "cli/check_report.h"
#include "files/whole_file.h"
#include "mix/mix_model.h"
#include "mix/plan.h"
#include "mix/setup_check.h"
#include "nivalor_version.h"
#include "texts/catalogue.h"
#include "texts/language.h"

namespace nivalor::cli {

namespace {

const texts::Catalogue& Texts() { return texts::Texts(); }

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
  std::function<chart::ProfileContent()> profile;  // a checked setup's dive
};

// The size of a chart file, in points.
constexpr QSizeF kChartSize(720, 450);

std::string FileFailure(const std::string& path, const files::FileError& error) {
  return Texts().FileNotWritten(path, Texts().FileFaultText(error));
}

// The kind of file a path asks for, or bad input naming the option.
chart::FileKind KindFor(const std::string& option, const std::string& path) {
  const std::optional<chart::FileKind> kind =
      chart::KindOfFile(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!kind) {
    throw BadInput(Texts().BadOptionValue(
        option, Texts().ChartWord(texts::ChartText::kUnknownFileKind) + " ('" + path + "')"));
  }
  return *kind;
}

// A drawn file, written beside its place but not yet in it.
files::PreparedFile Prepare(const std::string& path, const std::optional<QByteArray>& drawn) {
  if (!drawn) throw BadInput(Texts().CalculationFailed(path));
  auto prepared = files::PreparedFile::Prepare(path, drawn->toStdString());
  if (const auto* error = std::get_if<files::FileError>(&prepared)) {
    throw BadInput(FileFailure(path, *error));
  }
  return std::move(std::get<files::PreparedFile>(prepared));
}

// The chart and the card, where they are asked for, ready to take their places:
// a run that fails leaves every file as it was.
std::vector<files::PreparedFile> PrepareFiles(const Request& request, const Outcome& outcome) {
  const std::optional<std::string> files[] = {request.chart_file, request.card_file,
                                              request.profile_file};
  for (std::size_t i = 0; i < std::size(files); ++i) {
    for (std::size_t j = i + 1; j < std::size(files); ++j) {
      if (files[i] && files[j] && files::SameTarget(*files[i], *files[j])) {
        throw BadInput(Texts().SameFileTwice(*files[j]));
      }
    }
  }
  for (const std::optional<std::string>& file : files) {
    if (file && files::SameFileAs(*file, STDOUT_FILENO)) {
      throw BadInput(FileFailure(*file, {files::FileFault::kIsTheReport, *file}));
    }
  }
  std::vector<files::PreparedFile> prepared;
  // A picture of the chart's size, drawn from its content.
  const auto picture = [&prepared](const char* option, const std::string& path, const auto& content,
                                   const auto& draw) {
    prepared.push_back(Prepare(path, chart::DrawPicture(KindFor(option, path), kChartSize,
                                                        [&](QPainter& painter, const QRectF& area) {
                                                          draw(painter, area, content,
                                                               chart::PaperInk());
                                                        })));
  };
  if (request.chart_file)
    picture("--chart", *request.chart_file, outcome.chart(), chart::DrawChart);
  if (request.profile_file) {
    picture("--profile", *request.profile_file, outcome.profile(), chart::DrawProfile);
  }
  if (request.card_file) {
    const chart::CardContent content = outcome.card();
    const chart::FileKind kind = KindFor("--card", *request.card_file);
    prepared.push_back(Prepare(
        *request.card_file,
        chart::DrawPages(
            kind, chart::UsersPaper(),
            {QString::fromStdString(content.title), QString::fromStdString(content.subject)},
            [&content](QPainter& painter, const QRectF& page, const chart::NextPage& next_page) {
              chart::DrawCard(painter, page, content, next_page);
            })));
  }
  return prepared;
}

// Charts and cards are drawn without a display, on Qt's offscreen platform, in an
// application of their own where the caller has none.
std::unique_ptr<QGuiApplication> PictureApplication() {
  if (QGuiApplication::instance() != nullptr) return nullptr;
  // Qt's notes on its environment (no runtime folder, ...) are not the calculator's
  // output: stderr keeps its one line for the user. Qt's errors still go there.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
      std::cerr << "nivalor-calc: " << message.toStdString() << "\n";
    }
  });
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "nivalor-calc";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

template <class Calculation>
auto Calculated(Calculation&& calculation) {
  try {
    return calculation();
  } catch (const std::exception& e) {
    throw BadInput(Texts().CalculationFailed(Texts().ErrorMessage(e)));
  }
}

// Refuses the first field that holds an impossible value, or one outside its
// range: naming its option, or the saved setup it came from.
void RefuseImpossibleFields(const mix::SetupInputs& setup, const Request& request,
                            mix::NumberStyle style) {
  const std::optional<mix::SetupField> field = mix::FirstRefusedField(setup);
  if (!field) return;
  const std::string reason = Texts().RefusedSetupField(*field, setup, style);
  if (request.saved && !request.given[static_cast<std::size_t>(*field)]) {
    throw BadInput(Texts().UnusableSavedSetup(*request.saved, reason));
  }
  throw BadInput(Texts().BadOptionValue("--" + std::string(mix::Describe(*field).option), reason));
}

Outcome PlanOutcome(Request& request, mix::NumberStyle style) {
  // A plan takes the tolerances of a setup's fields; the others keep their defaults.
  RefuseImpossibleFields(request.setup, request, style);
  const mix::PlanResult plan = Calculated([&] {
    mix::Recalculate(request.model);
    return mix::Plan(request.model, mix::TolerancesOf(request.setup));
  });
  std::string report = request.json ? JsonReport(plan, style) : Texts().CalcReport(plan, style);
  return {std::move(report),
          plan.problems,
          [plan, style] { return chart::PlanChart(plan, style, Texts()); },
          [plan, style] { return chart::PlanCard(plan, style, Texts(), QDate::currentDate()); },
          {}};  // a plan has no dive
}

// The setup to check: a saved one's fields where the options give none.
mix::SetupInputs SetupToCheck(const Request& request, const settings::SetupStore& setups,
                              mix::NumberStyle style) {
  mix::SetupInputs setup = request.setup;
  setup.plan = request.model;
  if (request.saved) {
    const settings::LoadedSetups loaded = setups.Load();
    const settings::SavedSetup* saved = settings::FindSetup(loaded.setups, *request.saved);
    if (saved == nullptr) {
      if (loaded.problem) {
        throw BadInput(Texts().StoreProblemText(*loaded.problem, setups.Path(), loaded.error));
      }
      if (const auto* skipped = settings::FindSkipped(loaded.skipped, *request.saved)) {
        throw BadInput(Texts().SkippedSetupNamed(*skipped));
      }
      throw BadInput(Texts().UnknownSetup(*request.saved));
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
  RefuseImpossibleFields(setup, request, style);
  // The given levels, or the one level of a dive without them (the planned
  // maximum depth for the bottom time), as one rule.
  const std::vector<mix::DiveLevel> levels = mix::LevelsOf(setup);
  if (const std::optional<mix::BadLevel> bad = mix::FirstBadLevel(levels)) {
    const mix::DiveLevel& named = levels[std::min(bad->index, levels.size() - 1)];
    if (!setup.levels.empty()) {
      throw BadInput(Texts().BadOptionValue("--level", Texts().BadLevelText(*bad, named, style)));
    }
    const bool depth = bad->fault == mix::LevelFault::kTooDeep;
    throw BadInput(Texts().BadOptionValue(depth ? "--t-max" : "--time",
                                          Texts().BadBottomTimeText(*bad, named, style)));
  }
  if (const std::optional<mix::BadDay> bad = mix::FirstBadEarlierDive(setup.earlier_dives)) {
    const bool level = bad->fault == mix::DayFault::kBadLevel;
    throw BadInput(Texts().BadOptionValue(level ? "--level" : "--surface",
                                          Texts().BadDayText(*bad, setup.earlier_dives, style)));
  }
  // With levels, the depth range and the bottom time are theirs.
  return mix::Profiled(setup);
}

Outcome CheckOutcome(const Request& request, const settings::SetupStore& setups,
                     mix::NumberStyle style) {
  const mix::SetupInputs setup = SetupToCheck(request, setups, style);
  const mix::SetupResult result = Calculated([&] { return mix::CheckSetup(setup); });
  std::string report = request.json ? CheckJsonReport(setup, result, style)
                                    : Texts().CheckReport(setup, result, style);
  return {std::move(report), result.problems,
          [setup, result, style] { return chart::SetupChart(setup, result, style, Texts()); },
          [setup, result, style] {
            return chart::SetupCard(setup, result, style, Texts(), QDate::currentDate());
          },
          [setup, result, style] { return chart::DayProfile(setup, result, style, Texts()); }};
}

}  // namespace

std::unique_ptr<QCoreApplication> CalcApplication(std::span<const std::string> args) {
  // As the options are read: with one dash or two, the file next or after "=".
  const bool pictures = std::any_of(args.begin(), args.end(), [](std::string_view arg) {
    if (!arg.starts_with('-')) return false;
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    const std::string_view name = arg.substr(0, arg.find('='));
    return name == "chart" || name == "card" || name == "profile";
  });
  std::unique_ptr<QCoreApplication> application;
  if (pictures) {
    application = PictureApplication();
  } else {
    static int argc = 1;
    static char name[] = "nivalor-calc";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QCoreApplication>(argc, argv);
  }
  texts::UseUserLanguage(*application);
  return application;
}

int RunCalc(std::span<const std::string> args, mix::NumberStyle style,
            const settings::SetupStore& setups, std::ostream& out, std::ostream& err) {
  const auto bad_input = [&err](const std::string& message) {
    err << "nivalor-calc: " << OneLine(message) << "\n";
    return kExitBadInput;
  };
  // The answer written and flushed at once, so that a write that fails keeps its
  // reason (the error of the write that failed, however long the answer is).
  const auto written = [&out, &bad_input](const std::string& text) -> std::optional<int> {
    errno = 0;
    out << text;
    out.flush();
    if (out.good()) return std::nullopt;
    const int error = errno;
    return bad_input(Texts().OutputLost({files::FaultOf(error), "", error}));
  };
  Outcome outcome;
  std::vector<files::PreparedFile> prepared;
  std::unique_ptr<QGuiApplication> pictures;
  try {
    Request request = ParseArguments(args, style);
    if (request.help || request.version) {
      return written(request.help ? Texts().CalcUsage() : "nivalor-calc " NIVALOR_VERSION "\n")
          .value_or(kExitOk);
    }
    outcome = request.check ? CheckOutcome(request, setups, style) : PlanOutcome(request, style);
    if (request.chart_file || request.card_file || request.profile_file) {
      pictures = PictureApplication();
    }
    prepared = PrepareFiles(request, outcome);
  } catch (const std::exception& e) {
    return bad_input(Texts().ErrorMessage(e));
  }
  // The files are written beside their places; the report next: a report that
  // cannot be written is a failed run, and then no file takes its place either.
  if (const std::optional<int> failed = written(outcome.report)) return *failed;
  // Each place once more, so that no file is placed where another one cannot be.
  for (const files::PreparedFile& file : prepared) {
    if (const std::optional<files::FileError> error = file.CheckPlace()) {
      return bad_input(FileFailure(error->path, *error));
    }
  }
  for (files::PreparedFile& file : prepared) {
    if (const std::optional<files::FileError> error = file.Commit()) {
      return bad_input(FileFailure(error->path, *error));
    }
  }
  return mix::HasWarning(outcome.problems) ? kExitPlanProblem : kExitOk;
}

}  // namespace nivalor::cli
