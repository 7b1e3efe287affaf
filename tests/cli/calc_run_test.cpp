// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_run.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "mix/mix_model.h"
#include "mix/number_text.h"
#include "nivalor_version.h"
#include "settings/setup_store.h"
#include "support/named_case.h"

namespace nivalor::cli {
namespace {

using testing_support::PrintTo;

// Runs the command-line calculator inside the test process and checks its exit status, its report
// and its error text. Most tests go through Calc(), which gives RunCalc() string streams and a
// setup store in a temporary folder, and then read the report as text or through Json(). Two
// tables of cases feed the parameterised tests, one for plans and setups with their warnings and
// notices, one for refused input. Expected numbers are worked out from the gas balance of the
// loop, so a changed formula, default or wording shows up here.
struct CalcResult {
  int status;
  std::string out;
  std::string err;
};

// Saved setups in a folder of their own for each test.
class Setups {
 public:
  // Opens a new store on the same path at each call. A setup put through one store and used by a
  // later run therefore has to pass through the file, which is what the tests of saved setups rely
  // on.
  settings::SetupStore Store() const {
    return settings::SetupStore(folder_.filePath("setups.ini"));
  }

 private:
  // The folder and the file in it are removed with this object, so a test that saves a setup must
  // keep its Setups alive until its last run.
  QTemporaryDir folder_;
};

// Without a third argument a fresh Setups is made for the call and lives until the call ends, so
// such runs begin with no saved setup and leave none behind. The mark is the decimal separator of
// the texts; its default, the comma, is why most expected texts read "0,3" and not "0.3".
CalcResult Calc(std::vector<std::string> args, char mark = ',', const Setups& setups = Setups()) {
  std::ostringstream out, err;
  const int status = RunCalc(args, mix::NumberStyle{mark}, setups.Store(), out, err);
  return {status, out.str(), err.str()};
}

// Parsing also proves that standard output holds one JSON document and nothing after it, as the
// parser rejects trailing text. A parse error is recorded but does not stop the test: the returned
// object is then empty, and lookups in it give undefined values, so further failures may follow
// from the first.
QJsonObject Json(const CalcResult& run) {
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out;
  return document.object();
}

// A number at the top of the JSON report.
double JsonField(const std::string& json, const char* name) {
  // The text is wrapped in a CalcResult just to reuse Json(); the status and the error text are
  // not looked at there.
  const QJsonValue value = Json({0, json, ""}).value(QLatin1String(name));
  EXPECT_TRUE(value.isDouble()) << name;
  return value.toDouble();
}

// The list is taken by value, so shared lists such as kCheckArgs stay as they are. The additions
// go to the end, and a later option replaces an earlier one: kCheckArgs holds "--time 10", and
// With(kCheckArgs, {"--time", "13"}) checks a dive of 13 minutes.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Keeps the report's order and its repeats, so comparing the result with a list also checks which
// problem comes first and how often a kind appears. An entry without a kind becomes an empty
// string and fails such a comparison instead of dropping out.
std::vector<std::string> Kinds(const QJsonArray& problems) {
  std::vector<std::string> kinds;
  for (const QJsonValue& problem : problems) {
    kinds.push_back(problem.toObject().value("kind").toString().toStdString());
  }
  return kinds;
}

// The expected model is calculated here from the same six inputs and compared field by field with
// the report. The comparison is exact, not within a margin, so a number written with too few
// digits fails. One input is typed with a comma to show that it reaches the model as the same
// double.
TEST(CalcJson, EveryModelFieldReadsBackAsTheSameDouble) {
  const CalcResult run = Calc({"--json", "--t-min", "9", "--t-max", "45", "--vo2-min", "0.8",
                               "--vo2-max", "2,3", "--po2-min", "0.4", "--po2-max", "1.3"});
  // Asks only that the input was accepted, since a plan with warnings still writes its numbers.
  // Stopping here shows the error text instead of a row of missing fields.
  ASSERT_NE(run.status, kExitBadInput) << run.err;
  mix::TMixModel m{9, 45, 0.8, 2.3, 0.4, 1.3};
  mix::Recalculate(m);
  // The table pairs a JSON key with a pointer to the model's member, so a field added to the table
  // is compared here without a change to the test.
  for (const mix::ModelField& field : mix::kModelFields) {
    EXPECT_EQ(JsonField(run.out, field.name), m.*field.field) << field.name;
  }
  EXPECT_TRUE(run.err.empty());
}

TEST(CalcJson, StartValuesShowTheWindowTextsUnderEitherSeparator) {
  const CalcResult comma = Calc({"--json"}, ',');
  // Seventeen significant digits, so the number reads back as the same double.
  EXPECT_NE(comma.out.find("\"dosierung\": 11.633333333333333,"), std::string::npos) << comma.out;
  // The whole object is compared, so an additional text fails as well as a wrong one. Here 11.6333
  // is shown as "11,6", while the number itself, checked above, keeps its decimal point whatever
  // the mark is.
  EXPECT_EQ(
      Json(comma).value("texts").toObject(),
      (QJsonObject{{"Edit13", "11,6"}, {"Edit14", "33,8"}, {"Label18", "33"}, {"Label20", "41"}}));
  // Only the mark differs from the first run: the texts follow it, and the JSON must still parse.
  const QJsonObject point = Json(Calc({"--json"}, '.')).value("texts").toObject();
  EXPECT_EQ(point.value("Edit13"), "11.6");
  EXPECT_EQ(point.value("Edit14"), "33.8");
}

// When no dosing flow is found, the flow is the marker -1, and a partial pressure calculated from
// it would mean nothing. The four corners are therefore null, and comparing the whole object
// requires that their keys are still present: a missing key would fail just as a number would.
TEST(CalcJson, CornersWithoutSteadyStateAreNull) {
  const CalcResult run = Calc({"--json", "--t-max", "15", "--po2-min", "0.4", "--po2-max", "1"});
  ASSERT_EQ(run.status, kExitPlanProblem);
  EXPECT_EQ(JsonField(run.out, "dosierung"), -1.0);
  const QJsonValue null(QJsonValue::Null);
  EXPECT_EQ(Json(run).value("loop_po2").toObject(), (QJsonObject{{"t_min_vo2_min", null},
                                                                 {"t_min_vo2_max", null},
                                                                 {"t_max_vo2_min", null},
                                                                 {"t_max_vo2_max", null}}));
}

// Follows one unsolvable plan through both reports and then a plan with notices alone. A plan that
// cannot be dived is a result, not an input error: its warnings go into the report on standard
// output, the error stream stays empty, and the status tells a script what happened.
TEST(CalcWarnings, APlanWithProblemsIsReportedWithWarningsAndStatusThree) {
  const std::vector<std::string> no_solution = {"--t-max", "15",        "--po2-min",
                                                "0,4",     "--po2-max", "1,0"};
  const CalcResult text = Calc(no_solution);
  EXPECT_EQ(text.status, kExitPlanProblem);
  EXPECT_TRUE(text.err.empty());
  EXPECT_NE(text.out.find("Dosierung [l/min]: -1,0\n"), std::string::npos);
  EXPECT_NE(text.out.find("\nWARNUNG, diese Planung taugt nicht zum Tauchen:\n"
                          "  - Keine Dosierung gefunden: "),
            std::string::npos)
      << text.out;

  std::vector<std::string> json_args = no_solution;
  json_args.push_back("--json");
  const CalcResult json = Calc(json_args);
  EXPECT_EQ(json.status, kExitPlanProblem);
  const QJsonArray warnings = Json(json).value("warnings").toArray();
  // The order matters here, because the entry at index 0 is read next and must be the one about
  // the missing flow.
  EXPECT_EQ(Kinds(warnings),
            (std::vector<std::string>{"no_dosing_flow", "ead_max_undefined", "no_practical_plan"}));
  EXPECT_TRUE(
      warnings[0].toObject().value("text").toString().startsWith("Keine Dosierung gefunden: "));

  // Notices alone: the plan holds, and the run succeeds.
  const std::vector<std::string> notices_only = {"--t-max", "20", "--po2-max", "1,2"};
  const CalcResult holds = Calc(With(notices_only, {"--json"}));
  EXPECT_EQ(holds.status, kExitOk);
  // The key has to hold an empty array. A report that left it out would give an undefined value,
  // which is not equal to an empty array.
  EXPECT_EQ(Json(holds).value("warnings"), QJsonArray());
  EXPECT_EQ(Calc(notices_only).out.find("WARNUNG"), std::string::npos);
}

// The safety checks as a script sees them: kinds, exit status, the numbers behind them.
struct SafetyCase {
  const char* name;
  // Given without "--json": the test runs them once with it and once as they stand, so that both
  // reports are checked against the same expectations.
  std::vector<std::string> args;
  int status;
  // In the order of the report, with repeats: a kind that applies to two limits is listed twice.
  std::vector<std::string> warnings;
  std::vector<std::string> notices;
};

// The worked example of the setup check's tests: 32 % at 12 l/min, 0 to 30 m, 0,5 to
// 1,5 l/min, 0,2 to 1,4 bar, 10 minutes at 30 m from 5 l of 200 bar with 70 bar reserve.
const std::vector<std::string> kCheckArgs = {
    "--gas",     "32",  "--flow",    "12",  "--t-max", "30", "--vo2-min", "0.5",
    "--vo2-max", "1.5", "--po2-max", "1,4", "--time",  "10", "--reserve", "70"};

// Many rows build on kCheckArgs while this table is initialised at run time, so that list has to
// stand above it in this file; initialised later, it would still be empty here. An empty argument
// list means the program's start values. Since the lists are compared whole and in order, a new
// check that applies to a row has to be entered in that row, and a row with a warning needs the
// plan-problem status, while notices alone leave it at success.
const SafetyCase kSafetyCases[] = {
    // The start plan pins its loop to 1,6 bar at 40 m and its gas is 1,69 bar there.
    {"start_plan",
     {},
     kExitPlanProblem,
     {"hyperoxic_within_tolerance", "dosing_gas_above_mod"},
     {"loop_leaner_than_air", "small_workload_margin", "gas_density_above_recommended"}},
    // Without tolerances its loop stays on the limits; its gas is still too rich for 40 m.
    {"start_plan_without_tolerances",
     {"--gas-tolerance", "0", "--flow-tolerance", "0"},
     kExitPlanProblem,
     {"dosing_gas_above_mod"},
     {"loop_leaner_than_air", "small_workload_margin", "gas_density_above_recommended"}},
    // 32 % is the ceiling at 40 m as analysed; within its tolerance it may be 33 %.
    {"flush_safe_gas",
     {"--vo2-min", "0"},
     kExitPlanProblem,
     {"hyperoxic_within_tolerance", "dosing_gas_above_mod"},
     {"loop_leaner_than_air", "small_workload_margin", "gas_density_above_recommended"}},
    {"shallowest_depth_5_m",
     {"--t-min", "5"},
     kExitPlanProblem,
     {"hypoxic_at_surface", "dosing_gas_above_mod"},
     {"loop_leaner_than_air", "small_workload_margin", "gas_density_above_recommended"}},
    {"limits_outside_physiology",
     {"--po2-min", "0,1", "--po2-max", "2,0", "--t-max", "50"},
     kExitPlanProblem,
     {"limit_outside_physiology", "limit_outside_physiology", "hypoxic_at_surface",
      "loop_po2_above_ceiling", "dosing_gas_above_mod", "gas_density_above_limit"},
     {"loop_leaner_than_air", "small_workload_margin"}},
    {"equal_consumptions",
     {"--vo2-min", "1", "--vo2-max", "1"},
     kExitPlanProblem,
     {"consumption_range_empty", "ead_max_undefined"},
     {}},
    {"hypoxic_within_tolerance",
     {"--t-max", "20", "--vo2-max", "2.5"},
     kExitPlanProblem,
     {"hypoxic_within_tolerance", "hyperoxic_within_tolerance", "dosing_gas_above_mod"},
     {"loop_leaner_than_air", "small_workload_margin"}},
    {"gas_density_above_limit",
     {"--t-max", "55", "--po2-max", "1.4", "--vo2-min", "0.5", "--vo2-max", "1.2"},
     kExitPlanProblem,
     {"gas_density_above_limit", "no_practical_plan"},
     {"dosing_gas_above_limit", "loop_leaner_than_air", "tolerance_narrows_window"}},
    {"gas_density_above_recommended",
     {"--po2-max", "1.4"},
     kExitOk,
     {},
     {"dosing_gas_above_limit", "loop_leaner_than_air", "tolerance_narrows_window",
      "small_workload_margin", "gas_density_above_recommended"}},
    {"small_workload_margin",
     {"--t-max", "20", "--po2-max", "1,2"},
     kExitOk,
     {},
     {"dosing_gas_above_limit", "loop_leaner_than_air", "tolerance_narrows_window",
      "small_workload_margin"}},
    // The review's example: 6,1 l/min of 40,3 % turns hypoxic at the surface from 1,78 l/min.
    {"review_example_at_30_m",
     {"--t-max", "30", "--vo2-min", "0.5", "--vo2-max", "1.5", "--po2-min", "0.21", "--po2-max",
      "1.4"},
     kExitPlanProblem,
     {"dosing_gas_above_mod"},
     {"tolerance_narrows_window", "small_workload_margin"}},
    // Checked setups. 52 % at 5 l/min: at -1 point and -5 % the surface loop is 0,154 bar.
    {"setup_hypoxic_within_tolerance",
     {"--gas", "52", "--flow", "5", "--t-max", "15", "--vo2-min", "0.3", "--vo2-max", "2.0",
      "--time", "20"},
     kExitPlanProblem,
     {"hypoxic_within_tolerance"},
     {"loop_leaner_than_air", "small_workload_margin"}},
    {"setup_worked_example", kCheckArgs, kExitOk, {}, {}},
    // 0 stands for no tolerance and for a nozzle not checked.
    {"setup_without_tolerances",
     With(kCheckArgs, {"--gas-tolerance", "0", "--flow-tolerance", "0", "--ip", "0"}),
     kExitOk,
     {},
     {}},
    {"setup_nozzle_choked_to_48_m", With(kCheckArgs, {"--ip", "10"}), kExitOk, {}, {}},
    // 7 bar, the least a first stage gives, keeps the nozzle choked to 32,24 m: it limits the
    // usable depth, and the dive's one level lies below it.
    {"setup_nozzle_choked_only_to_32_m",
     With(kCheckArgs, {"--ip", "7", "--t-max", "32.5", "--reserve", "80"}),
     kExitPlanProblem,
     {"nozzle_not_choked", "level_below_max_depth"},
     {}},
    {"setup_dosing_gas_above_mod",
     With(kCheckArgs,
          {"--gas", "36", "--t-max", "36", "--po2-max", "1.6", "--time", "5", "--reserve", "80"}),
     kExitPlanProblem,
     {"dosing_gas_above_mod", "level_below_max_depth"},
     {"gas_density_above_recommended"}},
    // The review's diver: 32 % is 1,6 bar at 40 m as analysed, but at +1 point 1,65 bar, on
    // every descent, flush and bailout.
    {"setup_gas_past_its_mod_within_its_tolerance",
     {"--gas", "32", "--flow", "13.3", "--t-max", "40", "--time", "6", "--cylinder", "10",
      "--po2-min", "0.19"},
     kExitPlanProblem,
     {"dosing_gas_above_mod", "level_below_max_depth"},
     {"loop_leaner_than_air", "tolerance_narrows_window", "small_workload_margin",
      "gas_density_above_recommended"}},
    // 34 % at 12 l/min turns hypoxic from 2,57 l/min, but lean and low (33 % at 11,4 l/min)
    // from 2,31 l/min, below 1,25 × 2,0.
    {"setup_workload_margin_within_the_tolerances",
     {"--gas", "34", "--flow", "12", "--t-max", "35", "--time", "8", "--cylinder", "10"},
     kExitOk,
     {},
     {"loop_leaner_than_air", "tolerance_narrows_window", "small_workload_margin",
      "gas_density_above_recommended"}},
    {"setup_dosing_gas_above_the_tolerated_maximum_only",
     With(kCheckArgs, {"--gas", "36"}),
     kExitOk,
     {},
     {"dosing_gas_above_limit"}},
    // The dive. The loop's worst case for nitrogen is 20,5 % O2; its no-stop limit at 30 m
    // under GF 30/75 is 12,05 minutes from leaving the surface.
    {"setup_within_the_no_stop_limit", With(kCheckArgs, {"--time", "12"}), kExitOk, {}, {}},
    {"setup_past_the_no_stop_limit",
     With(kCheckArgs, {"--time", "13"}),
     kExitPlanProblem,
     {"decompression_required"},
     {}},
    {"setup_levels_within_the_no_stop_limit",
     With(kCheckArgs, {"--level", "30:8", "--level", "15:10"}),
     kExitOk,
     {},
     {}},
    // 9,06 minutes left on arriving at 20 m: 15 minutes there need stops and more gas.
    {"setup_levels_past_the_no_stop_limit",
     With(kCheckArgs, {"--level", "30:10", "--level", "20:15"}),
     kExitPlanProblem,
     {"decompression_required", "gas_insufficient"},
     {}},
    // 525,8 l and nine flushes of 24 l more: 741,8 l of the 650 l above the reserve.
    {"setup_gas_insufficient",
     With(kCheckArgs, {"--flushes", "10"}),
     kExitPlanProblem,
     {"gas_insufficient"},
     {}},
    // The bailout ascent from 30 m needs 320 l: 64 bar of 5 l hold it, 63 bar do not.
    {"setup_reserve_holds_the_bailout", With(kCheckArgs, {"--reserve", "64"}), kExitOk, {}, {}},
    {"setup_reserve_below_bailout",
     With(kCheckArgs, {"--reserve", "63"}),
     kExitPlanProblem,
     {"reserve_below_bailout"},
     {}},
    // The loop limits the depth to 38,2 m at 1,4 bar (the gas is above 1,4 bar from 33,75 m
    // on, a notice, and at 1,6 bar within its tolerance from 38,5 m on).
    {"setup_level_at_max_depth",
     With(kCheckArgs, {"--level", "38.2:5", "--reserve", "90", "--cylinder", "7"}),
     kExitOk,
     {},
     {"dosing_gas_above_limit", "tolerance_narrows_window", "gas_density_above_recommended"}},
    {"setup_level_below_max_depth",
     With(kCheckArgs, {"--level", "38.3:5", "--reserve", "90", "--cylinder", "7"}),
     kExitPlanProblem,
     // One level: the depth range is one depth, whose corner is warned about once.
     {"corner_outside_limits", "level_below_max_depth"},
     {"dosing_gas_above_limit", "gas_density_above_recommended"}},
};

// Carries the row as its parameter and needs no set-up of its own. The plain tests further down
// that use the same suite name do not derive from it: GoogleTest puts the prefix of the
// instantiation before the name of the parameterised suite, so the two remain separate suites.
class CalcSafety : public testing::TestWithParam<SafetyCase> {};

// Takes the kinds and the order from the JSON report, then uses the texts in that same JSON to
// search the text report. The wording is thus not repeated in the table, yet both reports must
// agree on it, on the heading a problem belongs under and on the exit status.
TEST_P(CalcSafety, ListsWarningsAndNoticesApartAndFailsOnlyOnWarnings) {
  const CalcResult run = Calc(With(GetParam().args, {"--json"}));
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  const QJsonObject json = Json(run);
  EXPECT_EQ(Kinds(json.value("warnings").toArray()), GetParam().warnings);
  EXPECT_EQ(Kinds(json.value("notices").toArray()), GetParam().notices);
  // The text report: the same status, each problem under its level's heading.
  const CalcResult text = Calc(GetParam().args);
  EXPECT_EQ(text.status, run.status);
  // The line break in front ties the heading to the start of a line and means that something must
  // be printed before it. Both positions are npos if the heading is absent.
  const std::size_t warned = text.out.find("\nWARNUNG, diese Planung taugt nicht zum Tauchen:\n");
  const std::size_t noticed = text.out.find("\nHINWEIS, diese Planung braucht Aufmerksamkeit:\n");
  // Checks both directions: a heading must be there when the row has problems of its level, and
  // must be missing when it has none.
  EXPECT_EQ(warned != std::string::npos, !GetParam().warnings.empty()) << text.out;
  EXPECT_EQ(noticed != std::string::npos, !GetParam().notices.empty()) << text.out;
  for (const char* level : {"warnings", "notices"}) {
    // Comparing with a std::string compares the characters; two plain pointers would be compared
    // by address. If a heading were missing although its list has entries, the position would be
    // npos, the largest value, and the comparison below could not succeed.
    const std::size_t heading = level == std::string("warnings") ? warned : noticed;
    for (const QJsonValue& problem : json.value(level).toArray()) {
      const std::string line = "  - " + problem.toObject().value("text").toString().toStdString();
      // The line break at the end is part of the search, so a text that goes on after the JSON's
      // wording does not count as found.
      const std::size_t at = text.out.find(line + "\n");
      EXPECT_NE(at, std::string::npos) << line << "\n" << text.out;
      EXPECT_GT(at, heading);
      // Warnings have to stand above the notices' heading. Without that heading there is no upper
      // bound to check, and npos is left out of the comparison.
      if (level == std::string("warnings") && noticed != std::string::npos) {
        EXPECT_LT(at, noticed);
      }
    }
  }
}

// Makes one test of each row, so a failing row is reported by itself and does not keep the others
// from running.
INSTANTIATE_TEST_SUITE_P(Table, CalcSafety, testing::ValuesIn(kSafetyCases),
                         testing_support::CaseName());

// A dive of one level, given as `--level` or by `--t-min`/`--t-max`/`--time`, is one dive:
// the same report, key for key, and the same status.
TEST(CalcCheck, OneLevelGivenEitherWayGivesOneVerdict) {
  // A plan's exact gas and flow for 20 m, whose gas breathed straight is above the
  // tolerated 1,4 bar at 20 m (a notice), once at its depth and once past the loop's.
  const std::vector<std::string> exact = {
      "--gas", "50.588235294117645", "--flow", "6.800000000000001", "--vo2-min", "0.5", "--po2-min",
      "0.3",   "--po2-max",          "1.4",    "--cylinder",        "10"};
  // Depth and minutes are kept as text because each case puts them into two different forms of the
  // options.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string depth, minutes;
  };
  // The exact gas brings 6.8 × 0.50588 = 3.44 l/min of oxygen. At a consumption of 0.5 that leaves
  // 2.94 of 6.3 l/min, or 46.67 %, which is 1.4 bar at 20 m and about 1.447 bar at 21 m. The first
  // case thus lies right on the limit, where a rounding difference between the two ways of giving
  // the dive would change the verdict; the second lies clearly past it.
  const Case cases[] = {
      {"exact_plan_at_its_depth", exact, "20", "30"},
      {"exact_plan_past_its_depth", exact, "21", "30"},
      {"worked_example", kCheckArgs, "30", "10"},
      {"past_the_no_stop_limit", kCheckArgs, "30", "40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The shared arguments may already hold a depth range and a time. In the last case they say 10
    // minutes while the level says 40, so the reports can agree only if the level decides.
    const CalcResult by_level =
        Calc(With(c.args, {"--level", c.depth + ":" + c.minutes, "--json"}));
    // Equal least and greatest depths make the range a single depth, as one level does. The
    // options come last and so replace the depth and time in the shared arguments.
    const CalcResult by_time =
        Calc(With(c.args, {"--t-min", c.depth, "--t-max", c.depth, "--time", c.minutes, "--json"}));
    EXPECT_EQ(by_level.status, by_time.status) << by_level.err << by_time.err;
    // Compares the parsed objects, so every member counts, nested ones included, but not the way
    // the text is laid out.
    EXPECT_EQ(Json(by_level), Json(by_time));
  }
}

// The review's plan: its exact gas and flow typed with one decimal (50,6 %, 6,8 l/min) put a
// corner past a limit; the practical plan it prints, typed as printed, passes.
TEST(CalcCheck, ThePracticalPlanPassesTheSetupCheckAsPrinted) {
  // Serves three runs: the plan itself, the check of its rounded exact values, and the check of
  // the practical plan it suggests. The limits must be the same in all three for the verdicts to
  // be comparable.
  const std::vector<std::string> plan = {"--t-max",   "20",  "--vo2-min", "0.5", "--vo2-max", "2.0",
                                         "--po2-min", "0.3", "--po2-max", "1.4"};
  const CalcResult planned = Calc(With(plan, {"--json"}), '.');
  ASSERT_EQ(planned.status, kExitOk) << planned.err;
  const QJsonObject practical = Json(planned).value("practical_plan").toObject();
  // One decimal, as the text report prints it. QString::number() writes a point whatever the
  // locale is, and the options read a point under either mark.
  const std::string gas =
      QString::number(practical.value("fo2_percent").toDouble(), 'f', 1).toStdString();
  const std::string flow =
      QString::number(practical.value("dosierung").toDouble(), 'f', 1).toStdString();
  // Rounding is enough to miss the limit: 6.8 × 0.506 = 3.4408 l/min of oxygen, less 0.5 leaves
  // 2.9408 of 6.3 l/min, and at 3 bar that is 1.4004 bar, just above the 1.4 bar allowed.
  EXPECT_NE(Calc(With(plan, {"--gas", "50.6", "--flow", "6.8", "--time", "5", "--cylinder", "10"}))
                .status,
            kExitOk);
  const CalcResult checked =
      Calc(With(plan, {"--gas", gas, "--flow", flow, "--time", "5", "--cylinder", "10", "--json"}));
  EXPECT_EQ(checked.status, kExitOk) << gas << " " << flow << checked.out;
  const std::vector<std::string> notices = Kinds(Json(checked).value("notices").toArray());
  // A plan that suggests a setting and then has the check complain about its margin or its depth
  // window would contradict itself, so these two notices must be absent. Other notices may appear
  // and are not looked at.
  for (const char* kind : {"small_workload_margin", "tolerance_narrows_window"}) {
    EXPECT_EQ(std::count(notices.begin(), notices.end(), kind), 0) << kind;
  }
  EXPECT_EQ(Json(checked).value("warnings"), QJsonArray());
}

// The review's suggestions that no nozzle delivers (298,1 l/min for 0–35 m, 264,7 l/min for
// 0–50 m) and a gas too rich for its depth (60,5 % for 5–25 m): every suggestion now lies at
// or below 30 l/min, its gas within 1,6 bar at the deepest point at the rich end of its
// tolerance, or there is none (null).
TEST(CalcSafety, SuggestionsStayWithinTheFlowLimitAndTheirGasWithinItsMod) {
  const std::vector<std::vector<std::string>> plans = {
      {"--t-max", "35"}, {"--t-max", "50"}, {"--t-min", "5", "--t-max", "25"}};
  int offered = 0;
  for (const std::vector<std::string>& plan : plans) {
    const QJsonObject json = Json(Calc(With(plan, {"--json"})));
    // Read back from the report rather than from the arguments, so the bound below uses the depth
    // the plan was calculated for.
    const double deepest = json.value("t_max").toDouble();
    for (const char* key : {"practical_plan", "flush_safe"}) {
      SCOPED_TRACE(plan.back() + " " + key);
      const QJsonValue suggestion = json.value(key);
      // No suggestion is a valid answer and has nothing to measure. The count after the loops
      // keeps this from hiding a program that suggests nothing at all.
      if (suggestion.isNull()) continue;
      ++offered;
      EXPECT_LE(suggestion.toObject().value("dosierung").toDouble(), 30.0);
      // Adds the default tolerance of one percentage point. At 35 m the surrounding pressure is
      // 4.5 bar, so the rich gas may hold at most 35.56 % oxygen and the suggested one 34.56 %.
      // The small allowance in the next check covers rounding of the double, not a real excess.
      const double rich = (suggestion.toObject().value("fo2_percent").toDouble() + 1) / 100;
      EXPECT_LE(rich * (1 + deepest / 10), 1.6 + 1e-9);
    }
  }
  // Without this minimum the test would pass with every suggestion null, having compared nothing.
  EXPECT_GE(offered, 4);  // the 35 m and 5–25 m plans offer both
}

// Checks the numbers that the warnings are derived from, mainly on the start plan: 11.633 l/min of
// 33.754 % oxygen for 0 to 40 m. Later blocks change one thing each, such as the nozzle pressure,
// the least depth or the limits. Margins are wide where the expected value is itself rounded and
// narrow where it is exact.
TEST(CalcSafety, TheNumbersBehindTheChecks) {
  const QJsonObject start = Json(Calc({"--json"}));
  // 1.6 bar divided by 0.33754 is 4.740 bar of surrounding pressure, which is reached at 37.40 m.
  EXPECT_NEAR(start.value("dosing_gas_mod_m").toDouble(), 37.40, 0.005);
  // The suggestions as a diver mixes and sets them (see practical_plan_test.cpp).
  for (const char* key : {"practical_plan", "flush_safe"}) {
    const QJsonObject plan = start.value(key).toObject();
    // Both suggestions have the same values here. With one point of tolerance the 31 % may be 32
    // %, and at 40 m, where the pressure is 5 bar, that is exactly 1.6 bar: a richer gas would
    // pass the ceiling.
    EXPECT_EQ(plan.value("fo2_percent").toDouble(), 31.0) << key;
    EXPECT_EQ(plan.value("dosierung").toDouble(), 16.9) << key;
  }
  const QJsonObject surface = start.value("loop_po2_surface").toObject();
  // The gas brings 3.9267 l/min of oxygen. Less 0.3 that is 3.6267 of 11.3333 l/min, or 0.32 bar
  // at the surface; less 2.0 it is 1.9267 of 9.6333 l/min, or 0.20 bar.
  EXPECT_NEAR(surface.value("vo2_min").toDouble(), 0.32, 1e-12);
  EXPECT_NEAR(surface.value("vo2_max").toDouble(), 0.20, 1e-12);
  // The second warning is meant, as the one about the loop's tolerances comes first. Its 36.0 m
  // follow from the rich gas: 1.6 / 0.34754 is 4.604 bar.
  EXPECT_TRUE(start.value("warnings")
                  .toArray()[1]
                  .toObject()
                  .value("text")
                  .toString()
                  .contains("über der Höchstgrenze von 1,6 bar; seine MOD ist 37,4 m, mit der "
                            "Toleranz nur 36,0 m."));
  // 11,633 l/min of 33,754 %: hypoxic at the surface from 11,633 * (0,33754 - 0,16) / 0,84,
  // no oxygen at all from 11,633 * 0,33754.
  EXPECT_NEAR(start.value("hypoxic_from_vo2").toDouble(), 2.458730, 1e-6);
  EXPECT_NEAR(start.value("anoxic_from_vo2").toDouble(), 3.926667, 1e-6);
  // 5 bar of 32 % O2 and 68 % N2 at 1,331 and 1,165 g/l per bar.
  EXPECT_NEAR(start.value("loop_density_g_per_l").toDouble(), 6.0906, 1e-12);
  const QJsonObject deep_lean =
      start.value("loop_po2_tolerance").toObject().value("t_max_vo2_min").toObject();
  // The upper end takes the gas one point richer and the flow 5 % higher: 12.215 l/min of 34.754 %
  // bring 4.2452 l/min of oxygen. Less 0.3 that is 3.9452 of 11.915 l/min, or 33.11 %, and at 5
  // bar 1.6555 bar. The lower end uses 32.754 % and 11.0517 l/min in the same way.
  EXPECT_NEAR(deep_lean.value("max").toDouble(), 1.655539, 1e-6);
  EXPECT_NEAR(deep_lean.value("min").toDouble(), 1.543861, 1e-6);
  EXPECT_EQ(start.value("gas_tolerance_pp").toDouble(), 1.0);
  EXPECT_EQ(start.value("flow_tolerance_percent").toDouble(), 5.0);

  // The nozzle at 7 bar over ambient: choked while 1 + d/10 < 0,528 * 8.
  const QJsonObject nozzle = Json(Calc(With(kCheckArgs, {"--ip", "7", "--json"})));
  EXPECT_NEAR(nozzle.value("check").toObject().value("nozzle_depth_m").toDouble(), 32.24, 1e-12);
  // The loop alone would allow about 38.2 m, so the smaller 32.24 m of the nozzle decides and is
  // named as the reason.
  EXPECT_EQ(nozzle.value("check").toObject().value("max_depth_limited_by"), "nozzle");
  // Without an intermediate pressure the nozzle is not checked, and null says so; a depth of 0
  // would read as a result.
  EXPECT_TRUE(Json(Calc(With(kCheckArgs, {"--json"})))
                  .value("check")
                  .toObject()
                  .value("nozzle_depth_m")
                  .isNull());

  // The plan meets its least 0.2 bar at 5 m, where the surrounding pressure is 1.5 bar, so the
  // loop holds 13.33 % oxygen. At the surface the same loop is at 0.1333 bar, below the 0.16 bar
  // of hypoxia, although the plan's own range never reaches the surface.
  const QJsonObject hypoxic = Json(Calc({"--json", "--t-min", "5"}));
  EXPECT_TRUE(hypoxic.value("warnings")
                  .toArray()[0]
                  .toObject()
                  .value("text")
                  .toString()
                  .contains("bei 0,13 bar"));
  EXPECT_NEAR(hypoxic.value("loop_po2_surface").toObject().value("vo2_max").toDouble(), 0.1333,
              1e-4);

  const CalcResult text = Calc({"--po2-min", "0,1", "--po2-max", "2,0", "--t-max", "50"});
  EXPECT_NE(text.out.find("  - Der min. tolerierte pO2 von 0,1 bar liegt unter der Hypoxiegrenze "
                          "von 0,16 bar.\n"),
            std::string::npos);
  EXPECT_NE(text.out.find("  - Der max. tolerierte pO2 von 2,0 bar liegt über der Höchstgrenze "
                          "von 1,6 bar (Sauerstoffvergiftung).\n"),
            std::string::npos);

  // A plan without a flow has neither a suggestion nor a loop at the surface, so both are null and
  // the report is still written.
  const QJsonObject no_flow =
      Json(Calc({"--json", "--t-max", "15", "--po2-min", "0.4", "--po2-max", "1"}));
  EXPECT_TRUE(no_flow.value("flush_safe").isNull());
  EXPECT_TRUE(no_flow.value("loop_po2_surface").toObject().value("vo2_max").isNull());
}

// Numbers that can be read but cannot occur, such as a negative consumption, are not refused like
// a typing error: the run writes its report and names them in warnings. A consumption of exactly 0
// is allowed, and the last run shows that it brings no such warning.
TEST(CalcWarnings, ImpossibleInputsAreNoPlan) {
  const CalcResult run = Calc({"--json", "--vo2-min", "-1", "--vo2-max", "-0.5"});
  EXPECT_EQ(run.status, kExitPlanProblem);
  const QJsonArray warnings = Json(run).value("warnings").toArray();
  // Stops before the entries are read by index. More than two are accepted, because the impossible
  // input may cause further problems behind the first ones.
  ASSERT_GE(warnings.size(), 2);
  // The whole entry is compared, so it must hold its kind and text and no other key.
  EXPECT_EQ(warnings[0].toObject(),
            (QJsonObject{{"kind", "input_not_physical"},
                         {"text",
                          "Unmögliche Eingabe: Der min. O2-Verbrauch von -1,0 l/min ist "
                          "negativ."}}));
  EXPECT_EQ(warnings[1].toObject().value("text"),
            "Unmögliche Eingabe: Der max. O2-Verbrauch von -0,5 l/min ist negativ.");
  EXPECT_EQ(Kinds(Json(Calc({"--json", "--vo2-min", "0"})).value("warnings").toArray()),
            (std::vector<std::string>{"hyperoxic_within_tolerance", "dosing_gas_above_mod"}));
}

TEST(CalcText, ShowsInputsResultsAndCornersWithTheWindowCaptions) {
  const CalcResult run = Calc({});
  ASSERT_EQ(run.status, kExitPlanProblem);
  // The complete report is compared, so order, blank lines and rounding are all fixed here. The
  // depth range with tolerances can be followed by hand: the lean loop at 2.0 l/min holds 17.895
  // %, so 0.2 bar needs 1.1176 bar of pressure, or 1.2 m; the rich loop at 0.3 l/min holds 33.111
  // %, so 1.6 bar are reached at 4.832 bar, or 38.3 m. A start value that changes alters many of
  // these lines at once.
  EXPECT_EQ(run.out,
            "min. Einsatztiefe [m]: 0,0\n"
            "max. Einsatztiefe [m]: 40,0\n"
            "min. O2 Verbrauch [l/min]: 0,3\n"
            "max. O2 Verbrauch [l/min]: 2,0\n"
            "min. tolerierter pO2 [bar]: 0,2\n"
            "max. tolerierter pO2 [bar]: 1,6\n"
            "Toleranz der Gasanalyse [± Prozentpunkte]: 1,0\n"
            "Toleranz des Dosierflusses [± %]: 5,0\n"
            "\n"
            "Dosierung [l/min]: 11,6\n"
            " %O2 Dosiergas [%]: 33,8\n"
            "EAD : 33 m  min   41 m  max\n"
            "Praktische Planung (±1,0 Prozentpunkte, ±5,0 %): 31,0 % O2, 16,9 l/min\n"
            "pO2 an der Oberfläche: 0,32 bar bei 0,3 l/min, 0,20 bar bei 2,0 l/min\n"
            "Hypoxie an der Oberfläche ab O2-Verbrauch: 2,46 l/min\n"
            "Kein O2 im Loop ab O2-Verbrauch: 3,93 l/min\n"
            "MOD des Dosiergases bei 1,60 bar: 37,4 m\n"
            "Spülsicher (min. O2-Verbrauch 0): 31,0 % O2, 16,9 l/min\n"
            "Tiefenbereich mit Toleranzen (±1,0 Prozentpunkte, ±5,0 %): 1,2 bis 38,3 m\n"
            "Gasdichte im Loop bei 40,0 m: 6,09 g/l\n"
            "\n"
            "pO2 im Loop:\n"
            "  bei 0,0 m und 0,3 l/min: 0,32 bar\n"
            "  bei 0,0 m und 2,0 l/min: 0,20 bar\n"
            "  bei 40,0 m und 0,3 l/min: 1,60 bar\n"
            "  bei 40,0 m und 2,0 l/min: 1,00 bar\n"
            "  mit Toleranzen bei 0,0 m und 0,3 l/min: 0,31 bis 0,33 bar\n"
            "  mit Toleranzen bei 0,0 m und 2,0 l/min: 0,18 bis 0,22 bar\n"
            "  mit Toleranzen bei 40,0 m und 0,3 l/min: 1,54 bis 1,66 bar\n"
            "  mit Toleranzen bei 40,0 m und 2,0 l/min: 0,89 bis 1,10 bar\n"
            "\n"
            "WARNUNG, diese Planung taugt nicht zum Tauchen:\n"
            "  - Sauerstoffvergiftung innerhalb der Toleranzen: Mit reichem Gas (+1,0 "
            "Prozentpunkte) und hohem Fluss (+5,0 %) läge der pO2 im Loop bei 40,0 m und 0,3 "
            "l/min bei 1,66 bar, über der Höchstgrenze von 1,6 bar. Unter den Toleranzen hält "
            "die praktische Planung: 31,0 % O2, 16,9 l/min.\n"
            "  - Das Dosiergas selbst hat bei 40,0 m mit seiner Analysetoleranz (+1,0 "
            "Prozentpunkte) einen pO2 von 1,74 bar, über der Höchstgrenze von 1,6 bar; seine "
            "MOD ist 37,4 m, mit der Toleranz nur 36,0 m. Beim Abtauchen aus dem "
            "Automatikventil, bei jeder Spülung des Loops und als Bailout wird es so geatmet "
            "(Sauerstoffvergiftung). Spülsicher (min. O2-Verbrauch 0) und unter den Toleranzen "
            "hält die praktische Planung: 31,0 % O2, 16,9 l/min.\n"
            "\n"
            "HINWEIS, diese Planung braucht Aufmerksamkeit:\n"
            "  - Beim max. O2-Verbrauch hat der Loop nur 20,0 % O2, weniger als Luft: Die "
            "EAD liegt dann tiefer als die Tiefe.\n"
            "  - Wenig Reserve beim Verbrauch: An der Oberfläche wird der Loop ab einem "
            "O2-Verbrauch von 2,46 l/min hypoxisch, mit magerem Gas und geringem Fluss schon ab "
            "2,20 l/min, unter dem 1,25-fachen des max. O2-Verbrauchs von 2,0 l/min.\n"
            "  - Gasdichte im Loop bei 40,0 m: 6,09 g/l, über den empfohlenen 5,2 g/l: Die "
            "Atemarbeit steigt.\n");
}

// The two runs swap the forms: one option has its value as a separate argument in the first run
// and after an equals sign in the second, the other the reverse, and the mark changes from point
// to comma. Their reports must be the same to the last character.
TEST(CalcInput, PointAndCommaAndEqualsFormsReadTheSame) {
  const CalcResult a = Calc({"--json", "--vo2-max", "2.5", "--t-max=33"});
  const CalcResult b = Calc({"--json", "--vo2-max=2,5", "--t-max", "33"});
  ASSERT_NE(a.status, kExitBadInput) << a.err;
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.out, b.out);
  // Equal reports would also come from two runs that both ignored the options, so the values are
  // checked as well.
  EXPECT_EQ(JsonField(a.out, "vo2_max"), 2.5);
  EXPECT_EQ(JsonField(a.out, "t_max"), 33.0);
}

// An argument that starts with a minus sign can be a value or an option. After an option that
// takes a number, "-10" is its value; the table of bad input shows the other side, where "-10"
// alone is an unknown option and "--json" does not serve as a value. The plan for such a depth has
// no gas, which the marker -1 shows.
TEST(CalcInput, NegativeNumbersAreValues) {
  const CalcResult run = Calc({"--json", "--t-max", "-10"});
  ASSERT_EQ(run.status, kExitPlanProblem) << run.err;
  EXPECT_EQ(JsonField(run.out, "t_max"), -10.0);
  EXPECT_EQ(JsonField(run.out, "fo2_dosiergas"), -1.0);
}

// A default is shown with one decimal, as 0,2 or 40,0, but a typed 0,21 must not appear as 0,2:
// the report would then state another limit than the one used.
TEST(CalcText, EchoesEachInputWithTheDecimalsItCarries) {
  const CalcResult run = Calc({"--po2-min", "0,21", "--t-max=33.5"});
  EXPECT_NE(run.out.find("min. tolerierter pO2 [bar]: 0,21\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("max. Einsatztiefe [m]: 33,5\n"), std::string::npos) << run.out;
}

// With() depends on this: the cases change a shared list by adding an option again at its end.
TEST(CalcInput, LaterOptionWins) {
  const CalcResult run = Calc({"--json", "--t-max", "30", "--t-max", "50"});
  EXPECT_EQ(JsonField(run.out, "t_max"), 50.0);
}

// Help goes before the calculation even when other options stand in front of it, and it is printed
// to standard output with success. Finding the text at position 0 means that the output starts
// with it.
TEST(CalcHelp, PrintsUsageAndSucceeds) {
  const CalcResult run = Calc({"--t-max", "30", "--help"});
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_EQ(run.out.rfind("Aufruf: nivalor-calc", 0), 0u);
  EXPECT_TRUE(run.err.empty());
}

// Calls RunCalc() directly, because the message has to contain the path of the file and the test
// therefore chooses that path itself.
TEST(CalcCheck, ADamagedSetupFileIsNamedWhenASetupIsAskedFor) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("setups.ini");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The section's closing bracket is missing, which makes the file unreadable as a list of setups
  // rather than merely empty.
  file.write("[nivalor\nbroken");
  // Closing writes out what QFile still buffers; before that the run could find an empty file.
  file.close();
  std::ostringstream out, err;
  const int status = RunCalc(std::vector<std::string>{"--setup", "x"}, mix::NumberStyle{','},
                             settings::SetupStore(path), out, err);
  EXPECT_EQ(status, kExitBadInput);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "nivalor-calc: Die Datei " + path.toStdString() +
                           " ist beschädigt; die Liste bleibt leer. Vor dem nächsten Speichern "
                           "wird die Datei unter einem Namen mit Datum aufbewahrt.\n");
}

TEST(CalcVersion, PrintsTheProjectVersion) {
  const CalcResult run = Calc({"--version"});
  EXPECT_EQ(run.status, kExitOk);
  // The macro is joined to its neighbours as a string literal, so it has to be defined as one,
  // quotes included.
  EXPECT_EQ(run.out, "nivalor-calc " NIVALOR_VERSION "\n");
  // An empty version would satisfy the comparison above, since both sides use the same macro;
  // asking for a dot rules that out.
  EXPECT_NE(std::string(NIVALOR_VERSION).find('.'), std::string::npos);
}

// Follows kCheckArgs through the whole check: 12 l/min of 32 % bring 3.84 l/min of oxygen,
// consumption is 0.5 to 1.5 l/min, and the dive is 10 minutes at 30 m. Results as set use these
// values; results for the worst case use the gas one point off and the flow 5 % off, in the
// direction that is worse for the question asked.
TEST(CalcCheck, ReportsEveryKeyOfTheCheckedSetup) {
  const CalcResult run = Calc(With(kCheckArgs, {"--json"}));
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const QJsonObject check = Json(run).value("check").toObject();
  EXPECT_EQ(check.value("gas_o2_percent").toDouble(), 32.0);
  EXPECT_EQ(check.value("flow").toDouble(), 12.0);
  // 3.84 less 0.5 is 3.34 of 11.5 l/min, or 29.04 %; with 1.5 l/min it is 2.34 of 10.5 l/min, or
  // 22.29 %.
  EXPECT_NEAR(check.value("loop_o2_percent").toObject().value("vo2_min").toDouble(), 29.0435, 1e-4);
  EXPECT_NEAR(check.value("loop_o2_percent").toObject().value("vo2_max").toDouble(), 22.2857, 1e-4);
  EXPECT_NEAR(check.value("loop_po2_surface").toObject().value("vo2_max").toDouble(), 0.222857,
              1e-6);
  // The loop would still have 0.2 bar at a pressure of 0.897 bar, which lies above the water, so
  // the window starts at 0.
  EXPECT_EQ(check.value("depth_window_m").toObject().value("min").toDouble(), 0.0);
  // 1.4 bar divided by 0.290435 is 4.8204 bar of surrounding pressure, or 38.2036 m.
  EXPECT_NEAR(check.value("depth_window_m").toObject().value("max").toDouble(), 38.2036, 1e-4);
  EXPECT_NEAR(check.value("dosing_gas_mod_m").toDouble(), 33.75, 1e-9);
  // The usable depth is that of the loop, although the dosing gas reaches 1.4 bar at 33.75 m
  // already: passing that limit is a notice and does not shorten the depth. The ceiling of 1.6
  // bar, taken with the gas at 33 %, comes a little deeper at about 38.5 m.
  EXPECT_NEAR(check.value("max_depth_m").toDouble(), 38.2036, 1e-4);
  EXPECT_EQ(check.value("max_depth_limited_by"), "loop");
  // 5 l × 130 bar at 12 l/min + 5 %.
  EXPECT_NEAR(check.value("endurance_min").toDouble(), 650 / 12.6, 1e-9);
  const QJsonObject dive = Json(run).value("dive").toObject();
  // Nitrogen is highest with lean gas, low flow and high consumption: 11.4 l/min of 31 % less 1.5
  // l/min leave 2.034 of 9.9 l/min, or 20.5 %.
  EXPECT_NEAR(dive.value("loop_o2_percent_worst").toDouble(), 100 * (11.4 * 0.31 - 1.5) / 9.9,
              1e-9);
  EXPECT_NEAR(dive.value("ndl_min").toDouble(), 12.0455, 1e-4);
  EXPECT_EQ(dive.value("decompression_required"), QJsonValue(false));
  // 10 minutes at 30 m, the way down included, and 3 minutes of ascent at 10 m/min.
  EXPECT_EQ(dive.value("minutes").toDouble(), 13.0);
  EXPECT_NEAR(dive.value("cns_percent").toDouble(), 4.9781, 1e-4);
  EXPECT_NEAR(dive.value("otu").toDouble(), 13.9437, 1e-4);
  const QJsonObject gas = dive.value("gas").toObject();
  // The flow is taken 5 % high, at 12.6 l/min, over the 13 minutes: 163.8 l. With 18 l for the
  // descent, 24 l for the flush and 320 l for the bailout this makes the 525.8 l needed, against 5
  // l × 130 bar = 650 l above the reserve.
  EXPECT_NEAR(gas.value("dosing_l").toDouble(), 12.6 * 13, 1e-9);
  EXPECT_EQ(gas.value("descent_l").toDouble(), 18.0);
  EXPECT_EQ(gas.value("flush_l").toDouble(), 24.0);
  EXPECT_EQ(gas.value("bailout_l").toDouble(), 320.0);
  EXPECT_NEAR(gas.value("needed_l").toDouble(), 525.8, 1e-9);
  EXPECT_EQ(gas.value("available_l").toDouble(), 650.0);
  const QJsonArray levels = dive.value("levels").toArray();
  ASSERT_EQ(levels.size(), 1);
  const QJsonObject level = levels[0].toObject();
  EXPECT_EQ(level.value("depth_m").toDouble(), 30.0);
  EXPECT_EQ(level.value("minutes").toDouble(), 10.0);
  // The limit of the dive counts from leaving the surface, that of a level from arriving there. At
  // 20 m/min the way to 30 m takes 1.5 minutes.
  EXPECT_NEAR(level.value("ndl_min").toDouble(), 12.0455 - 1.5, 1e-4);
  EXPECT_NEAR(level.value("gas_l").toDouble(), 12.6 * 10 + 18, 1e-9);
  const QJsonObject tolerance =
      check.value("tolerance").toObject().value("depth_window_m").toObject();
  EXPECT_EQ(tolerance.value("min").toDouble(), 0.0);
  // Rich gas and high flow raise the oxygen: 12.6 l/min of 33 % less 0.5 l/min leave 30.23 %,
  // which reaches 1.4 bar at 4.631 bar, or 36.3 m, nearly 2 m shallower than as set.
  EXPECT_NEAR(tolerance.value("max").toDouble(), 36.3095, 1e-4);
  EXPECT_EQ(Json(run).value("warnings"), QJsonArray());
  EXPECT_EQ(Json(run).value("notices"), QJsonArray());
}

TEST(CalcCheck, TheTextReportShowsTheResultsInGerman) {
  const CalcResult run = Calc(kCheckArgs);
  ASSERT_EQ(run.status, kExitOk) << run.err;
  // Looks for single passages, so lines between them may be added without touching this test. The
  // pressures show two bases: 1,16 bar is the loop as set, 29.04 % at 4 bar, while the 0,82 to
  // 1,21 bar of the level include the tolerances, 20.5 % and 30.2 % at 4 bar.
  for (const char* line :
       {"Dosiergas [% O2]: 32,0\n", "Dosierfluss [l/min]: 12,0\n",
        "O2 im Loop: 29,0 % bei 0,5 l/min, 22,3 % bei 1,5 l/min\n",
        "Tiefenbereich des Loops: 0,0 bis 38,2 m\n",
        "nutzbare Maximaltiefe: 38,2 m (der Loop begrenzt)\n", "Nullzeit (GF 30/75): 12 min\n",
        "Tauchzeit mit Aufstieg: 13,0 min\n",
        "Gasvorrat bis zur Reserve (Fluss +5,0 %): 51,6 min\n",
        "Sauerstoff im Tauchgang (bis 1,21 bar): 5 % CNS, 14 OTU\n",
        "Gasbedarf: 525,8 l von 650,0 l bis zur Reserve\n",
        "  bei 30,0 m und 0,5 l/min: 1,16 bar\n",
        "\nStufen:\n  Stufe 1: Tiefe [m] 30,0; Minuten 10,0; pO2 im Loop 0,82 bis "
        "1,21 bar; Nullzeit bei Ankunft 10 min; CNS 4 %; OTU 12; Gas 144,0 l\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  }
}

TEST(CalcCheck, WarningsFailTheRunLikeAPlans) {
  // The two levels last 60 minutes together, but the gas above the reserve lasts 650 / 12.6 = 51.6
  // minutes. Shallow depths keep this a question of gas and leave the no-stop limit out of it.
  const CalcResult short_of_gas =
      Calc(With(kCheckArgs, {"--level", "6:50", "--level", "5:10", "--json"}));
  EXPECT_EQ(short_of_gas.status, kExitPlanProblem);
  EXPECT_EQ(Kinds(Json(short_of_gas).value("warnings").toArray()),
            (std::vector<std::string>{"endurance_below_bottom_time", "gas_insufficient"}));
  // The flow of 1.5 l/min is below the greatest consumption, 2.0 l/min by default, so the loop has
  // no steady state there. What depends on it is null, while the check still reports the rest.
  const CalcResult no_steady_state = Calc({"--gas", "32", "--flow", "1.5", "--json"});
  EXPECT_EQ(no_steady_state.status, kExitPlanProblem);
  const QJsonObject check = Json(no_steady_state).value("check").toObject();
  EXPECT_TRUE(check.value("loop_o2_percent").toObject().value("vo2_max").isNull());
  EXPECT_TRUE(check.value("depth_window_m").isNull());
  EXPECT_TRUE(check.value("max_depth_limited_by").isNull());
}

TEST(CalcCheck, ASavedSetupIsUsedAndOptionsGoFirst) {
  const Setups setups;
  // The values are oxygen as a fraction, flow, cylinder, fill and reserve. The command line takes
  // the gas in percent, so 0.32 here matches "--gas 32" there.
  ASSERT_FALSE(setups.Store().Put({"Dolphin", 0.32, 12, 10, 200, 50}).problem.has_value());
  const std::vector<std::string> plan = {"--t-max",   "30",  "--vo2-min", "0.5", "--vo2-max", "1.5",
                                         "--po2-max", "1.4", "--time",    "10",  "--json"};
  const CalcResult saved = Calc(With(plan, {"--setup", "Dolphin"}), ',', setups);
  ASSERT_EQ(saved.status, kExitOk) << saved.err;
  // 10 l × 150 bar above the reserve are 1500 l, which last 119 minutes at 12.6 l/min. The run
  // gives no value of the setup itself, so this number can come only from the saved one.
  EXPECT_NEAR(Json(saved).value("check").toObject().value("endurance_min").toDouble(),
              10 * 150 / 12.6, 1e-9);
  const CalcResult overridden =
      Calc(With(plan, {"--setup", "Dolphin", "--cylinder", "5"}), ',', setups);
  // Only the cylinder was replaced: half the volume gives half the time, with the saved fill,
  // reserve and flow still in use.
  EXPECT_NEAR(Json(overridden).value("check").toObject().value("endurance_min").toDouble(),
              5 * 150 / 12.6, 1e-9);
}

// A saved entry that is no usable setup is named as such, not as missing.
TEST(CalcCheck, ASavedSetupWithImpossibleValuesSaysWhy) {
  const Setups setups;
  // The file is written here and not through Put(), so that the values are met when the list is
  // read. The path comes from the store, which keeps the file where the run will look for it.
  QFile file(QFile::decodeName(QByteArray::fromStdString(setups.Store().Path())));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The reserve of 250 bar exceeds the fill of 200 bar, and nothing else is out of order, so the
  // message can name just that reason.
  file.write(
      "[nivalor]\nformat=setups-1\n[setups]\n1\\name=Dolphin\n1\\gas=0.32\n"
      "1\\flow=12\n1\\cylinder=5\n1\\fill=200\n1\\reserve=250\nsize=1\n");
  file.close();
  const CalcResult run = Calc({"--setup", "Dolphin"}, ',', setups);
  EXPECT_EQ(run.status, kExitBadInput);
  EXPECT_EQ(run.err,
            "nivalor-calc: die gespeicherte Ausrüstung 'Dolphin' ist unbrauchbar: Die Reserve "
            "muss zwischen 0 und dem Fülldruck liegen\n");
}

// A saved value outside its field's range is named with the setup, not as an
// option; the same value given as an option is the option's.
TEST(CalcCheck, ASavedSetupOutsideARangeSaysWhichAndWhy) {
  const Setups setups;
  // Saving accepts 3000 bar, as the check for a missing problem shows; the range is applied when
  // the setup is used. The message offers the likely cause, since 3000 psi are 206.8 bar.
  ASSERT_FALSE(setups.Store().Put({"Dolphin", 0.32, 12, 5, 3000, 50}).problem.has_value());
  const CalcResult saved = Calc({"--setup", "Dolphin"}, ',', setups);
  EXPECT_EQ(saved.status, kExitBadInput);
  EXPECT_EQ(
      saved.err,
      "nivalor-calc: die gespeicherte Ausrüstung 'Dolphin' ist unbrauchbar: 3000,0 bar "
      "Fülldruck? Fülldruck in bar, etwa 50,0 bis 320,0; in psi wären 3000,0 psi 206,8 bar\n");
  // The option replaces the saved fill before the range is checked, so the message has to blame
  // the option and leave the setup's name out.
  const CalcResult given = Calc({"--setup", "Dolphin", "--fill", "4000"}, ',', setups);
  EXPECT_EQ(given.status, kExitBadInput);
  EXPECT_TRUE(given.err.starts_with("nivalor-calc: Option --fill: 4000,0 bar Fülldruck?"))
      << given.err;
  // Checked: its warnings are the default dive's (60 minutes at 40 m need stops).
  EXPECT_EQ(Calc({"--setup", "Dolphin", "--fill", "207"}, ',', setups).status, kExitPlanProblem);
}

struct BadInputCase {
  const char* name;
  std::vector<std::string> args;
  // The entire error output, with its final line break, so a second message would fail the
  // comparison.
  const char* message;
};

// Where several values are wrong, the first one found is reported: 3000 bar of fill with 500 bar
// of reserve names the fill alone. Suggested readings can be recalculated, as 500 psi are 34.5 bar
// and 80 cubic feet at 200 bar fill 11.3 l. The least bailout oxygen at 1900 m follows from the
// floor of 0.16 bar: divided by 0.805 bar it is 19.9 %. Control characters are shown as escapes so
// that a message stays on one line.
const BadInputCase kBadInputs[] = {
    {"not_a_number",
     {"--t-max", "4x"},
     "nivalor-calc: Option --t-max: '4x' ist kein gültiger Gleitkommawert\n"},
    {"both_marks",
     {"--vo2-min", "1,000.5"},
     "nivalor-calc: Option --vo2-min: '1,000.5' ist kein gültiger Gleitkommawert\n"},
    {"nan",
     {"--po2-min=nan"},
     "nivalor-calc: Option --po2-min: 'nan' ist kein gültiger Gleitkommawert\n"},
    {"infinity",
     {"--po2-max", "inf"},
     "nivalor-calc: Option --po2-max: 'inf' ist kein gültiger Gleitkommawert\n"},
    {"empty", {"--t-min="}, "nivalor-calc: Option --t-min: '' ist kein gültiger Gleitkommawert\n"},
    {"beyond_double",
     {"--t-min", "1e400"},
     "nivalor-calc: Option --t-min: '1e400' liegt außerhalb des Zahlenbereichs\n"},
    {"missing_value", {"--json", "--t-max"}, "nivalor-calc: Option --t-max: Wert fehlt\n"},
    {"control_characters_stay_on_one_line",
     {"--t-max", "4\nx\ty"},
     "nivalor-calc: Option --t-max: '4\\nx\\x09y' ist kein gültiger Gleitkommawert\n"},
    {"option_as_value", {"--t-max", "--json"}, "nivalor-calc: Option --t-max: Wert fehlt\n"},
    {"unknown_option", {"--depth", "3"}, "nivalor-calc: unbekannte Option '--depth'\n"},
    {"unknown_option_with_value", {"--depth=3"}, "nivalor-calc: unbekannte Option '--depth=3'\n"},
    {"negative_number_alone", {"-10"}, "nivalor-calc: unbekannte Option '-10'\n"},
    {"switch_with_value", {"--json=1"}, "nivalor-calc: unbekannte Option '--json=1'\n"},
    {"positional", {"30"}, "nivalor-calc: unerwartetes Argument '30'\n"},
    {"negative_flow",
     {"--gas", "32", "--flow", "-1"},
     "nivalor-calc: Option --flow: Der Dosierfluss muss größer als 0 sein\n"},
    {"gas_above_100_percent",
     {"--gas", "100,5", "--flow", "12"},
     "nivalor-calc: Option --gas: Das Dosiergas muss mehr als 0 und höchstens 100 % O2 haben\n"},
    {"reserve_above_the_fill",
     {"--gas", "32", "--flow", "12", "--fill", "50", "--reserve", "60"},
     "nivalor-calc: Option --reserve: 60,0 bar Reserve? Reserve in bar, 0,0 bis 50,0 (höchstens "
     "der Fülldruck)\n"},
    {"unknown_setup",
     {"--setup", "Dolphin"},
     "nivalor-calc: keine gespeicherte Ausrüstung namens 'Dolphin'\n"},
    {"flow_missing",
     {"--gas", "32"},
     "nivalor-calc: Option --flow fehlt: Eine Ausrüstung braucht Dosiergas und Dosierfluss\n"},
    {"setup_option_without_a_setup",
     {"--cylinder", "5"},
     "nivalor-calc: Option --cylinder gilt nur für die Prüfung einer Ausrüstung (mit --gas und "
     "--flow, oder --setup)\n"},
    {"setup_name_missing", {"--setup"}, "nivalor-calc: Option --setup: Wert fehlt\n"},
    {"level_of_zero_minutes",
     {"--gas", "32", "--flow", "12", "--level", "20:10", "--level", "30:0"},
     "nivalor-calc: Option --level: Stufe 2 (30,0 m, 0,0 min): Die Minuten müssen größer als 0 "
     "sein\n"},
    {"level_not_a_number",
     {"--gas", "32", "--flow", "12", "--level", "x:5"},
     "nivalor-calc: Option --level: 'x' ist kein gültiger Gleitkommawert\n"},
    {"level_without_minutes",
     {"--gas", "32", "--flow", "12", "--level", "30"},
     "nivalor-calc: Option --level: '30' ist keine Stufe (TIEFE:MINUTEN, etwa 30:10)\n"},
    {"level_shorter_than_its_travel",
     {"--gas", "32", "--flow", "12", "--level", "30:1"},
     "nivalor-calc: Option --level: Stufe 1 (30,0 m, 1,0 min): Der Weg dorthin allein dauert "
     "1,5 min (abwärts 20,0 m/min, aufwärts 10,0 m/min)\n"},
    {"gradient_factors_not_a_pair",
     {"--gas", "32", "--flow", "12", "--gf", "30"},
     "nivalor-calc: Option --gf: '30' ist kein Paar GF low/GF high (in Prozent, etwa 30/75)\n"},
    {"gf_low_above_gf_high",
     {"--gas", "32", "--flow", "12", "--gf", "80/70"},
     "nivalor-calc: Option --gf: GF low muss größer als 0 und höchstens GF high sein\n"},
    {"gf_high_alone_below_the_default_gf_low",
     {"--gas", "32", "--flow", "12", "--gf-high", "20"},
     "nivalor-calc: Option --gf-low: GF low muss größer als 0 und höchstens GF high sein\n"},
    {"flushes_not_whole",
     {"--gas", "32", "--flow", "12", "--flushes", "1.5"},
     "nivalor-calc: Option --flushes: Die Spülungen müssen eine ganze Zahl von 0 bis 100 sein\n"},
    {"depth_deeper_than_any_dive",
     {"--gas", "32", "--flow", "12", "--t-max", "2e9"},
     "nivalor-calc: Option --t-max: Tiefer als 1000,0 m taucht niemand\n"},
    {"level_deeper_than_any_dive",
     {"--gas", "32", "--flow", "12", "--level", "2e9:1e9"},
     "nivalor-calc: Option --level: Stufe 1 (2000000000,0 m, 1000000000,0 min): Tiefer als "
     "1000,0 m taucht niemand\n"},
    // What a diver types: no time for the descent, psi for bar, fractions for
    // points and percent, l/s for l/min.
    {"no_time_for_the_descent",
     {"--gas", "32", "--flow", "12", "--time", "0"},
     "nivalor-calc: Option --time: Grundzeit 0,0 min auf 40,0 m: Der Weg dorthin allein dauert "
     "2,0 min (abwärts 20,0 m/min, aufwärts 10,0 m/min)\n"},
    {"time_shorter_than_the_descent",
     {"--gas", "32", "--flow", "12", "--t-max", "30", "--time", "1,4"},
     "nivalor-calc: Option --time: Grundzeit 1,4 min auf 30,0 m: Der Weg dorthin allein dauert "
     "1,5 min (abwärts 20,0 m/min, aufwärts 10,0 m/min)\n"},
    {"intermediate_pressure_in_psi",
     {"--gas", "32", "--flow", "12", "--ip", "116"},
     "nivalor-calc: Option --ip: 116,0 bar Mitteldruck? Mitteldruck in bar, etwa 7,0 bis 20,0 (0: "
     "nicht geprüft); in psi wären 116,0 psi 8,0 bar\n"},
    {"fill_and_reserve_in_psi",
     {"--gas", "32", "--flow", "12", "--fill", "3000", "--reserve", "500"},
     "nivalor-calc: Option --fill: 3000,0 bar Fülldruck? Fülldruck in bar, etwa 50,0 bis 320,0; "
     "in psi wären 3000,0 psi 206,8 bar\n"},
    {"reserve_in_psi",
     {"--gas", "32", "--flow", "12", "--reserve", "500"},
     "nivalor-calc: Option --reserve: 500,0 bar Reserve? Reserve in bar, 0,0 bis 200,0 (höchstens "
     "der Fülldruck); in psi wären 500,0 psi 34,5 bar\n"},
    {"cylinder_in_cubic_feet",
     {"--gas", "32", "--flow", "12", "--cylinder", "80"},
     "nivalor-calc: Option --cylinder: 80,0 l Flaschenvolumen? Flaschenvolumen in Litern, etwa "
     "0,2 bis 30,0; als Kubikfuß Gas gelesen wären 80,0 cu ft bei 200,0 bar 11,3 l\n"},
    {"loop_volume_beyond_any_loop",
     {"--gas", "32", "--flow", "12", "--loop-volume", "25"},
     "nivalor-calc: Option --loop-volume: 25,0 l Loopvolumen? Loopvolumen in Litern, etwa 1,0 bis "
     "20,0\n"},
    {"bailout_breathing_rate_in_litres_per_second",
     {"--gas", "32", "--flow", "12", "--bailout-rmv", "0.7"},
     "nivalor-calc: Option --bailout-rmv: 0,7 l/min Atemminutenvolumen beim Bailout? "
     "Atemminutenvolumen in l/min, etwa 6,0 bis 100,0; in l/s wären 0,7 l/s 42,0 l/min\n"},
    {"tolerances_as_fractions_in_a_plan",
     {"--gas-tolerance", "0.01", "--flow-tolerance", "0.05"},
     "nivalor-calc: Option --gas-tolerance: 0,01 Prozentpunkte Toleranz der Gasanalyse? Toleranz "
     "in Prozentpunkten, etwa 0,1 bis 10,0 (0: keine Toleranz); als Anteil gelesen: 0,01 = 1,0 "
     "Prozentpunkte\n"},
    {"flow_tolerance_as_a_fraction_in_a_check",
     {"--gas", "32", "--flow", "12", "--flow-tolerance", "0.05"},
     "nivalor-calc: Option --flow-tolerance: 0,05 % Toleranz des Dosierflusses? Toleranz in "
     "Prozent, etwa 0,5 bis 50,0 (0: keine Toleranz); als Anteil gelesen: 0,05 = 5,0 %\n"},
    {"surface_interval_without_a_setup",
     {"--surface", "30"},
     "nivalor-calc: Option --surface gilt nur für die Prüfung einer Ausrüstung (mit --gas und "
     "--flow, oder --setup)\n"},
    {"earlier_dive_without_levels",
     {"--gas", "32", "--flow", "12", "--surface", "30", "--level", "18:35"},
     "nivalor-calc: Option --surface: Tauchgang 1: Er hat keine Stufe; geben Sie sie vor "
     "--surface mit --level an\n"},
    {"second_earlier_dive_without_levels",
     {"--gas", "32", "--flow", "12", "--level", "18:35", "--surface", "30", "--surface=40",
      "--level", "18:35"},
     "nivalor-calc: Option --surface: Tauchgang 2: Er hat keine Stufe; geben Sie sie vor "
     "--surface mit --level an\n"},
    {"surface_interval_of_nothing",
     {"--gas", "32", "--flow", "12", "--level", "18:35", "--surface", "0", "--level", "18:35"},
     "nivalor-calc: Option --surface: Tauchgang 1: Die Oberflächenpause danach (0,0 min) muss "
     "größer als 0 und höchstens 2880 min sein\n"},
    {"earlier_level_shorter_than_its_way",
     {"--gas", "32", "--flow", "12", "--level=18:0.5", "--surface", "30", "--level", "18:35"},
     "nivalor-calc: Option --level: Tauchgang 1: Stufe 1 (18,0 m, 0,5 min): Der Weg dorthin "
     "allein dauert 0,9 min (abwärts 20,0 m/min, aufwärts 10,0 m/min)\n"},
    {"days_not_whole",
     {"--gas", "32", "--flow", "12", "--days", "1.5"},
     "nivalor-calc: Option --days: '1.5' sind keine Tage in Folge: eine ganze Zahl von 1 bis "
     "30\n"},
    {"days_beyond_repex",
     {"--gas", "32", "--flow", "12", "--days", "31"},
     "nivalor-calc: Option --days: '31' sind keine Tage in Folge: eine ganze Zahl von 1 bis 30\n"},
    {"altitude_without_a_setup",
     {"--altitude", "1900"},
     "nivalor-calc: Option --altitude gilt nur für die Prüfung einer Ausrüstung (mit --gas und "
     "--flow, oder --setup)\n"},
    {"altitude_above_any_dive_site",
     {"--gas", "32", "--flow", "12", "--altitude", "7000"},
     "nivalor-calc: Option --altitude: '7000' ist keine Höhe eines Tauchplatzes: von -500 bis "
     "6000 m\n"},
    {"surface_pressure_in_millibar",
     {"--gas", "32", "--flow", "12", "--surface-pressure", "950"},
     "nivalor-calc: Option --surface-pressure: '950' ist kein Luftdruck an einer Oberfläche: von "
     "0,45 bis 1,10 bar\n"},
    {"altitude_and_surface_pressure",
     {"--gas", "32", "--flow", "12", "--altitude", "500", "--surface-pressure", "0.95"},
     "nivalor-calc: --altitude und --surface-pressure geben beide den Luftdruck an der "
     "Oberfläche: nur eine von beiden\n"},
    {"bailout_gas_hypoxic_at_a_mountain_lakes_surface",
     {"--gas", "32", "--flow", "12", "--altitude", "1900", "--bailout-gas", "19.5",
      "--bailout-cylinder", "7", "--bailout-fill", "200"},
     "nivalor-calc: Option --bailout-gas: Das Bailout-Gas muss hier mindestens 19,9 und höchstens "
     "100 % O2 haben, sonst ist es an der Oberfläche (0,805 bar) hypoxisch (0: das Dosiergas)\n"},
    {"arrival_without_a_site",
     {"--gas", "32", "--flow", "12", "--water", "fresh", "--arrived", "60"},
     "nivalor-calc: --arrived gilt für einen Tauchplatz in der Höhe: mit --altitude oder "
     "--surface-pressure\n"},
    {"arrival_of_no_time",
     {"--gas", "32", "--flow", "12", "--altitude", "1900", "--arrived", "0"},
     "nivalor-calc: Option --arrived: '0' ist keine Zeit am Tauchplatz: mehr als 0 und höchstens "
     "2880 min (danach ist der Taucher dort gesättigt)\n"},
    {"water_of_no_kind",
     {"--gas", "32", "--flow", "12", "--water", "brackish"},
     "nivalor-calc: Option --water: 'brackish' ist kein Wasser: salt (Salzwasser) oder fresh "
     "(Süßwasser)\n"},
    {"calculation_overflows",
     {"--t-max", "1.7e308", "--po2-max", "-1.7e308", "--vo2-min", "1", "--vo2-max", "1",
      "--po2-min", "0"},
     "nivalor-calc: Berechnung: Gleitkommaüberlauf bei der Berechnung des Inertgasdrucks\n"},
};

class CalcBadInput : public testing::TestWithParam<BadInputCase> {};

// Refused input must look the same to a script in both report formats: nothing on standard output
// that could be taken for a result, one message on the error stream and the status for bad input.
TEST_P(CalcBadInput, OneLineOnStderrNothingOnStdoutStatusTwo) {
  for (const bool json : {false, true}) {
    std::vector<std::string> args = GetParam().args;
    // Some rows end with an option whose value is missing. Added behind it, "--json" must not be
    // taken for that value, so the message stays the same.
    if (json) args.push_back("--json");
    const CalcResult run = Calc(args);
    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CalcBadInput, testing::ValuesIn(kBadInputs),
                         testing_support::CaseName());

// Work that grew with a depth or a time (the ascent is checked metre by
// metre) is bounded: each of these ends with an answer, a refusal of a
// depth no one dives, or a plan's verdict; none runs on for minutes.
TEST(CalcExtremes, EveryDepthAndTimeGetsItsAnswer) {
  const std::vector<std::string> setup = {"--gas", "32", "--flow", "12", "--json"};
  // 2e9 still fits a signed 32-bit integer and 3e9 does not, while 1e308 is close to the largest
  // double, so a conversion or a product that cannot hold the value shows up here.
  for (const char* value : {"1e7", "2e9", "3e9", "1e308"}) {
    const std::string v = value;
    // The flag tells whether the large value is a depth, which is refused, or a time, which is
    // calculated as long as the numbers allow.
    for (const auto& [args, depth] : std::vector<std::pair<std::vector<std::string>, bool>>{
             {{"--t-max", v}, true},
             {{"--t-min", v, "--t-max", v}, true},
             {{"--level", v + ":1e9"}, true},
             {{"--level", "30:" + v}, false},
             {{"--t-max", "30", "--time", v}, false},
         }) {
      const CalcResult run = Calc(With(setup, args));
      const std::string shown = args.front() + " " + args.back();
      if (depth) {  // every value here is deeper than 1000 m
        EXPECT_EQ(run.status, kExitBadInput) << shown;
        EXPECT_NE(run.err.find("Tiefer als 1000,0 m"), std::string::npos) << shown << run.err;
      } else if (run.status == kExitBadInput) {
        // A time so long that the gas it needs is beyond any number.
        EXPECT_EQ(run.err.rfind("nivalor-calc: Berechnung: Gleitkommaüberlauf", 0), 0u) << shown;
        // Overflow is accepted as an answer only for the largest value; for the other times the
        // run must come to a verdict.
        EXPECT_EQ(v, "1e308") << shown << run.err;
      } else {
        // The verdict itself does not matter here, only that the dive was calculated and reported.
        EXPECT_TRUE(Json(run).contains("dive")) << shown;
      }
    }
    // The plan alone (no setup) computes no dive: an answer or a calculation's error.
    const CalcResult plan = Calc({"--t-max", v, "--json"});
    // An accepted plan must have written a report and a refused one a message, so a run that ends
    // in silence fails either way.
    EXPECT_TRUE(plan.status != kExitBadInput ? !plan.out.empty() : !plan.err.empty()) << v;
  }
}

TEST(CalcLevels, FiftyAreTakenAndTheFiftyFirstIsRefused) {
  std::vector<std::string> args = {"--gas", "32", "--flow", "12", "--json"};
  // Each level is one minute at 6 m. The way down takes 0.3 minutes of the first, and the others
  // need no travel, so no level is refused as too short and the count alone decides.
  for (int i = 0; i < 50; ++i) args.insert(args.end(), {"--level", "6:1"});
  const CalcResult fifty = Calc(args);
  EXPECT_NE(fifty.status, kExitBadInput) << fifty.err;
  EXPECT_EQ(Json(fifty).value("dive").toObject().value("levels").toArray().size(), 50);
  args.insert(args.end(), {"--level", "6:1"});
  const CalcResult more = Calc(args);
  EXPECT_EQ(more.status, kExitBadInput);
  // The level too many refuses the whole run; the report is not shortened to the first fifty.
  EXPECT_EQ(more.out, "");
  EXPECT_EQ(more.err, "nivalor-calc: Option --level: Mehr als 50 Stufen\n");
}

// A dive past its no-stop limit: without --deco a warning naming its stops, with it
// a notice; the stops in the JSON either way, the runtime with them.
TEST(CalcCheck, PlannedDecompressionIsANoticeAndItsStopsAreInTheReport) {
  // 30 minutes at 40 m are far past the no-stop limit, so both runs have stops to report.
  const std::vector<std::string> dive = {
      "--gas",     "32",  "--flow",  "12", "--vo2-min", "0.5",   "--vo2-max", "1.5",
      "--po2-max", "1.4", "--t-max", "40", "--level",   "40:30", "--json"};
  std::vector<std::string> planned = dive;
  planned.push_back("--deco");
  const QJsonObject without = Json(Calc(dive));
  const QJsonObject with = Json(Calc(planned));
  const auto has = [](const QJsonObject& report, const char* list, const std::string& kind) {
    const std::vector<std::string> kinds = Kinds(report.value(list).toArray());
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
  };
  EXPECT_TRUE(has(without, "warnings", "decompression_required"));
  EXPECT_FALSE(has(without, "notices", "decompression_planned"));
  EXPECT_FALSE(has(with, "warnings", "decompression_required"));
  EXPECT_TRUE(has(with, "notices", "decompression_planned"));
  // The other warnings stay as they are: the same kinds but the one.
  std::vector<std::string> others = Kinds(without.value("warnings").toArray());
  // Removes the one kind that planning the decompression is meant to turn into a notice. What is
  // left keeps its order and must equal the other run's warnings exactly.
  std::erase(others, "decompression_required");
  EXPECT_EQ(Kinds(with.value("warnings").toArray()), others);
  for (const QJsonObject& report : {without, with}) {
    const QJsonObject deco = report.value("dive").toObject().value("deco").toObject();
    const QJsonArray stops = deco.value("stops").toArray();
    ASSERT_FALSE(stops.isEmpty());
    // The runtime starts at 30, the end of the time at depth, so the first stop has to end after
    // that and each further one after the stop before it.
    double minutes = 0, runtime = 30;
    for (const QJsonValue& value : stops) {
      const QJsonObject stop = value.toObject();
      minutes += stop.value("minutes").toDouble();
      EXPECT_GT(stop.value("runtime_min").toDouble(), runtime);
      runtime = stop.value("runtime_min").toDouble();
      // The range at the tolerances holds the range as set.
      EXPECT_LT(stop.value("loop_po2_min").toDouble(),
                stop.value("loop_po2_nominal_min").toDouble());
      EXPECT_LT(stop.value("loop_po2_nominal_min").toDouble(),
                stop.value("loop_po2_nominal_max").toDouble());
      EXPECT_LT(stop.value("loop_po2_nominal_max").toDouble(),
                stop.value("loop_po2_max").toDouble());
      // Gas is counted at the high end of the flow tolerance, 12 l/min + 5 %, as it is for the
      // dive.
      EXPECT_NEAR(stop.value("gas_l").toDouble(), 12.6 * stop.value("minutes").toDouble(), 1e-9);
    }
    EXPECT_EQ(deco.value("deco_min").toDouble(), minutes);
    // 30 min at 40 m and 4 min of climbing besides the stops.
    EXPECT_NEAR(deco.value("runtime_min").toDouble(), 34 + minutes, 1e-9);
    // The dive's duration has to include the stops; otherwise gas and oxygen exposure would be
    // given for a shorter dive than the one shown.
    EXPECT_EQ(report.value("dive").toObject().value("minutes"), deco.value("runtime_min"));
    const QJsonObject bailout = report.value("dive").toObject().value("bailout").toObject();
    EXPECT_EQ(bailout.value("from_depth_m").toDouble(), 40.0);
    // Stops before the entry is read by index. No separate bailout cylinder is given in this run,
    // and the amount available is then null rather than 0, which would read as an empty cylinder.
    ASSERT_EQ(bailout.value("gas").toArray().size(), 1);
    EXPECT_TRUE(bailout.value("gas").toArray()[0].toObject().value("available_l").isNull());
  }
}

// The second dive of a day: alone within its no-stop limit, after the same dive
// and half an hour at the surface past it; the day's CNS and OTU carried.
TEST(CalcDay, TheSecondDiveStartsFromWhatTheFirstLeft) {
  const std::vector<std::string> unit = {
      "--gas", "50",        "--flow", "6",          "--vo2-min", "0.5",   "--vo2-max",
      "2.0",   "--po2-max", "1.4",    "--cylinder", "10",        "--json"};
  const CalcResult alone = Calc(With(unit, {"--level", "18:35"}));
  const CalcResult second =
      Calc(With(unit, {"--level", "18:35", "--surface", "30", "--level", "18:35"}));
  EXPECT_EQ(alone.status, kExitOk) << alone.out;
  EXPECT_EQ(second.status, kExitPlanProblem);
  const QJsonObject first = Json(alone), day = Json(second);
  // A single dive has no day section, so its report does not change its form because days of
  // several dives exist.
  EXPECT_FALSE(first.contains("day"));
  EXPECT_EQ(Kinds(day.value("warnings").toArray()),
            std::vector<std::string>{"decompression_required"});
  // A dive's warning in a day of several names its dive; a single dive's names none.
  const QJsonObject warning = day.value("warnings").toArray()[0].toObject();
  EXPECT_EQ(warning.value("dive").toDouble(), 2);
  EXPECT_TRUE(warning.value("text").toString().startsWith("Tauchgang 2: Dekompression nötig"));
  for (const QJsonValue& notice : first.value("notices").toArray()) {
    EXPECT_FALSE(notice.toObject().contains("dive"));
  }
  // The first dive past its limit as well: its warning, named, comes first.
  const QJsonObject both =
      Json(Calc(With(unit, {"--level", "18:45", "--surface", "30", "--level", "18:35"})));
  const QJsonArray warnings = both.value("warnings").toArray();
  // Stops unless both warnings are there, since they are read by index. The dive number is what
  // tells the two apart, as their kind is the same.
  ASSERT_EQ(Kinds(warnings),
            (std::vector<std::string>{"decompression_required", "decompression_required"}));
  EXPECT_EQ(warnings[0].toObject().value("dive").toDouble(), 1);
  EXPECT_TRUE(warnings[0].toObject().value("text").toString().startsWith("Tauchgang 1: "));
  EXPECT_EQ(warnings[1].toObject().value("dive").toDouble(), 2);
  const QJsonObject days = day.value("day").toObject();
  const QJsonArray dives = days.value("dives").toArray();
  ASSERT_EQ(dives.size(), 2);
  // The first dive of the day is the dive alone; the checked one is the top level's.
  QJsonObject earlier = dives[0].toObject();
  // Taking the interval out leaves an object that can be compared with a single dive's. It must be
  // present and null, because no dive came before; a missing key would be undefined, which does
  // not count as null.
  EXPECT_TRUE(earlier.take("surface_interval_min").isNull());
  EXPECT_EQ(earlier, first.value("dive").toObject());
  QJsonObject checked = dives[1].toObject();
  EXPECT_EQ(checked.take("surface_interval_min").toDouble(), 30);
  // The dive being checked appears twice in the report, at the top level and as the last of the
  // day, and the two must not drift apart.
  EXPECT_EQ(checked, day.value("dive").toObject());
  // Less no-stop time on arrival the second time: 35 min on the level are too many.
  const auto arrival = [](const QJsonObject& dive) {
    return dive.value("levels").toArray()[0].toObject().value("ndl_min").toDouble();
  };
  // The level lasts 35 minutes including the way down, and 18 m at 20 m/min take 0.9 minutes, so
  // 34.1 minutes remain after arrival. The first dive has more no-stop time than that, the second
  // less, which is why only the second needs stops.
  EXPECT_GT(arrival(first.value("dive").toObject()), 34.1);
  EXPECT_LT(arrival(day.value("dive").toObject()), 34.1);
  // The first dive's CNS halved every 90 min at the surface, then the second's own.
  const double own = first.value("dive").toObject().value("cns_percent").toDouble();
  // Half an hour is a third of the 90 minutes, so 2 to the power of -1/3, about 79.4 %, is still
  // there: 10 % would be carried as 7.94 %.
  const double carried = own * std::exp2(-30.0 / 90);
  EXPECT_NEAR(days.value("carried_cns_percent").toDouble(), carried, 1e-9);
  EXPECT_NEAR(days.value("cns_percent").toDouble(),
              carried + day.value("dive").toObject().value("cns_percent").toDouble(), 1e-9);
  // Unlike the CNS share, the OTU of the two dives simply add up; the time at the surface takes
  // nothing off.
  EXPECT_NEAR(days.value("otu").toDouble(),
              first.value("dive").toObject().value("otu").toDouble() +
                  day.value("dive").toObject().value("otu").toDouble(),
              1e-9);
  EXPECT_EQ(days.value("otu_limit").toDouble(), 850);
  EXPECT_EQ(days.value("days").toDouble(), 1);
}

// The review's mountain lake: at 1 900 m (0,805 bar) the setup's loop keeps
// 0,214 × 0,805 = 0,172 bar at the surface even lean, above the floor: a notice
// that the conditions differ, none of hypoxia; at 3 000 m (0,701 bar) it is
// 0,150 bar: hypoxic with the tolerances, status 3. Each output names the lake.
TEST(CalcConditions, TheLakeIsNamedInEveryOutputAndTheChecksAreItsOwn) {
  // The loop of this setup is easy to follow: 6 l/min of 50 % bring 3 l/min of oxygen, and at a
  // consumption of 2 l/min that leaves 1 of 4 l/min, or 25 %. At sea level this is 0.25 bar at the
  // surface.
  const std::vector<std::string> unit = {
      "--gas", "50",        "--flow", "6",          "--vo2-min", "0.5",     "--vo2-max",
      "2.0",   "--po2-max", "1.4",    "--cylinder", "10",        "--level", "18:20"};
  const CalcResult lake = Calc(With(unit, {"--altitude", "1900", "--json"}));
  EXPECT_EQ(lake.status, kExitOk) << lake.out;
  const QJsonObject json = Json(lake);
  const QJsonObject conditions = json.value("conditions").toObject();
  EXPECT_NEAR(conditions.value("surface_pressure_bar").toDouble(), 0.8049, 1e-4);
  EXPECT_EQ(conditions.value("altitude_m").toDouble(), 1900);
  // With no water given the depth keeps the nominal 10 m per bar; the altitude changes just the
  // pressure at the surface.
  EXPECT_EQ(conditions.value("water").toString(), "nominal");
  EXPECT_EQ(conditions.value("metres_per_bar").toDouble(), 10);
  EXPECT_EQ(Kinds(json.value("warnings").toArray()), std::vector<std::string>{});
  const std::vector<std::string> notices = Kinds(json.value("notices").toArray());
  // Counts instead of comparing the list, so other notices may stand beside it, but the changed
  // conditions must be mentioned once.
  EXPECT_EQ(std::count(notices.begin(), notices.end(), "conditions_differ"), 1);
  // The loop's 25 % is multiplied by the reported surface pressure, so this fails if the check
  // still assumed 1 bar at the surface.
  EXPECT_NEAR(json.value("check")
                  .toObject()
                  .value("loop_po2_surface")
                  .toObject()
                  .value("vo2_max")
                  .toDouble(),
              0.25 * conditions.value("surface_pressure_bar").toDouble(), 1e-12);

  const CalcResult higher = Calc(With(unit, {"--altitude", "3000", "--json"}));
  EXPECT_EQ(higher.status, kExitPlanProblem);
  EXPECT_EQ(Kinds(Json(higher).value("warnings").toArray()),
            std::vector<std::string>{"hypoxic_within_tolerance"});

  // Given as a pressure, in fresh water: no altitude; the text report opens with the lake.
  const CalcResult given = Calc(With(unit, {"--surface-pressure", "0.9", "--water", "fresh"}));
  EXPECT_TRUE(given.out.starts_with(
      "Bedingungen: 0,900 bar an der Oberfläche, Süßwasser (10,20 m je bar)\n\n"))
      << given.out;
  const QJsonObject fresh =
      Json(Calc(With(unit, {"--surface-pressure", "0.9", "--water", "fresh", "--json"})))
          .value("conditions")
          .toObject();
  // A pressure is given and not an altitude, so the altitude is null instead of a height estimated
  // from the pressure.
  EXPECT_TRUE(fresh.value("altitude_m").isNull());
  // A column of fresh water at 1000 kg/m³ under standard gravity gives 1 bar in 100000 / 9806.65 =
  // 10.197 m, which the text report rounds to 10,20.
  EXPECT_NEAR(fresh.value("metres_per_bar").toDouble(), 10.197, 1e-3);
  // Without the options, no conditions: the report as it was.
  EXPECT_FALSE(Json(Calc(With(unit, {"--json"}))).contains("conditions"));
}

}  // namespace
}  // namespace nivalor::cli
