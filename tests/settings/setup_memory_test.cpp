// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/setup_memory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "mix/inputs.h"
#include "settings/setup_store.h"
#include "settings_folder.h"

namespace nivalor::settings {
namespace {

// A setup whose every input differs from its start value: two levels, a day of
// two earlier dives at altitude in fresh water, the stops planned.
mix::SetupInputs FullSetup() {
  mix::SetupInputs setup;
  setup.plan = {3, 33, 0.45, 2.35, 0.25, 1.45};
  setup.fo2 = 0.338;
  setup.flow = 11.63;
  setup.cylinder = 7;
  setup.fill = 232;
  setup.reserve = 45.5;
  setup.bottom_time = 35;
  setup.gas_tolerance = 1.5;
  setup.flow_tolerance = 7.5;
  setup.intermediate_pressure = 9.5;
  setup.gf_low = 35;
  setup.gf_high = 80;
  setup.loop_volume = 5.5;
  setup.flushes = 2;
  setup.bailout_rmv = 22;
  setup.last_stop = 6;
  setup.bailout_fo2 = 0.5;
  setup.bailout_cylinder = 3;
  setup.bailout_fill = 200;
  setup.deco_fo2 = 0.8;
  setup.deco_cylinder = 2;
  setup.deco_fill = 190;
  setup.deco_switch = 9;
  setup.levels = {{30, 20}, {18.5, 15}};
  setup.deco_planned = true;
  setup.earlier_dives = {{{{25, 30}}, 95.5}, {{{12, 10}, {6, 20}}, 60}};
  setup.days = 3;
  setup.where.altitude = 1234;
  setup.where.surface_bar = mix::SurfaceBarAt(1234);
  setup.where.water = mix::Water::kFresh;
  setup.where.arrived = 45;
  return setup;
}

void ExpectSame(const mix::SetupInputs& got, const mix::SetupInputs& expected) {
  for (const mix::InputDescription& input : mix::kInputs) {
    EXPECT_EQ(got.plan.*input.field, expected.plan.*input.field) << input.option;
  }
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    EXPECT_EQ(got.*field.member, expected.*field.member) << field.option;
  }
  EXPECT_EQ(got.levels, expected.levels);
  EXPECT_EQ(got.deco_planned, expected.deco_planned);
  EXPECT_EQ(got.earlier_dives, expected.earlier_dives);
  EXPECT_EQ(got.days, expected.days);
  EXPECT_EQ(got.where, expected.where);
}

const QByteArray kList =
    "[nivalor]\nformat=setups-1\n[setups]\n1\\name=Dolphin\n1\\gas=0.32\n1\\flow=12\n"
    "1\\cylinder=5\n1\\fill=200\n1\\reserve=50\nsize=1\n";

class SetupMemoryTest : public SettingsFolder {
 protected:
  // The file of a full setup remembered beside the list, with `key` set to `value` by hand.
  void WriteFullWith(const std::string& key, const std::string& value) const {
    SetupFile file = SetupFile::Read(kList.toStdString());
    WriteSetupInputs(file, FullSetup());
    file.Remember(SetupFile::Memory::kSetupCheck, key, value);
    Write(QByteArray::fromStdString(file.Bytes()));
  }
};

// A whole setup comes back as it was, and the list of setups beside it stays as
// it was, byte for byte.
TEST_F(SetupMemoryTest, AWholeSetupWithItsLevelsAndDayComesBack) {
  // Each input differs from its start, so that one left out would be seen.
  const mix::SetupInputs start;
  for (const mix::InputDescription& input : mix::kInputs) {
    ASSERT_NE(FullSetup().plan.*input.field, start.plan.*input.field) << input.option;
  }
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    ASSERT_NE(FullSetup().*field.member, start.*field.member) << field.option;
  }
  Write(kList);
  const SetupStore store(Path());
  ASSERT_EQ(RememberSetupInputs(store, FullSetup()), std::nullopt);
  const QByteArray written = Read();
  EXPECT_TRUE(written.startsWith(kList)) << written.toStdString();
  EXPECT_TRUE(written.contains("\n[setup-check]\nt-min=3\n")) << written.toStdString();
  EXPECT_TRUE(written.contains("\ngas=0.338\n")) << written.toStdString();
  EXPECT_TRUE(written.contains("\ndives\\2\\levels\\2\\minutes=20\n")) << written.toStdString();
  EXPECT_TRUE(written.contains("\nwater=fresh\n")) << written.toStdString();
  const std::optional<mix::SetupInputs> recalled = RecallSetupInputs(store);
  ASSERT_TRUE(recalled.has_value());
  ExpectSame(*recalled, FullSetup());
  // The list reads as before, by this version and any other.
  EXPECT_EQ(SetupFile::Read(written.toStdString()).Status(), SetupFile::State::kOurs);
  ASSERT_EQ(store.Load().setups.size(), 1u);
  EXPECT_FALSE(store.Load().problem.has_value());
  // A change of the list keeps what is remembered beside it.
  ASSERT_FALSE(store.Put({"Ray", 0.4, 10, 4, 232, 40}).problem.has_value());
  ExpectSame(RecallSetupInputs(store).value(), FullSetup());

