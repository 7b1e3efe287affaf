// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStaticText>
#include <QString>
#include <vector>

namespace nivalor::chart {

// Texts laid out once and kept while they are in use: a chart drawn again keeps
// the layout of each of its notes and legend entries that did not change.
class TextLayouts {
 public:
  // `text` in `font`, wrapped at words into `width`; or, where not `wrap`, on one
  // line cut short with "…" where it is wider.
  QStaticText Laid(const QString& text, const QFont& font, double width, bool wrap);
  // Forgets the layouts not asked for since the last sweep.
  void Sweep();

 private:
  struct Entry {
    QString text;
    QFont font;
    double width;
    bool wrap;
    QStaticText laid;
    bool used;
  };
  std::vector<Entry> entries_;
};

}  // namespace nivalor::chart
