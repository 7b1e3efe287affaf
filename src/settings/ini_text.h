// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nivalor::settings {

// An INI file as its lines, each kept byte for byte until the program changes
// it: comments, other groups, keys and values the program does not read, and
// bytes that are no UTF-8 stay as they were.
//
// The syntax is the one Qt's settings files use: "[group]" lines, "key=value"
// lines, "\" in a key for a level below it ("1\name"), comments from ";" or
// "#" at a line's start. Groups and keys are compared as written ("\" and "/"
// alike); values are never interpreted here. Reading is one pass over the
// bytes, without recursion, whatever they hold.
class IniText {
 public:
  struct Line {
    std::string text;         // without its line end
    std::string_view ending;  // "\n", "\r\n", or "" for a last line without one
    enum class Kind { kOther, kHeader, kKey } kind = Kind::kOther;
    std::string group;  // the group the line lies in (a header's own)
    std::string key;    // for kKey: as written, "\" turned into "/"
    std::size_t key_begin = 0, key_end = 0, value_begin = 0;

    std::string_view RawKey() const;
    std::string_view Value() const;  // as written, without the blanks around it
    friend bool operator==(const Line&, const Line&) = default;
  };

  // Nothing where a group's header has no closing bracket: the file is damaged.
  static std::optional<IniText> Parse(std::string_view bytes);

  const std::vector<Line>& Lines() const { return lines_; }
  std::string Bytes() const;

  // The value of the last line for `key` in `group`.
  std::optional<std::string_view> Value(std::string_view group, std::string_view key) const;

  // Changes the value of `key` in `group` on its last line; where there is none,
  // adds a line at the end of the group (or the group at the end of the file).
  void Set(std::string_view group, std::string_view key, std::string_view value);
  void SetRawKey(std::size_t line, std::string_view raw_key);
  void Remove(std::size_t line);

  // Equal where each line is the same text, read as the same group, key and value.
  friend bool operator==(const IniText&, const IniText&) = default;

 private:
  std::vector<Line> lines_;
};

}  // namespace nivalor::settings