  // A shorter day leaves nothing of the longer one behind.
  mix::SetupInputs shorter = FullSetup();
  shorter.levels.pop_back();
  shorter.earlier_dives.clear();
  shorter.where = {};
  ASSERT_EQ(RememberSetupInputs(store, shorter), std::nullopt);
  const QByteArray after = Read();
  for (const char* gone : {"levels\\2\\", "dives\\1\\", "altitude=", "arrived="}) {
    EXPECT_FALSE(after.contains(gone)) << gone << " in\n" << after.toStdString();
  }
  ExpectSame(RecallSetupInputs(store).value(), shorter);
}

// A value that is no value of its part: where it is a field of the setup,
// nothing comes back; where it is a part of the day, that part keeps its start.
struct DamagedValue {
  const char* name;
  std::string key, value;
  // What comes back instead of the full setup; none: nothing.
  std::function<void(mix::SetupInputs&)> kept_at_start;
  friend void PrintTo(const DamagedValue& c, std::ostream* out) { *out << c.name; }
};

const DamagedValue kDamagedValues[] = {
    {"gas_with_a_comma", "gas", "0,32", {}},
    {"infinite_flow", "flow", "inf", {}},
    {"plan_input_no_number", "t-max", "deep", {}},
    {"reserve_above_fill", "reserve", "500", {}},
    {"levels_count_too_high", "levels/size", "51",
     [](mix::SetupInputs& s) { s.levels = mix::SetupInputs{}.levels; }},
    {"levels_count_beyond_the_levels", "levels/size", "3",
     [](mix::SetupInputs& s) { s.levels = mix::SetupInputs{}.levels; }},
    {"level_deeper_than_any", "levels/1/depth", "1500",
     [](mix::SetupInputs& s) { s.levels = mix::SetupInputs{}.levels; }},
    {"surface_interval_beyond_two_days", "dives/2/surface", "3000",
     [](mix::SetupInputs& s) { s.earlier_dives = mix::SetupInputs{}.earlier_dives; }},
    {"dive_without_levels", "dives/1/levels/size", "0",
     [](mix::SetupInputs& s) { s.earlier_dives = mix::SetupInputs{}.earlier_dives; }},
    {"days_not_whole", "days", "2.5", [](mix::SetupInputs& s) { s.days = 1; }},
    {"days_beyond_the_table", "days", "31", [](mix::SetupInputs& s) { s.days = 1; }},
    {"deco_neither_true_nor_false", "deco", "yes",
     [](mix::SetupInputs& s) { s.deco_planned = false; }},
    {"unknown_water", "water", "brackish", [](mix::SetupInputs& s) { s.where = {}; }},
    {"altitude_above_any_lake", "altitude", "9000", [](mix::SetupInputs& s) { s.where = {}; }},
    {"arrived_before_ever", "arrived", "-5", [](mix::SetupInputs& s) { s.where = {}; }},
};

class DamagedSetupValues : public SetupMemoryTest,
                           public ::testing::WithParamInterface<DamagedValue> {};

