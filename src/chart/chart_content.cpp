// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/chart_content.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "mix/mix_model.h"
#include "mix/physiology.h"

namespace nivalor::chart {

namespace {

// The depth axis reaches a little beyond the deepest planned depth.
constexpr double kDepthBeyond = 1.15;
// The least end of the depth axis. Common divides it by kDepthBeyond before applying that factor,
// so the margin is not added on top of it.
constexpr double kShallowestDepthAxis = 10.0;
// The pO2 axis shows the ceiling with room above it, and more where the lines go
// higher, but no more than this.
constexpr double kLowestPo2Axis = 1.8;
constexpr double kHighestPo2Axis = 3.0;

// The end of an axis: `value` rounded up to a step that keeps the ticks round.
double RoundedUp(double value, double step) { return std::ceil(value / step) * step; }

// A corner is identified by its depth and consumption, compared exactly, so the problem must carry
// the same values as the corner. Corners that share both values are marked together.
bool CornerWarned(const mix::PlanCorner& corner, const std::vector<mix::PlanProblem>& problems) {
  return std::any_of(problems.begin(), problems.end(), [&corner](const mix::PlanProblem& p) {
    // Checked before Details, which is asked for the data of this one kind.
    if (p.kind != mix::PlanProblemKind::kCornerOutsideLimits) return false;
    const mix::PlanCorner& outside = p.Details<mix::PlanProblemKind::kCornerOutsideLimits>().corner;
    return outside.depth == corner.depth && outside.vo2 == corner.vo2;
  });
}

// The loop at both consumptions (its fraction; none
// without a steady state) and the dosing gas breathed straight, where it is a gas.
std::vector<ChartLine> Lines(const mix::TMixModel& m, const mix::PlanFacts& facts,
                             mix::NumberStyle style, const texts::Catalogue& texts) {
  std::vector<ChartLine> lines;
  for (const auto& [fraction, vo2, line_style] :
       {std::tuple{facts.loop_o2_vo2_min, m.vo2_min, LineStyle::kLowestConsumption},
        std::tuple{facts.loop_o2_vo2_max, m.vo2_max, LineStyle::kHighestConsumption}}) {
    if (fraction) lines.push_back({*fraction, line_style, texts.LoopLine(vo2, style)});
  }
  // A fraction of 1, pure oxygen, still gets its line; 0 or anything above 1 does not.
  if (m.fo2_dosiergas > 0 && m.fo2_dosiergas <= 1) {
    lines.push_back({m.fo2_dosiergas, LineStyle::kDosingGas,
                     texts.ChartWord(texts::ChartText::kDosingGasLine)});
  }
  return lines;
}

// What both charts share: all but the corners' labels, which are the rows of
// their reports.
ChartContent Common(const mix::TMixModel& m, const mix::PlanFacts& facts,
                    const std::array<mix::PlanCorner, 4>& corners,
                    const std::array<std::string, 4>& corner_labels,
                    const std::vector<mix::PlanProblem>& problems, mix::NumberStyle style,
                    const texts::Catalogue& texts) {
  // The order matters further down: the end of the pO2 axis needs the corners, and the texts for
  // lines running off the chart need both axis ends.
  ChartContent c;
  c.where = facts.where;
  c.depth_axis = texts.ChartWord(texts::ChartText::kDepthAxis);
  c.po2_axis = texts.ChartWord(texts::ChartText::kPo2Axis);
  c.lines = Lines(m, facts, style, texts);
  c.band_low = m.po2_min;
  c.band_high = m.po2_max;
  c.band_label = texts.ToleratedBand(m.po2_min, m.po2_max, style);
  c.floor = mix::kHypoxiaFloorBar;
  c.ceiling = mix::kHyperoxiaCeilingBar;
  c.floor_label = texts.FloorLine(c.floor, style);
  c.ceiling_label = texts.CeilingLine(c.ceiling, style);
  c.hypoxic_label = texts.ChartWord(texts::ChartText::kHypoxicRegion);
  c.hyperoxic_label = texts.ChartWord(texts::ChartText::kHyperoxicRegion);
  c.unlabelled = texts.ChartWord(texts::ChartText::kUnlabelled);
  c.notes_left_out = texts.ChartWord(texts::ChartText::kNotesLeftOut);
  // The two planned depths may come in either order. The range drawn is sorted, while the label
  // gets them as they stand in the model.
  c.planned_min = std::min(m.t_min, m.t_max);
  c.planned_max = std::max(m.t_min, m.t_max);
  c.planned_label = texts.PlannedDepths(m.t_min, m.t_max, style);
  // Corners and labels are paired by index, so skipping a corner without a pO2 does not shift the
  // labels of those after it.
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (!corners[i].po2) continue;
    c.corners.push_back({corners[i].depth, *corners[i].po2, corner_labels[i],
                         CornerWarned(corners[i], problems),
                         texts.PressureAtDepth(*corners[i].po2, corners[i].depth, style)});
  }
  for (const mix::PlanProblem& problem : problems) {
    c.notes.push_back({texts.ProblemText(problem, style), mix::LevelOf(problem.kind)});
  }
  // A deepest planned depth of 40 gives 40 × 1.15 = 46, rounded up to 50.
  c.depth_end = RoundedUp(
      std::max({kShallowestDepthAxis / kDepthBeyond, c.planned_max, 0.0}) * kDepthBeyond, 5.0);
  // Starts at the least end and grows to leave a tenth above the highest corner and the tolerated
  // band. A highest value of 1.9 gives 2.09, rounded up to 2.2.
  double highest = kLowestPo2Axis;
  for (const ChartMarker& marker : c.corners) highest = std::max(highest, marker.po2 * 1.1);
  highest = std::max(highest, c.band_high * 1.1);
  // The cap comes before the rounding, so corners or a band above it do not stretch the axis
  // further.
  c.po2_end = RoundedUp(std::min(highest, kHighestPo2Axis), 0.2);
  c.style = style;
  const double deepest_pressure = c.where.Pressure(c.depth_end);
  // A line's pO2 is its fraction times the ambient pressure. Where that exceeds the axis at the
  // deepest point shown, the line leaves through the top, and the text gives the value it would
  // reach there. With a fraction of 0.8 at a pressure of 5 that is 4.0.
  for (ChartLine& line : c.lines) {
    const double at_end = line.fraction * deepest_pressure;
    if (at_end > c.po2_end) line.beyond = texts.PressureAtDepth(at_end, c.depth_end, style);
  }
  const auto warnings = std::count_if(problems.begin(), problems.end(), [](const auto& problem) {
    return mix::LevelOf(problem.kind) == mix::Level::kWarning;
  });
  // Only problems at warning level count here, though the notes hold them all; without a warning
  // the headline is left unset.
  if (warnings > 0) c.headline = texts.ChartHeadline(static_cast<std::size_t>(warnings));
  return c;
}

}  // namespace

