// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QPainter>
#include <QRectF>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart_content.h"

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

// The one-page plan card: what a diver takes along on paper.
struct CardContent {
  std::string title;
  std::string made;  // the date and the program's version
  std::vector<CardSection> sections;
  CardTable levels;  // the dive's levels; none on a plan's card
  std::string warnings_heading, notices_heading;
  std::vector<std::string> warnings, notices;
  ChartContent chart;  // without notes: the card writes them out in full
  std::string safety_note;
};

CardContent PlanCard(const mix::PlanResult& plan, mix::NumberStyle style,
                     const texts::Catalogue& texts, QDate date);

CardContent SetupCard(const mix::SetupInputs& setup, const mix::SetupResult& result,
                      mix::NumberStyle style, const texts::Catalogue& texts, QDate date);

// Draws the card onto a page, `page` in points (1/72 inch).
void DrawCard(QPainter& painter, const QRectF& page, const CardContent& card);

}  // namespace nivalor::chart
