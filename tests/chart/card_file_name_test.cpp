// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The name a card's save dialog proposes: the dosing gas and flow with the
// user's decimal mark, and the day.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chart/plan_card.h"
#include "mix/setup_check.h"
#include "support/number_styles.h"

namespace nivalor::chart {
namespace {

struct FileNameCase {
  const char* name;
  std::optional<mix::Dosing> dosing;  // flow [l/min], O2 fraction
  char decimal_mark;
  QDate date;
  const char* expected;
};

const FileNameCase kFileNames[] = {
    {"comma", mix::Dosing{13.3, 0.32}, ',', QDate(2026, 12, 16), "Nivalor-32,0%-13,3l-2026-12-16"},
    {"point", mix::Dosing{13.3, 0.32}, '.', QDate(2026, 12, 16), "Nivalor-32.0%-13.3l-2026-12-16"},
    {"rounded_to_a_tenth", mix::Dosing{11.63, 0.338}, ',', QDate(2027, 1, 2),
     "Nivalor-33,8%-11,6l-2027-01-02"},
    {"no_plan", std::nullopt, ',', QDate(2026, 12, 16), "Nivalor-2026-12-16"},
    // A mark that no file name may hold.
    {"slash_as_mark", mix::Dosing{13.3, 0.32}, '/', QDate(2026, 12, 16),
     "Nivalor-32_0%-13_3l-2026-12-16"},
    {"colon_as_mark", mix::Dosing{13.3, 0.32}, ':', QDate(2026, 12, 16),
     "Nivalor-32_0%-13_3l-2026-12-16"},
};

TEST(CardFileName, GasFlowAndDayWithTheUsersMark) {
  for (const FileNameCase& c : kFileNames) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CardFileName(c.dosing, mix::NumberStyle{c.decimal_mark}, c.date), c.expected);
  }
}

// Each card proposes the gas and flow it shows large: a setup's own, a plan's
// to mix and set.
TEST(CardFileName, OfTheValuesTheCardShows) {
  mix::SetupInputs setup;
  setup.fo2 = 0.36;
  setup.flow = 10.5;
  EXPECT_EQ(SetupCard(setup, mix::CheckSetup(setup), testing_support::kComma, texts::Texts(),
                      QDate(2026, 12, 18))
                .file_name,
            "Nivalor-36,0%-10,5l-2026-12-18");
  mix::TMixModel start;
  mix::SetStartValues(start);
  mix::Recalculate(start);
  const CardContent card =
      PlanCard(mix::Plan(start), testing_support::kComma, texts::Texts(), QDate(2026, 12, 18));
  // "Nivalor-GAS%-FLOWl-2026-12-18", of the two key figures on top.
  const std::string& name = card.file_name;
  ASSERT_TRUE(name.starts_with("Nivalor-") && name.ends_with("l-2026-12-18")) << name;
  const std::size_t percent = name.find("%-");
  ASSERT_NE(percent, std::string::npos) << name;
  const std::string gas = name.substr(8, percent - 8);
  const std::string flow = name.substr(percent + 2, name.size() - 12 - percent - 2);
  EXPECT_TRUE(card.key_figures[0].value.starts_with(gas + " %")) << card.key_figures[0].value;
  EXPECT_TRUE(card.key_figures[1].value.starts_with(flow + " l")) << card.key_figures[1].value;
}

}  // namespace
}  // namespace nivalor::chart
