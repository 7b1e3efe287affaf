// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/desktop_memory.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "settings/ini_value.h"

namespace nivalor::settings {

namespace {

using Memory = SetupFile::Memory;

// A place's numbers, by their key below the window's name.
struct Coordinate {
  const char* key;
  int (QRect::*get)() const;
};
constexpr Coordinate kCoordinates[] = {
    {"x", &QRect::x}, {"y", &QRect::y}, {"width", &QRect::width}, {"height", &QRect::height}};

// No desktop reaches this far, in any direction.
constexpr double kFarthest = 1e6;

constexpr std::string_view kCardFolderKey = "card-folder";

bool Nameable(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

std::string KeyOf(std::string_view name, const Coordinate& coordinate) {
  return std::string(name) + "/" + coordinate.key;
}

}  // namespace

std::optional<StoreProblem> RememberWindows(
    const SetupStore& store, const std::vector<std::pair<std::string, QRect>>& windows) {
  return store.ChangeMemory([&windows](SetupFile& file) {
    for (const auto& [name, place] : windows) {
      if (!Nameable(name)) continue;
      for (const Coordinate& coordinate : kCoordinates) {
        file.Remember(Memory::kWindows, KeyOf(name, coordinate),
                      ValueOfNumber((place.*coordinate.get)()));
      }
    }
  });
}

std::optional<QRect> RecallWindow(const SetupStore& store, std::string_view name) {
  const std::optional<SetupFile> file = store.ReadMemory();
  if (!file || !Nameable(name)) return std::nullopt;
  std::array<int, std::size(kCoordinates)> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::optional<std::string_view> value =
        file->Remembered(Memory::kWindows, KeyOf(name, kCoordinates[i]));
    const std::optional<double> number = value ? NumberOfValue(*value) : std::nullopt;
    if (!number || *number != std::floor(*number) || !(std::abs(*number) <= kFarthest)) {
      return std::nullopt;
    }
    numbers[i] = static_cast<int>(*number);
  }
  const QRect place(numbers[0], numbers[1], numbers[2], numbers[3]);
  if (place.width() <= 0 || place.height() <= 0) return std::nullopt;
  return place;
}

std::optional<StoreProblem> RememberCardFolder(const SetupStore& store, const std::string& folder) {
  return store.ChangeMemory([&folder](SetupFile& file) {
    file.Remember(Memory::kFiles, kCardFolderKey, ValueOfText(folder));
  });
}

std::optional<std::string> RecallCardFolder(const SetupStore& store) {
  const std::optional<SetupFile> file = store.ReadMemory();
  if (!file) return std::nullopt;
  const std::optional<std::string_view> value = file->Remembered(Memory::kFiles, kCardFolderKey);
  std::optional<std::string> folder = value ? TextOfValue(*value) : std::nullopt;
  if (folder && folder->empty()) return std::nullopt;
  return folder;
}

}  // namespace nivalor::settings
