// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The JSON report's keys are listed once, in the "JSON OUTPUT" section of the
// nivalor-calc man pages. These tests keep that list and the report equal: every
// key the report writes is listed there, and every listed key is written by a
// plan, a setup check or a dive of levels.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/calc_run.h"
#include "mix/number_text.h"
#include "settings/setup_store.h"

namespace nivalor::cli::json_keys {
namespace {

using Keys = std::set<std::string>;

// The keys between the page's markers, one ".B path" line each.
Keys ListedKeys(const char* page_path) {
  QFile page(QString::fromUtf8(page_path));
  EXPECT_TRUE(page.open(QIODevice::ReadOnly | QIODevice::Text)) << page_path;
  std::istringstream lines(page.readAll().toStdString());
  Keys keys;
  bool inside = false, ended = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(".\\\" JSON keys: begin")) {
      inside = true;
    } else if (line.starts_with(".\\\" JSON keys: end")) {
      ended = inside;
      inside = false;
    } else if (inside && line.starts_with(".B ")) {
      const std::string key = line.substr(3);
      EXPECT_EQ(key.find(' '), std::string::npos) << page_path << ": one key a line: " << line;
      EXPECT_TRUE(keys.insert(key).second) << page_path << " lists " << key << " twice";
    }
  }
  EXPECT_TRUE(ended) << page_path << " has no JSON key list between its markers";
  return keys;
}

// Every member's path: "a.b" for member b of object a, "a[].b" for member b of
// the objects in array a.
void CollectKeys(const QJsonObject& object, const std::string& prefix, Keys& keys);

void CollectInValue(const QJsonValue& value, const std::string& path, Keys& keys) {
  if (value.isObject()) {
    CollectKeys(value.toObject(), path + ".", keys);
  } else if (value.isArray()) {
    for (const QJsonValue& element : value.toArray()) CollectInValue(element, path + "[]", keys);
  }
}

void CollectKeys(const QJsonObject& object, const std::string& prefix, Keys& keys) {
  for (auto member = object.begin(); member != object.end(); ++member) {
    const std::string path = prefix + member.key().toStdString();
    keys.insert(path);
    CollectInValue(member.value(), path, keys);
  }
}

// A written key that the list holds, or that holds listed keys (an object such as
// "practical_plan" is named by its members; where it is null, it has none).
bool Listed(const std::string& written, const Keys& listed) {
  if (listed.contains(written)) return true;
  return std::any_of(listed.begin(), listed.end(), [&](const std::string& key) {
    return key.starts_with(written + ".") || key.starts_with(written + "[].");
  });
}

Keys Unlisted(const Keys& written, const Keys& listed) {
  Keys unlisted;
  for (const std::string& key : written) {
    if (!Listed(key, listed)) unlisted.insert(key);
  }
  return unlisted;
}

Keys NeverWritten(const Keys& written, const Keys& listed) {
  Keys never;
  std::set_difference(listed.begin(), listed.end(), written.begin(), written.end(),
                      std::inserter(never, never.end()));
  return never;
}

std::string Joined(const Keys& keys) {
  std::string text;
  for (const std::string& key : keys) text += "\n  " + key;
  return text;
}

QJsonObject Report(const std::vector<std::string>& args) {
  const QTemporaryDir folder;
  const settings::SetupStore setups(folder.filePath("setups.ini"));
  std::ostringstream out, err;
  const int status = RunCalc(args, mix::NumberStyle{'.'}, setups, out, err);
  EXPECT_NE(status, kExitBadInput) << err.str();
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString(out.str()), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << out.str();
  return document.object();
}

// A plan (the start plan, with its warnings, notices and practical plans), a
// setup check of one level, a dive of two levels with the nozzle checked, and a
// day of two dives in a lake.
Keys KeysOfTheReports() {
  Keys written;
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--json"},
           {"--json", "--gas", "32", "--flow", "12", "--t-max", "30", "--time", "20"},
           {"--json", "--gas", "32", "--flow", "12", "--vo2-min", "0.5", "--vo2-max", "1.5",
            "--reserve", "70", "--level", "30:8", "--level", "15:10", "--gf", "40/85", "--ip", "9"},
           // Both dives pass their no-stop limits as planned, the first short of gas.
           {"--json", "--gas", "32", "--flow", "12", "--level", "25:25", "--surface", "60",
            "--level", "20:25", "--deco", "--altitude", "600", "--water", "fresh", "--arrived",
            "240"}}) {
    CollectKeys(Report(args), "", written);
  }
  // Each dive of a day is written as "dive" is: its keys are dive's, listed once.
  Keys keys;
  for (const std::string& key : written) {
    const std::string day_dive = "day.dives[].";
    const bool as_dive = key.starts_with(day_dive) && key != day_dive + "surface_interval_min";
    keys.insert(as_dive ? "dive." + key.substr(day_dive.size()) : key);
  }
  return keys;
}

TEST(CalcJsonKeys, TheReportWritesExactlyTheKeysTheEnglishManPageLists) {
  const Keys listed = ListedKeys(NIVALOR_CALC_MAN_PAGE);
  ASSERT_FALSE(listed.empty());
  const Keys written = KeysOfTheReports();
  EXPECT_EQ(Unlisted(written, listed), Keys())
      << "written by nivalor-calc --json but not listed in " << NIVALOR_CALC_MAN_PAGE << ":"
      << Joined(Unlisted(written, listed));
  EXPECT_EQ(NeverWritten(written, listed), Keys())
      << "listed in " << NIVALOR_CALC_MAN_PAGE
      << " but written by none of the runs:" << Joined(NeverWritten(written, listed));
}

TEST(CalcJsonKeys, TheGermanManPageListsTheSameKeys) {
  const Keys english = ListedKeys(NIVALOR_CALC_MAN_PAGE);
  const Keys german = ListedKeys(NIVALOR_CALC_MAN_PAGE_DE);
  EXPECT_EQ(NeverWritten(german, english), Keys())
      << "listed only in " << NIVALOR_CALC_MAN_PAGE << ":" << Joined(NeverWritten(german, english));
  EXPECT_EQ(NeverWritten(english, german), Keys()) << "listed only in " << NIVALOR_CALC_MAN_PAGE_DE
                                                   << ":" << Joined(NeverWritten(english, german));
}

// The comparison itself: a key the list lacks, nested or in an array, is found,
// an object is named by its members, and a listed key no run writes is found.
TEST(CalcJsonKeys, TheComparisonFindsAKeyMissingOnEitherSide) {
  Keys written;
  CollectKeys(QJsonObject{{"plan", QJsonObject{{"gas", 32}, {"new", 1}}},
                          {"levels", QJsonArray{QJsonObject{{"depth", 30}}}},
                          {"empty", QJsonValue::Null}},
              "", written);
  EXPECT_EQ(written, (Keys{"plan", "plan.gas", "plan.new", "levels", "levels[].depth", "empty"}));
  const Keys listed = {"plan.gas", "levels[].depth", "empty", "gone"};
  EXPECT_EQ(Unlisted(written, listed), Keys{"plan.new"});
  EXPECT_EQ(NeverWritten(written, listed), Keys{"gone"});
  EXPECT_EQ(Unlisted(written, {"plan.gas", "plan.new", "levels[].depth"}), Keys{"empty"});
}

}  // namespace
}  // namespace nivalor::cli::json_keys
