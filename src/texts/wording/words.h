// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

#include "mix/inputs.h"
#include "mix/loop_po2.h"
#include "mix/number_text.h"
#include "mix/plan_check.h"
#include "mix/setup_check.h"

// Words and number phrases the German texts share.
namespace nivalor::texts::wording {

struct InputWords {
  mix::InputId id;
  const char* name;     // as its caption reads, without the colon
  const char* subject;  // with its article, as a sentence starts
  const char* meaning;  // what its slider sets, for screen readers
  const char* step;     // what one arrow key changes
  // Its caption above the slider in the main window, where a translation
  // needs it shorter than the name and a colon; else none.
  const char* caption = nullptr;
};

const InputWords& WordsFor(mix::InputId input);
const char* UnitText(mix::Unit unit);

// "-1,0 l/min": an input's value with the decimals it carries, and its unit.
std::string Amount(const mix::InputValue& input, mix::NumberStyle style);
// "0,0 m und 0,3 l/min"
std::string CornerPlace(const mix::PlanCorner& corner, mix::NumberStyle style);
// "bei 0,0 m und 0,3 l/min: 0,32 bar", or "kein Wert" where the loop has no steady state.
std::string CornerLine(const mix::PlanCorner& corner, mix::NumberStyle style);
// A pressure with two decimals, "1,69 bar".
std::string Bar(double value, mix::NumberStyle style);
// A pressure next to a limit it is compared with: two decimals, or as many more
// (up to five) as it takes to tell the two apart: "1,602 bar" beside 1,6 bar.
std::string BarBeside(double value, double limit, mix::NumberStyle style);
// Minutes rounded down to whole ones, as a no-stop time is read: "23".
std::string WholeMinutes(double minutes, mix::NumberStyle style);
// The days a daily dose holds for, as REPEX counts them: "einen Tag", "3 Tage in Folge".
std::string DaysInARow(int days);
// A day's dives counted: "1 Tauchgang", "3 Tauchgänge".
std::string DivesCounted(std::size_t dives);
// Where a setup is dived: "0,805 bar an der Oberfläche (1900 m Höhe), Süßwasser
// (10,20 m je bar)".
std::string Conditions(const mix::Surroundings& where, mix::NumberStyle style);
// A setup field's value as given: "5,0", a count as "1".
std::string GivenText(const mix::SetupFieldDescription& field, double given,
                      mix::NumberStyle style);
// A limit as it is written, "0,16 bar".
std::string Limit(double value, mix::NumberStyle style);
// A dosing as it is mixed and set, "31,0 % O2, 16,9 l/min".
std::string DosingText(const mix::Dosing& dosing, mix::NumberStyle style);
// A practical plan as it is mixed and set, "31,0 % O2, 16,9 l/min", or where
// there is none "keine bis 30,0 l/min".
std::string PracticalDosing(const mix::PracticalPlan& practical, mix::NumberStyle style);

}  // namespace nivalor::texts::wording
