// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "mix/dive_day.h"
#include "mix/inputs.h"
#include "mix/oxygen_exposure.h"
#include "texts/catalogue.h"

namespace nivalor::cli {

namespace {

const texts::Catalogue& Texts() { return texts::Texts(); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The options that take a value, without their dashes: the six inputs, the setup's fields
// and the name of a saved setup.
std::vector<std::string> ValueOptions() {
  std::vector<std::string> options;
  for (const mix::InputDescription& input : mix::kInputs) options.emplace_back(input.option);
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    options.emplace_back(field.option);
  }
  for (const char* option : {"gf", "level", "surface", "days", "altitude", "surface-pressure",
                             "water", "arrived", "setup", "chart", "card", "profile"}) {
    options.emplace_back(option);
  }
  return options;
}

// A number with "." or "," as its decimal mark, within the double range, at
// extended precision.
mix::Ext ParseInput(const std::string& option, const std::string& text) {
  const mix::NumberStyle written{text.find(',') != std::string::npos ? ',' : '.'};
  mix::Ext value = 0;
  try {
    value = mix::ParseNumber(text, written);
  } catch (const mix::EConvertError& e) {
    throw BadInput(Texts().BadOptionValue(option, Texts().ErrorMessage(e)));
  }
  if (!std::isfinite(static_cast<double>(value))) {
    throw BadInput(Texts().BadOptionValue(option, Texts().BeyondNumberRange(text)));
  }
  return value;
}

// What QCommandLineParser would read otherwise: an option with its value missing
// (at the end, or followed by another "--" option), and a switch given a value
// ("--json=1"), which is no option of ours.
void RejectWhatTheParserWouldTake(std::span<const std::string> args,
                                  const std::vector<std::string>& value_options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    for (const std::string& option : value_options) {
      if (arg == "--" + option && (i + 1 == args.size() || args[i + 1].starts_with("--"))) {
        throw BadInput(Texts().MissingValue(arg));
      }
    }
    for (const char* flag : {"--json=", "--help=", "--version=", "--deco="}) {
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

// The value of the last occurrence of `option` as the bytes the user gave: a file
// name need not be UTF-8, which a QString could not keep.
std::string RawValue(std::span<const std::string> args, std::string_view option) {
  std::string value;
  for (std::size_t i = 0; i < args.size(); ++i) {
    for (const std::string_view dashes : {"--", "-"}) {
      const std::string name = std::string(dashes) + std::string(option);
      if (args[i] == name && i + 1 < args.size()) {
        value = args[i + 1];
      } else if (args[i].starts_with(name + "=")) {
        value = args[i].substr(name.size() + 1);
      }
    }
  }
  return value;
}

// Takes the setup's fields from the options; the last occurrence of each wins.
void ReadSetupFields(const QCommandLineParser& parser, Request& request) {
  for (std::size_t i = 0; i < mix::kSetupFields.size(); ++i) {
    const mix::SetupFieldDescription& field = mix::kSetupFields[i];
    const QString name = QString::fromLatin1(field.option);
    if (!parser.isSet(name)) continue;
    const std::string option = "--" + std::string(field.option);
    // The tolerances hold for a plan as for a setup; the rest is a setup's.
    const bool tolerance =
        field.id == mix::SetupField::kGasTolerance || field.id == mix::SetupField::kFlowTolerance;
    if (!request.check && !tolerance) throw BadInput(Texts().SetupOptionWithoutSetup(option));
    request.setup.*field.member =
        mix::HeldFrom(field, ParseInput(option, parser.value(name).toStdString()));
    request.given[i] = true;
  }
}

// "--gf LOW/HIGH": both gradient factors, in percent, as GF low and GF high.
void ReadGradientFactors(const QCommandLineParser& parser, Request& request) {
  const QString name = QStringLiteral("gf");
  if (!parser.isSet(name)) return;
  if (!request.check) throw BadInput(Texts().SetupOptionWithoutSetup("--gf"));
  const std::string text = parser.value(name).toStdString();
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos)
    throw BadInput(Texts().BadOptionValue("--gf", Texts().NotAGfPair(text)));
  for (const auto& [field, part] : {std::pair{mix::SetupField::kGfLow, text.substr(0, slash)},
                                    std::pair{mix::SetupField::kGfHigh, text.substr(slash + 1)}}) {
    const mix::SetupFieldDescription& description = mix::Describe(field);
    request.setup.*description.member = mix::HeldFrom(description, ParseInput("--gf", part));
    request.given[static_cast<std::size_t>(field)] = true;
  }
  // A pair out of order is named by the option that was typed.
  const std::optional<mix::SetupField> wrong = mix::FirstImpossibleField(request.setup);
  if (wrong == mix::SetupField::kGfLow || wrong == mix::SetupField::kGfHigh) {
    throw BadInput(Texts().BadOptionValue("--gf", Texts().ImpossibleSetupField(*wrong)));
  }
}

// "--level DEPTH:MINUTES", once for each level, in their order; the dive's levels
// are checked with the setup.
void ReadLevels(const QCommandLineParser& parser, Request& request) {
  const QString name = QStringLiteral("level");
  if (!parser.isSet(name)) return;
  if (!request.check) throw BadInput(Texts().SetupOptionWithoutSetup("--level"));
  for (const QString& value : parser.values(name)) {
    const std::string text = value.toStdString();
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
      throw BadInput(Texts().BadOptionValue("--level", Texts().NotALevel(text)));
    }
    request.setup.levels.push_back(
        {static_cast<double>(ParseInput("--level", text.substr(0, colon))),
         static_cast<double>(ParseInput("--level", text.substr(colon + 1)))});
  }
}

// How many "--level" options stand before each "--surface", in their order:
// the levels of each of the day's earlier dives.
std::vector<std::size_t> LevelsBeforeEachSurface(std::span<const std::string> args,
                                                 const std::vector<std::string>& value_options) {
  std::vector<std::size_t> counts;
  std::size_t levels = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    if (!name.starts_with('-')) continue;
    name.remove_prefix(name.starts_with("--") ? 2 : 1);
    const bool joined = name.find('=') != std::string_view::npos;  // "--level=30:10"
    name = name.substr(0, name.find('='));
    if (name == "level") ++levels;
    if (name == "surface") {
      counts.push_back(levels);
      levels = 0;
    }
    // An option's value is no option, whatever it looks like.
    if (!joined &&
        std::find(value_options.begin(), value_options.end(), name) != value_options.end()) {
      ++i;
    }
  }
  return counts;
}

// "--surface MINUTES" ends a dive of the day and starts the surface interval
// before the next: the levels before it are an earlier dive's, the levels
// after the last one the checked dive's. "--days N": the days in a row.
void ReadDay(const QCommandLineParser& parser, std::span<const std::string> args,
             const std::vector<std::string>& value_options, Request& request) {
  if (parser.isSet(QStringLiteral("days"))) {
    if (!request.check) throw BadInput(Texts().SetupOptionWithoutSetup("--days"));
    const std::string text = parser.value(QStringLiteral("days")).toStdString();
    const double days = static_cast<double>(ParseInput("--days", text));
    if (days != std::floor(days) || days < 1 || days > mix::kMostRepexDays) {
      throw BadInput(Texts().BadOptionValue("--days", Texts().DaysOutside(text)));
    }
    request.setup.days = static_cast<int>(days);
  }
  const QString name = QStringLiteral("surface");
  if (!parser.isSet(name)) return;
  if (!request.check) throw BadInput(Texts().SetupOptionWithoutSetup("--surface"));
  const QStringList intervals = parser.values(name);
  const std::vector<std::size_t> counts = LevelsBeforeEachSurface(args, value_options);
  std::vector<mix::DiveLevel>& levels = request.setup.levels;
  std::size_t first = 0;
  for (std::size_t dive = 0; dive < counts.size(); ++dive) {
    mix::EarlierDive earlier{
        {levels.begin() + static_cast<std::ptrdiff_t>(first),
         levels.begin() + static_cast<std::ptrdiff_t>(first + counts[dive])},
        static_cast<double>(
            ParseInput("--surface", intervals[static_cast<qsizetype>(dive)].toStdString()))};
    first += counts[dive];
    request.setup.earlier_dives.push_back(std::move(earlier));
  }
  levels.erase(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(first));
}

// "--altitude M" or "--surface-pressure BAR" and "--water salt|fresh": where
// the day is dived; "--arrived MIN": how long the diver has been there.
void ReadConditions(const QCommandLineParser& parser, mix::NumberStyle style, Request& request) {
  mix::Surroundings& where = request.setup.where;
  const auto given = [&](const char* option) {
    const QString name = QString::fromLatin1(option);
    if (!parser.isSet(name)) return std::optional<std::string>();
    if (!request.check) throw BadInput(Texts().SetupOptionWithoutSetup(std::string("--") + option));
    return std::optional(parser.value(name).toStdString());
  };
  const std::optional<std::string> altitude = given("altitude");
  const std::optional<std::string> pressure = given("surface-pressure");
  if (altitude && pressure) throw BadInput(Texts().AltitudeAndSurfacePressure());
  if (altitude) {
    const double metres = static_cast<double>(ParseInput("--altitude", *altitude));
    if (!(metres >= mix::kLowestAltitude && metres <= mix::kHighestAltitude)) {
      throw BadInput(Texts().BadOptionValue("--altitude", Texts().AltitudeOutside(*altitude)));
    }
    where.altitude = metres;
    where.surface_bar = mix::SurfaceBarAt(metres);
  }
  if (pressure) {
    const double bar = static_cast<double>(ParseInput("--surface-pressure", *pressure));
    if (!(bar >= mix::kLowestSurfaceBar && bar <= mix::kHighestSurfaceBar)) {
      throw BadInput(Texts().BadOptionValue("--surface-pressure",
                                            Texts().SurfacePressureOutside(*pressure, style)));
    }
    where.surface_bar = bar;
  }
  if (const std::optional<std::string> arrived = given("arrived")) {
    if (!altitude && !pressure) throw BadInput(Texts().ArrivedWithoutSite());
    const double minutes = static_cast<double>(ParseInput("--arrived", *arrived));
    if (!(minutes > 0 && minutes <= mix::kLongestSurfaceInterval)) {
      throw BadInput(Texts().BadOptionValue("--arrived", Texts().ArrivedOutside(*arrived)));
    }
    where.arrived = minutes;
  }
  if (const std::optional<std::string> water = given("water")) {
    if (*water == "salt") {
      where.water = mix::Water::kSalt;
    } else if (*water == "fresh") {
      where.water = mix::Water::kFresh;
    } else {
      throw BadInput(Texts().BadOptionValue("--water", Texts().WaterUnknown(*water)));
    }
  }
}

}  // namespace

