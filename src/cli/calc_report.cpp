#include "cli/calc_report.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "mix/loop_po2.h"
#include "mix/number_text.h"
#include "mix/result_texts.h"

namespace nivalor::cli {

namespace {

using mix::FormatFixed;

std::string JsonNumber(double value) {
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  return std::string(buffer, result.ptr);
}

std::string JsonNumber(const std::optional<double>& value) {
  return value ? JsonNumber(*value) : "null";
}

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 as is.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

// Joins "key": value pairs into one indented JSON object.
std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& members,
                       const std::string& indent) {
  std::string text = "{\n";
  for (std::size_t i = 0; i < members.size(); ++i) {
    text += indent + "  " + Quoted(members[i].first) + ": " + members[i].second;
    text += i + 1 < members.size() ? ",\n" : "\n";
  }
  return text + indent + "}";
}

const char* const kCornerKeys[4] = {"t_min_vo2_min", "t_min_vo2_max", "t_max_vo2_min",
                                    "t_max_vo2_max"};

}  // namespace

std::string TextReport(const mix::TMixModel& m, const std::vector<mix::PlanProblem>& problems) {
  const mix::ResultTexts results = mix::FormatResults(m);
  std::string text;
  text += "min. Einsatztiefe [m]: " + FormatFixed(m.t_min, 1) + "\n";
  text += "max. Einsatztiefe [m]: " + FormatFixed(m.t_max, 1) + "\n";
  text += "min. O2 Verbrauch [l/min]: " + FormatFixed(m.vo2_min, 1) + "\n";
  text += "max. O2 Verbrauch [l/min]: " + FormatFixed(m.vo2_max, 1) + "\n";
  text += "min. tolerierter pO2 [bar]: " + FormatFixed(m.po2_min, 1) + "\n";
  text += "max. tolerierter pO2 [bar]: " + FormatFixed(m.po2_max, 1) + "\n";
  text += "\n";
  text += "Dosierung [l/min]: " + results.dosierung + "\n";
  text += " %O2 Dosiergas [%]: " + results.o2_percent + "\n";
  text += "EAD : " + results.ead_min + " m  min   " + results.ead_max + " m  max\n";
  text += "\n";
  text += "pO2 im Loop:\n";
  for (const mix::PlanCorner& corner : mix::PlanCorners(m)) {
    text += "  " + mix::CornerLine(corner) + "\n";
  }
  if (!problems.empty()) {
    text += "\nWARNUNG, diese Planung taugt nicht zum Tauchen:\n";
    for (const mix::PlanProblem& problem : problems) text += "  - " + problem.text + "\n";
  }
  return text;
}

std::string JsonReport(const mix::TMixModel& m, const std::vector<mix::PlanProblem>& problems) {
  const mix::ResultTexts results = mix::FormatResults(m);
  const auto corners = mix::PlanCorners(m);
  std::vector<std::pair<std::string, std::string>> corner_members;
  for (int i = 0; i < 4; ++i) {
    corner_members.emplace_back(kCornerKeys[i], JsonNumber(corners[i].po2));
  }
  std::string warnings = "[";
  for (const mix::PlanProblem& problem : problems) {
    if (warnings.size() > 1) warnings += ",";
    warnings += "\n    {\"kind\": " + Quoted(mix::KindName(problem.kind)) +
                ", \"text\": " + Quoted(problem.text) + "}";
  }
  warnings += problems.empty() ? "]" : "\n  ]";

  return JsonObject(
             {
                 {"t_min", JsonNumber(m.t_min)},
                 {"t_max", JsonNumber(m.t_max)},
                 {"vo2_min", JsonNumber(m.vo2_min)},
                 {"vo2_max", JsonNumber(m.vo2_max)},
                 {"po2_min", JsonNumber(m.po2_min)},
                 {"po2_max", JsonNumber(m.po2_max)},
                 {"p_min", JsonNumber(m.p_min)},
                 {"p_max", JsonNumber(m.p_max)},
                 {"dosierung", JsonNumber(m.dosierung)},
                 {"fo2_dosiergas", JsonNumber(m.fo2_dosiergas)},
                 {"pinert_min", JsonNumber(m.pinert_min)},
                 {"pinert_max", JsonNumber(m.pinert_max)},
                 {"ead_min", JsonNumber(m.ead_min)},
                 {"ead_max", JsonNumber(m.ead_max)},
                 {"texts", JsonObject({{"Edit13", Quoted(results.dosierung)},
                                       {"Edit14", Quoted(results.o2_percent)},
                                       {"Label18", Quoted(results.ead_min)},
                                       {"Label20", Quoted(results.ead_max)}},
                                      "  ")},
                 {"loop_po2", JsonObject(corner_members, "  ")},
                 {"warnings", warnings},
             },
             "") +
         "\n";
}

}  // namespace nivalor::cli
