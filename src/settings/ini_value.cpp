// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ini_value.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace nivalor::settings {

namespace {

// Turns the raw text after a "=" into the text or number it stands for, and back. Reading trims
// the blanks, resolves quotes and escapes in one pass, and only then looks at a leading "@".
// Writing does the reverse and adds quotes only where reading would otherwise lose or split
// something. Numbers pass through TextOfValue as well, so a quoted number reads like a bare one.
bool HexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character HexDigit accepts; anything that is no digit and not "a" to "f" is taken as
// "A" to "F".
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// A code point as UTF-8; one that is none (a surrogate, beyond U+10FFFF) as U+FFFD.
void AppendCodePoint(std::string& out, std::uint32_t code) {
  if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    // U+03B1, for example: 0x3B1 >> 6 is 0x0E, giving 0xCE, and the low six bits 0x31 give 0xB1.
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Reads the digits of "\x..." or "\0..." from `at`; the code point saturates.
std::uint32_t ReadCode(std::string_view raw, std::size_t& at, int base) {
  std::uint32_t code = 0;
  while (at < raw.size() && (base == 16 ? HexDigit(raw[at]) : (raw[at] >= '0' && raw[at] <= '7'))) {
    // Stops growing once beyond the last code point, so the 32 bits cannot overflow: the largest
    // result is 0x10FFFF * 16 + 15. Further digits are still consumed, and AppendCodePoint turns
    // the result into U+FFFD.
    code = code > 0x10FFFF ? code
                           : code * static_cast<std::uint32_t>(base) +
                                 static_cast<std::uint32_t>(DigitValue(raw[at]));
    ++at;
  }
  return code;
}

char Escaped(char c) {
  switch (c) {
    case 'a':
      return '\a';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case 'v':
      return '\v';
    default:
      return c;  // \" \' \? \\ and anything unknown: the character itself
  }
}

std::string_view Trimmed(std::string_view raw) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!raw.empty() && blank(raw.front())) raw.remove_prefix(1);
  while (!raw.empty() && blank(raw.back())) raw.remove_suffix(1);
  return raw;
}

}  // namespace

std::optional<std::string> TextOfValue(std::string_view raw) {
  raw = Trimmed(raw);
  std::string text;
  bool quoted = false;
  std::size_t at = 0;
  while (at < raw.size()) {
    const char c = raw[at++];
    if (c == '"') {
      // Quotes may open and close anywhere in the value; a missing closing quote is no error.
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      return std::nullopt;
    } else if (c != '\\') {
      text += c;
    } else if (at < raw.size()) {
      const char e = raw[at++];
      if (e == 'x') {
        AppendCodePoint(text, ReadCode(raw, at, 16));
      } else if (e >= '0' && e <= '7') {
        // Steps back because the first octal digit belongs to the number itself, unlike the "x"
        // above.
        --at;
        AppendCodePoint(text, ReadCode(raw, at, 8));
      } else {
        text += Escaped(e);
      }
    }
  }
  // What the quotes and escapes hold may be marked as Qt's: "@@" for a text
  // that begins with "@", "@String(...)" for one that holds a NUL; anything
  // else after an "@" is an object.
  if (text.starts_with('@')) {
    if (text.starts_with("@@")) return text.substr(1);
    // Takes off 8 characters in front and 1 behind: "@String(ab)" has 11, which leaves 11 - 9 = 2.
    if (text.starts_with("@String(") && text.ends_with(')')) return text.substr(8, text.size() - 9);
    return std::nullopt;
  }
  return text;
}

std::string ValueOfText(std::string_view text) {
  // Doubles a leading "@", since the loop below adds the text's own; TextOfValue takes one off
  // again.
  std::string raw = text.starts_with('@') ? "@" : "";
  // Spaces at the ends would be trimmed in reading. Tabs there need no quotes, as they are written
  // as "\t".
  bool quote = !text.empty() && (text.front() == ' ' || text.back() == ' ');
  bool escape_hex_digit = false;  // after "\x..": a following hex digit is escaped too
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == ';' || c == ',' || c == '=') quote = true;
    // Reading takes as many hex digits as follow, so byte 0x01 and then "b" becomes "\x01\x62"; a
    // bare "b" would give 0x1b. The flag stays set, as the next digit would join this escape in
    // turn.
    if (escape_hex_digit && HexDigit(c)) {
      raw += "\\x";
      raw += "0123456789abcdef"[byte >> 4];
      raw += "0123456789abcdef"[byte & 0xF];
      continue;
    }
    escape_hex_digit = false;
    switch (c) {
      case '\a':
        raw += "\\a";
        break;
      case '\b':
        raw += "\\b";
        break;
      case '\f':
        raw += "\\f";
        break;
      case '\n':
        raw += "\\n";
        break;
      case '\r':
        raw += "\\r";
        break;
      case '\t':
        raw += "\\t";
        break;
      case '\v':
        raw += "\\v";
        break;
      case '"':
      case '\\':
        raw += '\\';
        raw += c;
        break;
      default:
        // Compared as unsigned: as a signed char, the bytes of UTF-8 from 0x80 up would be
        // negative and count as control characters.
        if (byte < 0x20 || byte == 0x7F) {
          raw += "\\x";
          raw += "0123456789abcdef"[byte >> 4];
          raw += "0123456789abcdef"[byte & 0xF];
          escape_hex_digit = true;
        } else {
          raw += c;
        }
    }
  }
  return quote ? '"' + raw + '"' : raw;
}

std::string ValueOfNumber(double number) {
  // The shortest form of a double takes at most 24 characters.
  char digits[32];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
  return error == std::errc() ? std::string(digits, end) : std::string();
}

std::optional<double> NumberOfValue(std::string_view raw) {
  const std::optional<std::string> text = TextOfValue(raw);
  if (!text || text->empty()) return std::nullopt;
  std::string_view digits = *text;
  // std::from_chars does not accept a leading plus sign.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole text must be the number: "12 m" gives nothing. "inf" and "nan" do pass here, so a
  // caller that needs a finite number must check.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace nivalor::settings