Request ParseArguments(std::span<const std::string> args, mix::NumberStyle style) {
  const std::vector<std::string> value_options = ValueOptions();
  RejectWhatTheParserWouldTake(args, value_options);
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption json(QStringLiteral("json"));
  const QCommandLineOption deco(QStringLiteral("deco"));
  parser.addOptions({help, version, json, deco});
  for (const std::string& option : value_options) {
    parser.addOption(QCommandLineOption(Q(option), {}, QStringLiteral("value")));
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
      request.model.*input.field = static_cast<double>(
          ParseInput("--" + std::string(input.option), parser.value(name).toStdString()));
    }
  }
  request.check = parser.isSet(QStringLiteral("gas")) || parser.isSet(QStringLiteral("flow")) ||
                  parser.isSet(QStringLiteral("setup"));
  if (parser.isSet(QStringLiteral("setup"))) {
    request.saved = parser.value(QStringLiteral("setup")).toStdString();
  }
  ReadSetupFields(parser, request);
  ReadGradientFactors(parser, request);
  ReadLevels(parser, request);
  ReadDay(parser, args, value_options, request);
  ReadConditions(parser, style, request);
  if (parser.isSet(deco)) {
    if (!request.check) throw BadInput(Texts().SetupOptionWithoutSetup("--deco"));
    request.setup.deco_planned = true;
  }
  for (auto [option, file] :
       {std::pair{"chart", &request.chart_file}, std::pair{"card", &request.card_file},
        std::pair{"profile", &request.profile_file}}) {
    if (parser.isSet(QString::fromLatin1(option))) *file = RawValue(args, option);
  }
  if (request.profile_file && !request.check) {
    throw BadInput(Texts().SetupOptionWithoutSetup("--profile"));
  }
  return request;
}

}  // namespace nivalor::cli