// The labels are the values of the plan's corner rows, fetched in the index order of plan.corners.
ChartContent PlanChart(const mix::PlanResult& plan, mix::NumberStyle style,
                       const texts::Catalogue& texts) {
  std::array<std::string, 4> labels;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    labels[i] = texts.PlanRowOf(texts::PlanCornerRow(i), plan, style).value;
  }
  ChartContent c =
      Common(plan.model, plan.facts, plan.corners, labels, plan.problems, style, texts);
  // What to mix and set, after what the plan's problems say.
  c.notes.push_back(
      {texts::RowText(texts.PlanRowOf(texts::PlanRow::kPracticalPlan, plan, style)), std::nullopt});
  return c;
}

// Works like PlanChart with the rows of the setup report, but adds no practical plan to the notes.
ChartContent SetupChart(const mix::SetupInputs& setup, const mix::SetupResult& result,
                        mix::NumberStyle style, const texts::Catalogue& texts) {
  std::array<std::string, 4> labels;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    labels[i] = texts.SetupRowOf(texts::SetupCornerRow(i), setup, result, style).value;
  }
  return Common(result.model, result.facts, result.corners, labels, result.problems, style, texts);
}

// Works on its own copy. The headline goes with the notes, while the warning marks on the corners
// stay.
ChartContent WithoutNotes(ChartContent content) {
  content.notes.clear();
  content.headline.clear();
  return content;
}

}  // namespace nivalor::chart