TEST_P(DamagedSetupValues, GiveNothingOrTheStartOfTheirPart) {
  const DamagedValue& c = GetParam();
  WriteFullWith(c.key, c.value);
  const std::optional<mix::SetupInputs> recalled = RecallSetupInputs(SetupStore(Path()));
  if (!c.kept_at_start) {
    EXPECT_FALSE(recalled.has_value());
    return;
  }
  ASSERT_TRUE(recalled.has_value());
  mix::SetupInputs expected = FullSetup();
  c.kept_at_start(expected);
  ExpectSame(*recalled, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedSetupValues, ::testing::ValuesIn(kDamagedValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupMemoryTest, WithoutTheGroupNothingComesBackAndAMissingKeyKeepsTheStart) {
  const SetupStore store(Path());
  EXPECT_FALSE(RecallSetupInputs(store).has_value()) << "no file";
  Write(kList);
  EXPECT_FALSE(RecallSetupInputs(store).has_value()) << "the list alone";
  Write(kList + "[setup-check]\n; only a comment\n");
  EXPECT_FALSE(RecallSetupInputs(store).has_value()) << "a group without keys";
  Write("[nivalor]\nformat=setups-2\n[setup-check]\ngas=0.5\n");
  EXPECT_FALSE(RecallSetupInputs(store).has_value()) << "a file of another format";

  // A file of a version that knew fewer fields: those it lacks keep the start's.
  Write(kList + "[setup-check]\ngas=0.4\nflow=10\n");
  mix::SetupInputs start;
  start.bottom_time = 42;
  start.where.water = mix::Water::kSalt;
  const std::optional<mix::SetupInputs> recalled = RecallSetupInputs(store, start);
  ASSERT_TRUE(recalled.has_value());
  mix::SetupInputs expected = start;
  expected.fo2 = 0.4;
  expected.flow = 10;
  ExpectSame(*recalled, expected);
}

// What the program does not write in the group (a note by hand, a key of a
// newer version, a comment, bytes that are no UTF-8) stays byte for byte, where
// it stood.
TEST_F(SetupMemoryTest, ForeignKeysOfTheGroupStayByteForByte) {
  const QByteArray foreign =
      "[setup-check]\n; my Baltic setup\nnote=f\xfcr die Ostsee\ngas=0.5\r\n"
      "levels\\1\\comment=the wreck\nfuture\\key=7\n";
  Write(kList + foreign + "[windows]\nkept=1\n");
  const SetupStore store(Path());
  ASSERT_EQ(RememberSetupInputs(store, FullSetup()), std::nullopt);
  const QByteArray after = Read();
  EXPECT_TRUE(after.startsWith(kList)) << after.toStdString();
  for (const QByteArray& line :
       {QByteArray("[setup-check]\n; my Baltic setup\nnote=f\xfcr die Ostsee\ngas=0.338\r\n"),
        QByteArray("levels\\1\\comment=the wreck\nfuture\\key=7\n"),
        QByteArray("[windows]\nkept=1\n")}) {
    EXPECT_TRUE(after.contains(line)) << line.toStdString() << " in\n" << after.toStdString();
  }
  ExpectSame(RecallSetupInputs(store).value(), FullSetup());
}

// Remembering is no change the user asked for: a damaged or foreign file stays
// where it is, as it is, and a locked one is not waited for beyond the lock's time.
TEST_F(SetupMemoryTest, ADamagedForeignOrLockedFileIsLeftAsItIs) {
  const struct {
    QByteArray content;
    StoreProblem problem;
  } files[] = {{"[nivalor\ngarbage", StoreProblem::kDamaged},
               {"[General]\ncolour=blue\n", StoreProblem::kForeign}};
  for (const auto& file : files) {
    Write(file.content);
    EXPECT_EQ(RememberSetupInputs(SetupStore(Path()), FullSetup()), file.problem);
    EXPECT_EQ(Read(), file.content);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"setups.ini"});
  }
  Write(kList);
  QLockFile held(Path() + ".lock");
  ASSERT_TRUE(held.tryLock(0));
  EXPECT_EQ(RememberSetupInputs(SetupStore(Path(), 100), FullSetup()), StoreProblem::kLocked);
  EXPECT_EQ(Read(), kList);
}

}  // namespace
}  // namespace nivalor::settings
