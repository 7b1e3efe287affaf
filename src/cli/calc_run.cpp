#include "cli/calc_run.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "cli/calc_report.h"
#include "mix/loop_po2.h"
#include "mix/mix_model.h"
#include "mix/number_text.h"
#include "mix/plan_check.h"
#include "nivalor_version.h"

namespace nivalor::cli {

namespace {

constexpr std::string_view kUsage =
    "Aufruf: nivalor-calc [--t-min M] [--t-max M] [--vo2-min L] [--vo2-max L]\n"
    "                     [--po2-min B] [--po2-max B] [--json]\n"
    "\n"
    "Berechnet Dosierung und O2-Anteil des Dosiergases für ein aktives SCR mit\n"
    "konstanter Massenstromdosierung, dazu die EAD an der maximalen Tiefe und den\n"
    "pO2 im Loop an den vier Ecken der Planung.\n"
    "\n"
    "  --t-min M     min. Einsatztiefe [m] (Startwert 0)\n"
    "  --t-max M     max. Einsatztiefe [m] (Startwert 40)\n"
    "  --vo2-min L   min. O2 Verbrauch [l/min] (Startwert 0.3)\n"
    "  --vo2-max L   max. O2 Verbrauch [l/min] (Startwert 2.0)\n"
    "  --po2-min B   min. tolerierter pO2 [bar] (Startwert 0.2)\n"
    "  --po2-max B   max. tolerierter pO2 [bar] (Startwert 1.6)\n"
    "  --json        Ergebnis als JSON-Objekt\n"
    "  --help        diese Hilfe\n"
    "  --version     die Version\n"
    "\n"
    "Zahlen dürfen \".\" oder \",\" als Dezimalzeichen haben. Die Ergebnistexte\n"
    "folgen dem Dezimalzeichen der Sprachumgebung (LC_ALL, LC_NUMERIC, LANG).\n"
    "Exit-Status: 0 Erfolg, 2 ungültige Eingabe oder Rechenfehler, 3 die Planung\n"
    "hat Probleme (keine Lösung, unmögliches Gas, kein stabiler Zustand, ...).\n"
    "Nur eine Planungshilfe: kein Ersatz für Ausbildung und die Grenzen des\n"
    "Geräteherstellers.\n";

struct InputOption {
  std::string_view name;
  double mix::TMixModel::*field;
};

constexpr InputOption kInputOptions[] = {
    {"--t-min", &mix::TMixModel::t_min},     {"--t-max", &mix::TMixModel::t_max},
    {"--vo2-min", &mix::TMixModel::vo2_min}, {"--vo2-max", &mix::TMixModel::vo2_max},
    {"--po2-min", &mix::TMixModel::po2_min}, {"--po2-max", &mix::TMixModel::po2_max},
};

// Bad input, reported on one line.
class BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number with "." or "," as its decimal mark, within the double range.
double ParseInput(std::string_view option, const std::string& text) {
  const char mark = text.find(',') != std::string::npos ? ',' : '.';
  long double value = 0;
  try {
    value = mix::ParseNumber(text, mark);
  } catch (const mix::EConvertError& e) {
    throw BadInput("Option " + std::string(option) + ": " + e.what());
  }
  const double stored = static_cast<double>(value);
  if (!std::isfinite(stored)) {
    throw BadInput("Option " + std::string(option) + ": '" + text +
                   "' liegt außerhalb des Zahlenbereichs");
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

const InputOption* FindInputOption(std::string_view name) {
  for (const InputOption& option : kInputOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

struct Request {
  mix::TMixModel model;
  bool json = false;
  bool help = false;
  bool version = false;
};

Request ParseArguments(std::span<const std::string> args) {
  Request request;
  mix::SetStartValues(request.model);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      request.help = true;
      return request;
    }
    if (arg == "--version") {
      request.version = true;
      return request;
    }
    if (arg == "--json") {
      request.json = true;
      continue;
    }
    // "--t-max 30" or "--t-max=30"
    const std::size_t equals = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(0, equals);
    const InputOption* option = FindInputOption(name);
    if (option == nullptr) {
      throw BadInput(arg.starts_with("-") ? "unbekannte Option '" + arg + "'"
                                          : "unerwartetes Argument '" + arg + "'");
    }
    std::string text;
    if (equals != std::string::npos) {
      text = arg.substr(equals + 1);
    } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
      // A following option is no value; "-10" is one.
      text = args[++i];
    } else {
      throw BadInput("Option " + arg + ": Wert fehlt");
    }
    request.model.*option->field = ParseInput(option->name, text);
  }
  return request;
}

}  // namespace

int RunCalc(std::span<const std::string> args, char separator, std::ostream& out,
            std::ostream& err) {
  std::string report;
  std::vector<mix::PlanProblem> problems;
  try {
    Request request = ParseArguments(args);
    if (request.help) {
      out << kUsage;
      return kExitOk;
    }
    if (request.version) {
      out << "nivalor-calc " NIVALOR_VERSION "\n";
      return kExitOk;
    }
    try {
      mix::Recalculate(request.model);
    } catch (const std::exception& e) {
      throw BadInput(std::string("Berechnung: ") + e.what());
    }
    mix::SetDecimalSeparator(separator);
    problems = mix::CheckPlan(request.model, mix::PlanCorners(request.model));
    report =
        request.json ? JsonReport(request.model, problems) : TextReport(request.model, problems);
  } catch (const std::exception& e) {
    err << "nivalor-calc: " << OneLine(e.what()) << "\n";
    return kExitBadInput;
  }
  out << report;
  return problems.empty() ? kExitOk : kExitPlanProblem;
}

}  // namespace nivalor::cli
