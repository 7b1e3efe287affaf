// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <map>
#include <span>

#include "mix/number_text.h"
#include "mix/setup_check.h"
#include "mix/setup_rows.h"
#include "texts/catalogue.h"
#include "window/controls/field_cue.h"

namespace nivalor::window {

// The warnings and notices of a checked setup by the result rows they mark.
struct RowReasons {
  std::map<mix::SetupRow, QStringList> warnings, notices;
};
RowReasons ReasonsByRow(const mix::SetupResult& result, const texts::Catalogue& texts,
                        mix::NumberStyle style);

// Result rows of the setup check, a caption and a value each, the value in bold
// and in the colour of the warnings and notices that mark its row.
class ResultRows final : public QWidget {
 public:
  ResultRows(std::span<const mix::SetupRow> rows, QWidget* parent);

  void Show(const mix::SetupInputs& setup, const mix::SetupResult& result,
            const RowReasons& reasons, const texts::Catalogue& texts, mix::NumberStyle style);
  // Whether the rows hold `row`, and its value.
  bool Holds(mix::SetupRow row) const { return lines_.contains(row); }
  QLabel* Value(mix::SetupRow row) const { return lines_.at(row).value; }

 private:
  struct Line {
    QLabel* caption;
    QLabel* value;
    controls::FieldCue* cue;
  };
  std::map<mix::SetupRow, Line> lines_;
  std::deque<controls::FieldCue> cues_;
};

}  // namespace nivalor::window
