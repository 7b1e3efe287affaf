// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ini_text.h"

#include <algorithm>

namespace nivalor::settings {

namespace {

// Splits the bytes of an INI file into lines, finds whether each is a header, a key or something
// else, and joins them again on demand. Parse hands line after line to Classify, which carries the
// current group along and notes where key and value lie in the text. Lookups and changes rely on
// these notes, so a change of a line's text must keep them right or classify the line anew. Lines
// that Set adds go through Classify too, so later lookups find them like lines that were read.
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r'; }

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && Blank(text[at])) ++at;
  return at;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string KeyAsCompared(std::string_view raw) {
  std::string key(raw);
  std::replace(key.begin(), key.end(), '\\', '/');
  return key;
}

std::string KeyAsWritten(std::string_view key) {
  std::string raw(key);
  std::replace(raw.begin(), raw.end(), '/', '\\');
  return raw;
}

// Ends a line that ended the file without a line end, as a reader will find it
// once a line follows: a "\r" at its end becomes part of a "\r\n".
void EndLine(IniText::Line& line) {
  if (!line.ending.empty()) return;
  line.ending = "\n";
  if (line.text.ends_with('\r')) {
    line.text.pop_back();
    line.ending = "\r\n";
  }
}

IniText::Line NewLine(std::string text) {
  IniText::Line line;
  line.text = std::move(text);
  line.ending = "\n";
  return line;
}

// Finds what a line is; false for a header without its closing bracket.
bool Classify(IniText::Line& line, std::string& group) {
  const std::string_view text = line.text;
  const std::size_t start = SkipBlanks(text, 0);
  // Set before the first return, so comments and blank lines carry their group too. Their kind
  // stays as the caller left it, which must be kOther.
  line.group = group;
  if (start == text.size() || text[start] == ';' || text[start] == '#') return true;
  if (text[start] == '[') {
    // The first "]" ends the name: "[a]b" is group "a", and what follows stays in the text only.
    const std::size_t close = text.find(']', start);
    if (close == std::string_view::npos) return false;
    line.kind = IniText::Line::Kind::kHeader;
    group = KeyAsCompared(text.substr(start + 1, close - start - 1));
    line.group = group;
    return true;
  }
  const std::size_t equals = text.find('=', start);
  if (equals == std::string_view::npos) return true;
  line.kind = IniText::Line::Kind::kKey;
  line.key_begin = start;
  // In "  a b  = c" the key starts at 2, "=" is at 7, key_end is 2 + 3 = 5 and value_begin is 9.
  line.key_end = start + WithoutTrailingBlanks(text.substr(start, equals - start)).size();
  line.value_begin = SkipBlanks(text, equals + 1);
  line.key = KeyAsCompared(line.RawKey());
  return true;
}

}  // namespace

std::string_view IniText::Line::RawKey() const {
  return std::string_view(text).substr(key_begin, key_end - key_begin);
}

std::string_view IniText::Line::Value() const {
  return WithoutTrailingBlanks(std::string_view(text).substr(value_begin));
}

std::optional<IniText> IniText::Parse(std::string_view bytes) {
  IniText ini;
  std::string group;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    Line line;
    std::string_view text = bytes.substr(0, end);
    if (end != std::string_view::npos) {
      const bool crlf = text.ends_with('\r');
      if (crlf) text.remove_suffix(1);
      line.ending = crlf ? "\r\n" : "\n";
    }
    line.text = std::string(text);
    if (!Classify(line, group)) return std::nullopt;
    ini.lines_.push_back(std::move(line));
    // Without a line end, end + 1 would wrap to 0 and the loop would never finish.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  return ini;
}

std::string IniText::Bytes() const {
  std::string bytes;
  for (const Line& line : lines_) {
    bytes += line.text;
    bytes += line.ending;
  }
  return bytes;
}

std::optional<std::string_view> IniText::Value(std::string_view group, std::string_view key) const {
  // From the back, so that the last of several lines for a key wins, as in Set.
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
    if (line->kind == Line::Kind::kKey && line->group == group && line->key == key) {
      return line->Value();
    }
  }
  return std::nullopt;
}

void IniText::Set(std::string_view group, std::string_view key, std::string_view value) {
  std::optional<std::size_t> last_of_group;
  for (std::size_t i = lines_.size(); i-- > 0;) {
    const Line& line = lines_[i];
    if (line.kind == Line::Kind::kKey && line.group == group && line.key == key) {
      // Keeps the indent, the key and the blanks around "=", so the noted offsets still hold;
      // blanks after the old value go.
      lines_[i].text = line.text.substr(0, line.value_begin) + std::string(value);
      return;
    }
    // Only headers and keys count, so a new key goes above comments and empty lines that trail the
    // group.
    if (!last_of_group && line.kind != Line::Kind::kOther && line.group == group) last_of_group = i;
  }
  std::string scratch = std::string(group);
  if (!last_of_group) {
    if (!lines_.empty()) EndLine(lines_.back());
    if (!lines_.empty() && !WithoutTrailingBlanks(lines_.back().text).empty()) {
      Line blank = NewLine("");
      blank.group = lines_.back().group;  // as a reader finds it
      lines_.push_back(std::move(blank));
    }
    std::string bracketed(1, '[');
    bracketed += KeyAsWritten(group);
    bracketed += ']';
    Line header = NewLine(std::move(bracketed));
    Classify(header, scratch);
    lines_.push_back(std::move(header));
    last_of_group = lines_.size() - 1;
  }
  std::string assignment = KeyAsWritten(key);
  assignment += '=';
  assignment += value;
  Line added = NewLine(std::move(assignment));
  Classify(added, scratch);
  // The line above may be the file's last one without a line end; the new key would otherwise run
  // on in the same line.
  EndLine(lines_[*last_of_group]);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*last_of_group + 1), std::move(added));
}

// Meant for a key line: on another kind the offsets are 0 and the text would go in front. An index
// out of range throws.
void IniText::SetRawKey(std::size_t line, std::string_view raw_key) {
  Line& changed = lines_.at(line);
  const std::string text = changed.text.substr(0, changed.key_begin) + std::string(raw_key) +
                           changed.text.substr(changed.key_end);
  changed.text = text;
  std::string group = changed.group;
  // Classify does not reset the kind, so a line that is no key any more would keep the old one.
  changed.kind = Line::Kind::kOther;
  Classify(changed, group);
}

void IniText::Remove(std::size_t line) {
  // Later lines move down by one, so whoever removes several in a loop goes from the back.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
}

}  // namespace nivalor::settings
