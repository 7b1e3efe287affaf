// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/text_layouts.h"

#include <QFontMetricsF>
#include <QTextOption>
#include <algorithm>

namespace nivalor::chart {

// Looks for an entry equal in all four arguments and resets its count; a miss appends one, so the
// list grows until Sweep() runs.
QStaticText TextLayouts::Laid(const QString& text, const QFont& font, double width, bool wrap) {
  for (Entry& entry : entries_) {
    if (entry.wrap == wrap && entry.width == width && entry.text == text && entry.font == font) {
      entry.sweeps_unused = 0;
      return entry.laid;
    }
  }
  QStaticText laid(wrap ? text : QFontMetricsF(font).elidedText(text, Qt::ElideRight, width));
  laid.setTextFormat(Qt::PlainText);
  if (wrap) {
    laid.setTextWidth(width);
    laid.setTextOption(QTextOption(Qt::AlignLeft | Qt::AlignTop));
  }
  laid.prepare(QTransform(), font);
  // Keyed by the full text, not the elided one, or the next call would miss.
  entries_.push_back({text, font, width, wrap, laid, 0});
  return laid;
}

void TextLayouts::Sweep() {
  // Erasing comes before counting: an entry not asked for again goes from 0 to 1 to 2 over two
  // sweeps and falls to the third.
  std::erase_if(entries_, [](const Entry& entry) { return entry.sweeps_unused >= kKeptSweeps; });
  for (Entry& entry : entries_) ++entry.sweeps_unused;
}

}  // namespace nivalor::chart
