// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/setup_memory.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mix/inputs.h"
#include "mix/oxygen_exposure.h"
#include "settings/ini_value.h"

namespace nivalor::settings {

namespace {

// Keeps the inputs of a setup as flat keys in one group of the settings file and builds them up
// again from there. KeysOf turns a setup into keys and values; WriteSetupInputs stores them and
// then removes old keys of the same shapes that the setup no longer has. ReadSetupInputs goes the
// other way through a Reader, starting from a setup the caller gives and replacing what the file
// holds. RememberSetupInputs and RecallSetupInputs do the same by way of the store. A key added to
// KeysOf needs its counterpart in the reading functions.
constexpr SetupFile::Memory kGroup = SetupFile::Memory::kSetupCheck;

constexpr std::string_view kDecoKey = "deco";
constexpr std::string_view kDaysKey = "days";
constexpr std::string_view kLevelsKey = "levels/";
constexpr std::string_view kDivesKey = "dives/";
constexpr std::string_view kSurfaceKey = "surface";
constexpr std::string_view kSizeKey = "size";
constexpr std::string_view kDepthKey = "depth";
constexpr std::string_view kMinutesKey = "minutes";
constexpr std::string_view kAltitudeKey = "altitude";
constexpr std::string_view kPressureKey = "surface-pressure";
constexpr std::string_view kWaterKey = "water";
constexpr std::string_view kArrivedKey = "arrived";
constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";

// "levels/", 2 and "depth" give "levels/2/depth". With a key that ends in a slash the result is a
// prefix again: "dives/", 1 and "levels/" give "dives/1/levels/", which AddLevels and ReadLevels
// take as it is.
std::string Key(std::string_view prefix, std::size_t number, std::string_view key) {
  return std::string(prefix) + std::to_string(number) + "/" + std::string(key);
}
std::string Key(std::string_view prefix, std::string_view key) {
  return std::string(prefix) + std::string(key);
}

// The keys of a setup with their values, in the order they are written.
using Keys = std::vector<std::pair<std::string, std::string>>;

void AddLevels(Keys& keys, std::string_view prefix, const std::vector<mix::DiveLevel>& levels) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    keys.emplace_back(Key(prefix, i + 1, kDepthKey), ValueOfNumber(levels[i].depth));
    keys.emplace_back(Key(prefix, i + 1, kMinutesKey), ValueOfNumber(levels[i].minutes));
  }
  // Written for an empty list too: a size of 0 reads as no levels, whereas a missing size makes
  // ReadLevels give nothing.
  keys.emplace_back(Key(prefix, kSizeKey), std::to_string(levels.size()));
}

// The one place that decides which keys are written; OwnShapes derives from it which keys may be
// removed.
Keys KeysOf(const mix::SetupInputs& setup) {
  Keys keys;
  for (const mix::InputDescription& input : mix::kInputs) {
    // The table gives both the key and the member it belongs to, and ReadSetupInputs goes through
    // the same table, so the names agree.
    keys.emplace_back(input.option, ValueOfNumber(setup.plan.*input.field));
  }
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    keys.emplace_back(field.option, ValueOfNumber(setup.*field.member));
  }
  keys.emplace_back(kDecoKey, setup.deco_planned ? kTrue : kFalse);
  keys.emplace_back(kDaysKey, std::to_string(setup.days));
  AddLevels(keys, kLevelsKey, setup.levels);
  for (std::size_t i = 0; i < setup.earlier_dives.size(); ++i) {
    const mix::EarlierDive& dive = setup.earlier_dives[i];
    // The number in the key is one above the index, as for levels: the first earlier dive is
    // "dives/1/surface".
    keys.emplace_back(Key(kDivesKey, i + 1, kSurfaceKey), ValueOfNumber(dive.surface_interval));
    AddLevels(keys, Key(kDivesKey, i + 1, kLevelsKey), dive.levels);
  }
  keys.emplace_back(Key(kDivesKey, kSizeKey), std::to_string(setup.earlier_dives.size()));
  const mix::Surroundings& where = setup.where;
  // Written only when set. When it is not, WriteSetupInputs removes an older line, which matters
  // because ReadWhere prefers an altitude to the pressure.
  if (where.altitude) keys.emplace_back(kAltitudeKey, ValueOfNumber(*where.altitude));
  keys.emplace_back(kPressureKey, ValueOfNumber(where.surface_bar));
  // Written as the name at the enumerator's place in the table; ReadWhere turns the place of the
  // name back into the enumerator.
  keys.emplace_back(kWaterKey,
                    ValueOfText(mix::kWaterNames[static_cast<std::size_t>(where.water)]));
  if (where.arrived) keys.emplace_back(kArrivedKey, ValueOfNumber(*where.arrived));
  return keys;
}

