// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "mix/setup_check.h"
#include "settings/setup_file.h"
#include "settings/setup_store.h"

namespace nivalor::settings {

// The setup check's inputs, remembered between starts in the settings file of
// the saved setups, in a group of their own. The keys are nivalor-calc's
// options; the numbers are the values as held (the gas as a fraction, as the
// saved setups write it), in as few digits as read back the same:
//   [setup-check]
//   t-min=0                   the six plan inputs
//   gas=0.32                  every field of the setup
//   deco=false                whether the diver plans the stops
//   days=1                    the days in a row
//   levels\1\depth=30         the dive's levels, Qt's way of writing a list
//   levels\1\minutes=20
//   levels\size=1
//   dives\1\surface=90        the day's earlier dives and the surface
//   dives\1\levels\1\depth=.. interval after each
//   dives\size=1
//   altitude=1200             where the day is dived: the altitude (where
//   surface-pressure=0.87       given) and the surface pressure, the water
//   water=fresh                 (mix::kWaterNames) and the minutes since
//   arrived=45                  arriving there (where given)
// Keys of the group that are not these stay as they are.

// Writes `setup` into `file`'s group; keys of a longer list written before
// (a level, a dive that is gone) are removed.
void WriteSetupInputs(SetupFile& file, const mix::SetupInputs& setup);

// The inputs `file` remembers, read part by part onto `start` (what the window
// starts from without them):
//  - the fields (the six plan inputs and every setup field): a key the file
//    lacks (written by a version that knew fewer) keeps `start`'s value; a
//    value that is no finite number, or fields that together are impossible
//    (mix::FirstImpossibleField), give nothing at all;
//  - the levels, the earlier dives, the days in a row, whether the stops are
//    planned, and where the day is dived are parts of their own: one that is
//    missing, holds something that is no value of it, or is no dive
//    (mix::FirstBadLevel, mix::FirstBadEarlierDive) keeps `start`'s.
// Nothing where the file holds no such group.
std::optional<mix::SetupInputs> ReadSetupInputs(const SetupFile& file,
                                                const mix::SetupInputs& start = {});

// The same on the store's file: whether the change was saved, and what it holds.
std::optional<StoreProblem> RememberSetupInputs(const SetupStore& store,
                                                const mix::SetupInputs& setup);
std::optional<mix::SetupInputs> RecallSetupInputs(const SetupStore& store,
                                                  const mix::SetupInputs& start = {});

}  // namespace nivalor::settings
