// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStaticText>
#include <QString>
#include <vector>

namespace nivalor::chart {

// Texts laid out once and kept while they are in use: a chart drawn again keeps
// the layout of each of its notes and legend entries that did not change, and of
// those of the drawing before it, so that a slider stepped to and fro lays out
// nothing anew (as the canvas keeps its last two backgrounds).
class TextLayouts {
 public:
  // `text` in `font`, wrapped at words into `width`; or, where not `wrap`, on one
  // line cut short with "…" where it is wider.
  QStaticText Laid(const QString& text, const QFont& font, double width, bool wrap);
  // Forgets the layouts not asked for since the sweep before the last.
  void Sweep();

 private:
  struct Entry {
    QString text;
    QFont font;
    double width;
    bool wrap;
    QStaticText laid;
    int sweeps_unused;  // sweeps since it was last asked for
  };
  // A layout not asked for in this many drawings in a row is forgotten.
  static constexpr int kKeptSweeps = 2;
  std::vector<Entry> entries_;
};

}  // namespace nivalor::chart
