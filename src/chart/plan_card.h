// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QPainter>
#include <QRectF>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart_content.h"
#include "chart/dive_profile.h"
#include "chart/picture_file.h"

namespace nivalor::chart {

// A heading and its lines, a row each ("caption value unit").
struct CardSection {
  std::string heading;
  std::vector<std::string> lines;
};

// A table under a heading: the column headings, then a row of cells each.
struct CardTable {
  std::string heading;
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

// A number the diver reads on the boat, large: its caption and its value with unit.
struct KeyFigure {
  std::string caption;
  std::string value;
};

// Whether the values in a card's key figures may be dived, as a band at the top
// of its first page says: red "NICHT TAUCHEN" where their check found warnings,
// amber "Hinweise beachten" where it found notices only, no band where neither.
struct CardVerdict {
  std::size_t warnings = 0, notices = 0;
  std::string headline;  // empty where there is no band
  std::string count;     // how many, and where the reasons stand
};

// The verdict of values whose check found `problems`. The builders give it the
// problems of the values their key figures show: a plan's practical plan where
// it has one, else the plan's own; a setup's own.
CardVerdict VerdictOf(const std::vector<mix::PlanProblem>& problems, const texts::Catalogue& texts);

// The plan card: what a diver takes along on paper.
struct CardContent {
  // The program and the dosing the key figures name, "Nivalor – 31,0 % O2, 16,9 l/min";
  // for a plan without an answer, the program's line alone.
  std::string title;
  std::string made;  // the date and the program's version
  // Where a setup is checked, where that is not 1 bar and 10 m per bar; none else.
  std::string conditions;
  std::string subject;                 // what the card is of, for the file's metadata
  std::string file_name;               // the name its save dialog proposes (CardFileName)
  CardVerdict verdict;                 // of the values in the key figures
  std::vector<KeyFigure> key_figures;  // at the top, large
  std::vector<std::string> blanks;     // fields to fill in by hand: "analysiert: ____ % O2"
  std::vector<CardSection> sections;
  // The ascents as the diver dives them, in large type, as on a slate: the
  // loop's stops and the bailout's, each with the runtime on leaving it; none
  // on a plan's card, nor for an ascent without stops.
  std::vector<CardTable> slate;
  CardTable levels;  // the dive's levels; none on a plan's card
  // A day of several dives: each dive, and the day's totals; none for a single dive.
  CardTable day;
  std::string day_totals;
  std::string warnings_heading, notices_heading;
  std::vector<std::string> warnings, notices;
  // What the unrounded flow and gas would break, where the key figures show
  // other values (the practical plan); none where they show those.
  std::string exact_heading;
  std::vector<std::string> exact_warnings;
  ChartContent chart;                     // without notes: the card writes them out in full
  std::optional<ProfileContent> profile;  // the dive's profile; none on a plan's card
  std::string safety_note;
  // "Seite 2 von 3", beside the title line on every page; none where it is empty.
  // The builders' label speaks through the catalogue they were given, which
  // must outlive the card (texts::Texts() does).
  std::function<std::string(std::size_t page, std::size_t pages)> page_label;
};

// The name a card's file is proposed under, without its ending: the dosing
// gas's O2 and the flow of `dosing`, with `style`'s decimal mark, and `date`:
// "Nivalor-32,0%-13,3l-2026-12-16"; "Nivalor-2026-12-16" without a dosing. A
// character that a file name must not hold is replaced by "_".
std::string CardFileName(const std::optional<mix::Dosing>& dosing, mix::NumberStyle style,
                         QDate date);

CardContent PlanCard(const mix::PlanResult& plan, mix::NumberStyle style,
                     const texts::Catalogue& texts, QDate date);

CardContent SetupCard(const mix::SetupInputs& setup, const mix::SetupResult& result,
                      mix::NumberStyle style, const texts::Catalogue& texts, QDate date);

// Draws the card onto pages of `page`'s size, in points (1/72 inch): where it
// needs more than one, `next_page` gives the next one (a card drawn without it
// stays on one page and loses what does not fit). The pages are counted on a
// scratch picture first, so that each names their number.
void DrawCard(QPainter& painter, const QRectF& page, const CardContent& card,
              const NextPage& next_page = {});

}  // namespace nivalor::chart