// A key with the numbers of a list's entries as "#": "dives/#/levels/#/depth".
std::string Shape(std::string_view key) {
  std::string shape;
  while (true) {
    const std::size_t slash = key.find('/');
    const std::string_view part = key.substr(0, slash);
    // An empty part, as between two slashes, is no number; std::all_of alone would say it is.
    const bool number = !part.empty() && std::all_of(part.begin(), part.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    shape += number ? std::string_view("#") : part;
    // The last part has no slash behind it and ends the loop: "dives/2/levels/13/depth" has become
    // "dives/#/levels/#/depth" by then.
    if (slash == std::string_view::npos) return shape;
    shape += '/';
    key.remove_prefix(slash + 1);
  }
}

// The shapes of the group's own keys: those of a setup that has every part.
std::set<std::string> OwnShapes() {
  mix::SetupInputs full;
  full.levels = {{1, 1}};
  full.earlier_dives = {{{{1, 1}}, 1}};
  // A 0 is still a value that is set, and KeysOf asks only whether there is one.
  full.where.altitude = 0;
  full.where.arrived = 1;
  std::set<std::string> shapes;
  for (const auto& [key, value] : KeysOf(full)) shapes.insert(Shape(key));
  return shapes;
}

// The group's values as the parts read them.
class Reader {
 public:
  // Keeps a reference, so the file must outlive the reader.
  explicit Reader(const SetupFile& file) : file_(file) {}

  // True also where the value cannot be read, which lets callers tell a missing key from a bad
  // one.
  bool Has(std::string_view key) const { return file_.Remembered(kGroup, key).has_value(); }
  std::optional<std::string> Text(std::string_view key) const {
    const std::optional<std::string_view> value = file_.Remembered(kGroup, key);
    return value ? TextOfValue(*value) : std::nullopt;
  }
  // A finite number; none where the key is missing or holds none.
  std::optional<double> Number(std::string_view key) const {
    const std::optional<std::string_view> value = file_.Remembered(kGroup, key);
    const std::optional<double> number = value ? NumberOfValue(*value) : std::nullopt;
    // NumberOfValue lets "inf" and "nan" through; they end here.
    return number && std::isfinite(*number) ? number : std::nullopt;
  }
  // A whole number from `least` to `most`.
  std::optional<int> Whole(std::string_view key, int least, int most) const {
    const std::optional<double> number = Number(key);
    // Compared as a double before the cast, so that the result fits an int. "3" and "3.0" both
    // give 3, while "2.5" gives nothing.
    if (!number || *number != std::floor(*number) || *number < least || *number > most) {
      return std::nullopt;
    }
    return static_cast<int>(*number);
  }

 private:
  const SetupFile& file_;
};

// A list of levels, each with its depth and minutes; none where one is missing.
std::optional<std::vector<mix::DiveLevel>> ReadLevels(const Reader& read, std::string_view prefix) {
  const std::optional<int> size =
      read.Whole(Key(prefix, kSizeKey), 0, static_cast<int>(mix::kMostDiveLevels));
  if (!size) return std::nullopt;
  std::vector<mix::DiveLevel> levels;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(*size); ++i) {
    const std::optional<double> depth = read.Number(Key(prefix, i, kDepthKey));
    const std::optional<double> minutes = read.Number(Key(prefix, i, kMinutesKey));
    // One gap drops the whole list, so that no shortened dive is taken for the remembered one.
    // Levels numbered beyond the size are not looked at.
    if (!depth || !minutes) return std::nullopt;
    levels.push_back({*depth, *minutes});
  }
  return levels;
}

std::optional<std::vector<mix::EarlierDive>> ReadDives(const Reader& read) {
  const std::optional<int> size =
      read.Whole(Key(kDivesKey, kSizeKey), 0, static_cast<int>(mix::kMostDivesADay) - 1);
  if (!size) return std::nullopt;
  std::vector<mix::EarlierDive> dives;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(*size); ++i) {
    std::optional<std::vector<mix::DiveLevel>> levels =
        ReadLevels(read, Key(kDivesKey, i, kLevelsKey));
    const std::optional<double> surface = read.Number(Key(kDivesKey, i, kSurfaceKey));
    if (!levels || !surface) return std::nullopt;
    dives.push_back({std::move(*levels), *surface});
  }
  // Values that are all there can still be refused together; then none of the dives is taken.
  if (mix::FirstBadEarlierDive(dives)) return std::nullopt;
  return dives;
}

std::optional<bool> ReadDecoPlanned(const Reader& read) {
  const std::optional<std::string> text = read.Text(kDecoKey);
  // A missing text equals neither word, and the comparison is exact: "True" or "1" gives nothing,
  // and the caller keeps its start value.
  if (text == kTrue) return true;
  if (text == kFalse) return false;
  return std::nullopt;
}

