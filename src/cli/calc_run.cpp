#include "cli/calc_run.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "cli/calc_report.h"
#include "mix/inputs.h"
#include "mix/loop_po2.h"
#include "mix/mix_model.h"
#include "mix/plan_check.h"
#include "nivalor_version.h"
#include "texts/catalogue.h"

namespace nivalor::cli {

namespace {

const texts::Catalogue& Texts() { return texts::German(); }

// Bad input, reported on one line.
class BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number with "." or "," as its decimal mark, within the double range.
double ParseInput(const std::string& option, const std::string& text) {
  const mix::NumberStyle written{text.find(',') != std::string::npos ? ',' : '.'};
  long double value = 0;
  try {
    value = mix::ParseNumber(text, written);
  } catch (const mix::EConvertError& e) {
    throw BadInput(Texts().BadOptionValue(option, e.what()));
  }
  const double stored = static_cast<double>(value);
  if (!std::isfinite(stored)) {
    throw BadInput(Texts().BadOptionValue(option, Texts().BeyondNumberRange(text)));
  }
  return stored;
}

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

QString Q(const std::string& text) { return QString::fromStdString(text); }

struct Request {
  mix::TMixModel model;
  bool json = false;
  bool help = false;
  bool version = false;
};

// What QCommandLineParser would read otherwise: an input option with its value
// missing (at the end, or followed by another "--" option), and a switch given
// a value ("--json=1"), which is no option of ours.
void RejectWhatTheParserWouldTake(std::span<const std::string> args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    for (const mix::InputDescription& input : mix::kInputs) {
      if (arg == "--" + std::string(input.option) &&
          (i + 1 == args.size() || args[i + 1].starts_with("--"))) {
        throw BadInput(Texts().MissingValue(arg));
      }
    }
    for (const char* flag : {"--json=", "--help=", "--version="}) {
      if (arg.starts_with(flag)) throw BadInput(Texts().UnknownOption(arg));
    }
  }
}

// The argument as typed that the parser found to be an unknown option `name`.
std::string TypedArgument(std::span<const std::string> args, const QString& name) {
  for (const std::string& arg : args) {
    const std::string_view plain = std::string_view(arg).substr(0, arg.find('='));
    if (plain == "-" + name.toStdString() || plain == "--" + name.toStdString()) return arg;
  }
  return "--" + name.toStdString();
}

Request ParseArguments(std::span<const std::string> args) {
  RejectWhatTheParserWouldTake(args);
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption json(QStringLiteral("json"));
  parser.addOptions({help, version, json});
  for (const mix::InputDescription& input : mix::kInputs) {
    parser.addOption(QCommandLineOption(QString::fromLatin1(input.option), {}, "value"));
  }
  QStringList arguments{QStringLiteral("nivalor-calc")};
  for (const std::string& arg : args) arguments << Q(arg);

  const bool parsed = parser.parse(arguments);
  if (!parser.unknownOptionNames().empty()) {
    throw BadInput(Texts().UnknownOption(TypedArgument(args, parser.unknownOptionNames().front())));
  }
  if (!parsed) throw BadInput(parser.errorText().toStdString());
  if (!parser.positionalArguments().empty()) {
    throw BadInput(Texts().UnexpectedArgument(parser.positionalArguments().front().toStdString()));
  }

  Request request;
  request.help = parser.isSet(help);
  request.version = parser.isSet(version);
  request.json = parser.isSet(json);
  mix::SetStartValues(request.model);
  for (const mix::InputDescription& input : mix::kInputs) {
    const QString name = QString::fromLatin1(input.option);
    // The last occurrence wins.
    if (parser.isSet(name)) {
      request.model.*input.field =
          ParseInput("--" + std::string(input.option), parser.value(name).toStdString());
    }
  }
  return request;
}

}  // namespace

int RunCalc(std::span<const std::string> args, mix::NumberStyle style, std::ostream& out,
            std::ostream& err) {
  std::string report;
  std::vector<mix::PlanProblem> problems;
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
    try {
      mix::Recalculate(request.model);
    } catch (const std::exception& e) {
      throw BadInput(Texts().CalculationFailed(Texts().ErrorMessage(e)));
    }
    problems = mix::CheckPlan(request.model, mix::PlanCorners(request.model));
    report = request.json ? JsonReport(request.model, problems, style)
                          : Texts().CalcReport(request.model, problems, style);
  } catch (const std::exception& e) {
    err << "nivalor-calc: " << OneLine(Texts().ErrorMessage(e)) << "\n";
    return kExitBadInput;
  }
  out << report;
  const bool warned = std::any_of(problems.begin(), problems.end(), [](const auto& problem) {
    return mix::LevelOf(problem.kind) == mix::Level::kWarning;
  });
  return warned ? kExitPlanProblem : kExitOk;
}

}  // namespace nivalor::cli
