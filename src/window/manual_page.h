// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace nivalor::window {

// Our man page (its roff source, in the man macros it is written in) as HTML for a
// help window: the title, sections and subsections as headings, tagged paragraphs
// as a list of terms, indented blocks, examples as preformatted text, bold and
// italic words, and the special characters it names. A macro it does not know is
// left out, its words kept.
QString ManualHtml(QStringView roff);

}  // namespace nivalor::window