// Where the day is dived, within the sites a diver can reach; none where a
// value lies outside them, or the file names nothing of it.
std::optional<mix::Surroundings> ReadWhere(const Reader& read) {
  if (!(read.Has(kAltitudeKey) || read.Has(kPressureKey) || read.Has(kWaterKey) ||
        read.Has(kArrivedKey))) {
    return std::nullopt;
  }
  // Begins with the defaults of Surroundings, not with the caller's start: when the file names
  // only the water, the other parts are the defaults.
  mix::Surroundings where;
  if (read.Has(kWaterKey)) {
    const std::optional<std::string> name = read.Text(kWaterKey);
    const auto* found = std::find_if(mix::kWaterNames.begin(), mix::kWaterNames.end(),
                                     [&name](const char* water) { return name == water; });
    // An unknown or unreadable name refuses the whole place, not only the water.
    if (found == mix::kWaterNames.end()) return std::nullopt;
    where.water = static_cast<mix::Water>(found - mix::kWaterNames.begin());
  }
  // The altitude goes first and the pressure is worked out from it. A pressure in the file counts
  // only when no altitude is there, though KeysOf writes both.
  if (read.Has(kAltitudeKey)) {
    const std::optional<double> altitude = read.Number(kAltitudeKey);
    if (!altitude || *altitude < mix::kLowestAltitude || *altitude > mix::kHighestAltitude) {
      return std::nullopt;
    }
    where.altitude = altitude;
    where.surface_bar = mix::SurfaceBarAt(*altitude);
  } else if (read.Has(kPressureKey)) {
    const std::optional<double> bar = read.Number(kPressureKey);
    if (!bar || *bar < mix::kLowestSurfaceBar || *bar > mix::kHighestSurfaceBar) {
      return std::nullopt;
    }
    where.surface_bar = *bar;
  }
  if (read.Has(kArrivedKey)) {
    const std::optional<double> arrived = read.Number(kArrivedKey);
    // An interval of 0 is refused, while the longest one is still accepted.
    if (!arrived || !(*arrived > 0) || *arrived > mix::kLongestSurfaceInterval) {
      return std::nullopt;
    }
    where.arrived = arrived;
  }
  return where;
}

}  // namespace

void WriteSetupInputs(SetupFile& file, const mix::SetupInputs& setup) {
  // std::less<> lets contains look up a string_view without making a string of it.
  std::set<std::string, std::less<>> written;
  for (const auto& [key, value] : KeysOf(setup)) {
    file.Remember(kGroup, key, value);
    written.insert(key);
  }
  // Shapes, not names, because the old file may hold higher numbers than this setup has.
  const std::set<std::string> own = OwnShapes();
  file.Forget(kGroup, [&written, &own](std::string_view key) {
    // A key goes only if it was not written just now and has a shape of this group. After a change
    // from three levels to two, "levels/3/depth" has the shape "levels/#/depth" and is removed; a
    // key of unknown shape stays.
    return !written.contains(key) && own.contains(Shape(key));
  });
}

std::optional<mix::SetupInputs> ReadSetupInputs(const SetupFile& file,
                                                const mix::SetupInputs& start) {
  // Tells a file that remembers nothing of a setup from one that holds part of it; the latter is
  // completed from the start.
  if (!file.Holds(kGroup)) return std::nullopt;
  const Reader read(file);
  mix::SetupInputs setup = start;
  const auto take = [&read](const char* key, double& field) {
    // A missing key counts as success and leaves the start's value; only a key without a finite
    // number fails.
    if (!read.Has(key)) return true;
    const std::optional<double> number = read.Number(key);
    if (number) field = *number;
    return number.has_value();
  };
  for (const mix::InputDescription& input : mix::kInputs) {
    if (!take(input.option, setup.plan.*input.field)) return std::nullopt;
  }
  for (const mix::SetupFieldDescription& field : mix::kSetupFields) {
    if (!take(field.option, setup.*field.member)) return std::nullopt;
  }
  // Up to here any bad value refuses the whole setup, and the partly filled copy is thrown away.
  // The check comes after both loops, so it sees the fields as they will be used, those from the
  // start included.
  if (mix::FirstImpossibleField(setup)) return std::nullopt;

  // From here on each part stands alone: one that is missing or refused keeps the start's value
  // and the rest is still read.
  if (const std::optional<bool> planned = ReadDecoPlanned(read)) setup.deco_planned = *planned;
  if (const std::optional<int> days = read.Whole(kDaysKey, 1, mix::kMostRepexDays)) {
    setup.days = *days;
  }
  if (std::optional<std::vector<mix::DiveLevel>> levels = ReadLevels(read, kLevelsKey);
      levels && !mix::FirstBadLevel(*levels)) {
    setup.levels = std::move(*levels);
  }
  if (std::optional<std::vector<mix::EarlierDive>> dives = ReadDives(read)) {
    setup.earlier_dives = std::move(*dives);
  }
  if (const std::optional<mix::Surroundings> where = ReadWhere(read)) setup.where = *where;
  return setup;
}

std::optional<StoreProblem> RememberSetupInputs(const SetupStore& store,
                                                const mix::SetupInputs& setup) {
  // The setup is captured by reference, and the change works on the file the store hands in, so
  // other groups and the list are not touched by it.
  return store.ChangeMemory([&setup](SetupFile& file) { WriteSetupInputs(file, setup); });
}

std::optional<mix::SetupInputs> RecallSetupInputs(const SetupStore& store,
                                                  const mix::SetupInputs& start) {
  const std::optional<SetupFile> file = store.ReadMemory();
  // Nothing both when the store gives no file and when the file's values are refused; the caller
  // cannot tell these apart.
  return file ? ReadSetupInputs(*file, start) : std::nullopt;
}

}  // namespace nivalor::settings
