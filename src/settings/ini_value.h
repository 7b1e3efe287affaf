// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nivalor::settings {

// Values of a settings file as Qt's settings files write text: quotes around a
// value with blanks at its ends or a "," ";" "=", backslash escapes ("\n",
// "\"", "\x3b1" for a code point), other UTF-8 as it is, "@@" for a text
// that begins with "@", "@String(...)" around a text that holds a NUL.

// The text `raw` holds. Nothing for what is no single text: a list (a comma
// outside quotes) or an object Qt wrote ("@Variant(...)", "@ByteArray(...)"),
// which is never decoded.
std::optional<std::string> TextOfValue(std::string_view raw);

// `text` (UTF-8) as a value that TextOfValue, and Qt, read back as it is.
std::string ValueOfText(std::string_view text);

// A number as a value, in as few digits as read back as the same double.
std::string ValueOfNumber(double number);
// The number a value holds, in C's notation ("0.32", "1e-3"); nothing else.
std::optional<double> NumberOfValue(std::string_view raw);

}  // namespace nivalor::settings
