// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/dive_profile.h"

#include <QFontMetricsF>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "chart/label_placer.h"
#include "mix/decompression.h"

namespace nivalor::chart {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

std::string Minutes(int minutes) { return std::to_string(minutes) + " min"; }

// A stop labelled with its minutes, and named after `whose` ascent it is.
// `start` is when its dive left the surface, in the day's runtime.
ProfileStop StopOf(const mix::DecoStop& stop, double start, const std::string& whose,
                   mix::NumberStyle style) {
  const ProfilePoint from{start + stop.runtime - stop.minutes, stop.depth};
  return {from,
          {start + stop.runtime, stop.depth},
          Minutes(stop.minutes),
          whose + " " + mix::FormatFixed(stop.depth, 0, style) + " m: " + Minutes(stop.minutes)};
}

// Walks the pieces of an ascent from `start`, adding a point at the end of each.
void Follow(const mix::AscentSchedule& ascent, ProfilePoint start,
            std::vector<ProfilePoint>& points, std::optional<ProfilePoint>* gas_switch) {
  ProfilePoint at = start;
  for (const mix::AscentPiece& piece : ascent.pieces) {
    if (gas_switch && !*gas_switch && piece.gas > 0) *gas_switch = at;
    at = {at.runtime + piece.minutes, piece.to};
    points.push_back(at);
  }
}

}  // namespace

namespace {

// The profile's words, and no dive yet.
ProfileContent EmptyProfile(mix::NumberStyle style, const texts::Catalogue& texts) {
  ProfileContent c;
  c.style = style;
  c.runtime_axis = texts.ChartWord(texts::ChartText::kRuntimeAxis);
  c.depth_axis = texts.ChartWord(texts::ChartText::kDepthAxis);
  c.loop_label = texts.ChartWord(texts::ChartText::kLoopProfile);
  c.bailout_label = texts.ChartWord(texts::ChartText::kBailoutProfile);
  c.switch_label = texts.ChartWord(texts::ChartText::kGasSwitch);
  c.unlabelled = texts.ChartWord(texts::ChartText::kUnlabelled);
  return c;
}

// Adds `dive`, leaving the surface at `start` [min of the day's runtime]; in a
// day of several dives its stops are named after it ("Tauchgang 2, Loop 9 m: 3 min").
void AddDive(ProfileContent& c, const mix::DiveResult& dive, double start, const std::string& name,
             const texts::Catalogue& texts) {
  const mix::NumberStyle style = c.style;
  // The levels: the travel to each, then its minutes there.
  ProfilePoint at{start, 0};
  c.loop.push_back(at);
  for (const mix::LevelResult& level : dive.levels) {
    c.loop.push_back({at.runtime + level.travel, level.level.depth});
    at = {at.runtime + level.level.minutes, level.level.depth};
    c.loop.push_back(at);
  }
  // The ascent: to each stop, its minutes there, and on to the surface.
  for (const mix::StopResult& stop : dive.deco.stops) {
    c.stops.push_back(
        StopOf(stop.stop, start, name + texts.ChartWord(texts::ChartText::kLoopStopNamed), style));
    c.loop.push_back(c.stops.back().from);
    c.loop.push_back(c.stops.back().to);
  }
  c.loop.push_back({start + dive.dive_minutes, 0});
  // The bailout: a minute where the diver bails out, then its ascent.
  const mix::BailoutResult& bailout = dive.bailout;
  std::vector<ProfilePoint>& line = c.bailouts.emplace_back();
  line.push_back({start + bailout.at_runtime, bailout.from_depth});
  const ProfilePoint sorted{start + bailout.at_runtime + mix::kBailoutSortOutMinutes,
                            bailout.from_depth};
  line.push_back(sorted);
  std::optional<ProfilePoint> gas_switch;
  Follow(bailout.ascent, sorted, line, bailout.gases.size() > 1 ? &gas_switch : nullptr);
  if (gas_switch) c.gas_switches.push_back(*gas_switch);
  for (const mix::DecoStop& stop : bailout.ascent.stops) {
    c.bailout_stops.push_back(
        StopOf(stop, start, name + texts.ChartWord(texts::ChartText::kBailoutStopNamed), style));
  }
}

// The axes to the next round step beyond the profile's latest and deepest point.
void FitAxes(ProfileContent& c) {
  for (const std::vector<ProfilePoint>& line : c.bailouts) {
    for (const ProfilePoint& point : line) {
      c.runtime_end = std::max(c.runtime_end, point.runtime);
      c.depth_end = std::max(c.depth_end, point.depth);
    }
  }
  for (const ProfilePoint& point : c.loop) {
    c.runtime_end = std::max(c.runtime_end, point.runtime);
    c.depth_end = std::max(c.depth_end, point.depth);
  }
  c.runtime_end = std::max(
      1.0, std::ceil(c.runtime_end / TickStep(c.runtime_end, 8)) * TickStep(c.runtime_end, 8));
  c.depth_end = std::max(
      1.0, std::ceil(c.depth_end * 1.1 / TickStep(c.depth_end, 6)) * TickStep(c.depth_end, 6));
}

}  // namespace

ProfileContent DiveProfile(const mix::DiveResult& dive, mix::NumberStyle style,
                           const texts::Catalogue& texts) {
  ProfileContent c = EmptyProfile(style, texts);
  AddDive(c, dive, 0, "", texts);
  FitAxes(c);
  return c;
}

ProfileContent DayProfile(const mix::SetupInputs& setup, const mix::SetupResult& result,
                          mix::NumberStyle style, const texts::Catalogue& texts) {
  ProfileContent c = EmptyProfile(style, texts);
  double start = 0;
  const std::size_t dives = mix::DivesOfDay(result);
  for (std::size_t i = 0; i < dives; ++i) {
    const mix::DayDive dive = mix::DiveOfDayAt(setup, result, i);
    start += dive.interval_before.value_or(0.0);
    const std::string name =
        dives > 1 ? texts.DayHeadings().front() + " " + std::to_string(i + 1) + ", " : "";
    AddDive(c, dive.result, start, name, texts);
    start += dive.result.dive_minutes;
  }
  FitAxes(c);
  return c;
}

namespace {

// Runtime and depth to a point of the plot.
struct PlotMap {
  QRectF plot;
  double runtime_end, depth_end;
  QPointF operator()(const ProfilePoint& p) const {
    return QPointF(plot.left() + p.runtime / runtime_end * plot.width(),
                   plot.top() + p.depth / depth_end * plot.height());
  }
};

// A label of the plot: its words, the words that name it in the note where it
// finds no room, its colour and the boxes it may take, best first.
struct PlotLabel {
  std::string text, spelled;
  QColor colour;
  std::vector<QRectF> candidates;
};

// The gas switch's word beside its mark, then each stop's minutes over or under
// the middle of the stop or beside its ends.
std::vector<PlotLabel> LabelsOf(const ProfileContent& c, const PlotMap& at,
                                const QFontMetricsF& metrics, double line, const ChartInk& ink) {
  std::vector<PlotLabel> labels;
  for (const ProfilePoint& gas_switch : c.gas_switches) {
    const QPointF point = at(gas_switch);
    const double width = metrics.horizontalAdvance(Q(c.switch_label)) + 0.2 * line;
    labels.push_back({c.switch_label,
                      c.switch_label + " " + mix::FormatFixed(gas_switch.depth, 0, c.style) + " m",
                      ink.warning,
                      {QRectF(point.x() - width - 0.6 * line, point.y() - line / 2, width, line),
                       QRectF(point.x() + 0.6 * line, point.y() - line / 2, width, line),
                       QRectF(point.x() - width - 0.6 * line, point.y() + 0.3 * line, width, line),
                       QRectF(point.x() + 0.6 * line, point.y() - 1.3 * line, width, line)}});
  }
  for (const auto& [list, colour] :
       {std::pair{&c.stops, ink.lowest}, std::pair{&c.bailout_stops, ink.warning}}) {
    for (const ProfileStop& stop : *list) {
      const double width = metrics.horizontalAdvance(Q(stop.label)) + 0.2 * line;
      const QPointF from = at(stop.from), to = at(stop.to);
      const double middle = (from.x() + to.x()) / 2;
      labels.push_back(
          {stop.label,
           stop.spelled,
           colour,
           {QRectF(middle - width / 2, from.y() - 1.25 * line, width, line),
            QRectF(middle - width / 2, from.y() + 0.25 * line, width, line),
            QRectF(to.x() + 0.3 * line, from.y() - 1.25 * line, width, line),
            QRectF(from.x() - width - 0.3 * line, from.y() + 0.25 * line, width, line)}});
    }
  }
  return labels;
}

// Where the profile's parts go: the plot, each label's box (none where it found
// no room) and the note naming those left out, under the legend's two entries.
struct ProfileLayout {
  QRectF plot;
  std::vector<PlotLabel> labels;
  std::vector<std::optional<std::size_t>> placed;
  QString note;     // empty where every label found room
  QRectF note_box;  // under the legend
};

// The plot as large as leaves the note the lines it needs: it gives up a line at
// a time while the note needs more, down to a third of the area.
ProfileLayout LayOut(const QRectF& area, const ProfileContent& c, const QFontMetricsF& metrics,
                     double line, double unit, const ChartInk& ink) {
  ProfileLayout layout;
  for (double given = 0;; given += 1) {
    layout.plot = QRectF(area.left() + 5 * line, area.top() + 1.0 * line, area.width() - 6 * line,
                         area.height() - (8.2 + given) * line);
    const PlotMap at{layout.plot, c.runtime_end, c.depth_end};
    layout.labels = LabelsOf(c, at, metrics, line, ink);
    // Inside the frame and clear of its lines, of the profiles and of each other.
    const double margin = 1.2 * unit;
    LabelSpace space{layout.plot.adjusted(margin, margin, -margin, -margin), {}, {}, margin};
    const auto add_lines = [&](const std::vector<ProfilePoint>& points) {
      for (std::size_t i = 1; i < points.size(); ++i) {
        space.lines.emplace_back(at(points[i - 1]), at(points[i]));
      }
    };
    add_lines(c.loop);
    for (const std::vector<ProfilePoint>& points : c.bailouts) add_lines(points);
    std::vector<std::vector<QRectF>> candidates;
    for (const PlotLabel& label : layout.labels) candidates.push_back(label.candidates);
    layout.placed = PlaceLabels(candidates, space);
    std::string left_out;
    for (std::size_t i = 0; i < layout.placed.size(); ++i) {
      if (!layout.placed[i]) left_out += (left_out.empty() ? "" : "; ") + layout.labels[i].spelled;
    }
    layout.note = left_out.empty() ? QString() : Q(c.unlabelled).arg(Q(left_out));
    // Two lines of legend under the axis's title, then the note to the foot.
    const double note_top = layout.plot.bottom() + 4.6 * line;
    layout.note_box = QRectF(layout.plot.left(), note_top, layout.plot.width(),
                             std::max(0.0, area.bottom() - note_top));
    const double needed =
        metrics
            .boundingRect(QRectF(0, 0, layout.note_box.width(), 1e6), Qt::TextWordWrap, layout.note)
            .height();
    if (needed <= layout.note_box.height() || layout.plot.height() - line < area.height() / 3) {
      return layout;
    }
  }
}

}  // namespace

void DrawProfile(QPainter& painter, const QRectF& area, const ProfileContent& c,
                 const ChartInk& ink) {
  const double font = std::clamp(std::min(area.height() / 30, area.width() / 55), 7.0, 14.0);
  const double line = font * 1.3;
  const double unit = font / 11.0;
  const QFont text = PageFont(static_cast<int>(std::lround(font)));
  const QFontMetricsF metrics(text);
  const ProfileLayout layout = LayOut(area, c, metrics, line, unit, ink);
  const QRectF& plot = layout.plot;
  const PlotMap at{plot, c.runtime_end, c.depth_end};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(area, ink.paper);
  painter.setFont(text);
  // The grid and the axes, their ticks labelled.
  const double runtime_step = TickStep(c.runtime_end, 8);
  const double depth_step = TickStep(c.depth_end, 6);
  painter.setPen(QPen(ink.grid, 0.8 * unit));
  for (double t = 0; t <= c.runtime_end + 1e-9; t += runtime_step) {
    painter.drawLine(at({t, 0}), at({t, c.depth_end}));
  }
  for (double d = 0; d <= c.depth_end + 1e-9; d += depth_step) {
    painter.drawLine(at({0, d}), at({c.runtime_end, d}));
  }
  painter.setPen(QPen(ink.ink, 1.0 * unit));
  painter.drawRect(plot);
  for (double t = 0; t <= c.runtime_end + 1e-9; t += runtime_step) {
    const QString label = Q(mix::FormatFixed(t, 0, c.style));
    const double width = metrics.horizontalAdvance(label);
    painter.drawText(
        QRectF(at({t, c.depth_end}).x() - width / 2, plot.bottom() + 0.2 * line, width, line),
        Qt::AlignCenter, label);
  }
  for (double d = 0; d <= c.depth_end + 1e-9; d += depth_step) {
    const QString label = Q(mix::FormatFixed(d, 0, c.style));
    painter.drawText(QRectF(plot.left() - 4.6 * line, at({0, d}).y() - line / 2, 4.3 * line, line),
                     Qt::AlignRight | Qt::AlignVCenter, label);
  }
  painter.drawText(QRectF(plot.left(), plot.bottom() + 1.2 * line, plot.width(), line),
                   Qt::AlignCenter, Q(c.runtime_axis));
  painter.save();
  painter.translate(area.left() + 0.7 * line, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignCenter,
                   Q(c.depth_axis));
  painter.restore();
  // The two profiles: the loop solid, the bailout dashed.
  const QPen loop(ink.lowest, 2.2 * unit);
  QPen bailout(ink.warning, 1.8 * unit, Qt::DashLine);
  const auto polyline = [&](const std::vector<ProfilePoint>& points, const QPen& pen) {
    QPolygonF shape;
    for (const ProfilePoint& point : points) shape << at(point);
    painter.setPen(pen);
    painter.drawPolyline(shape);
  };
  polyline(c.loop, loop);
  for (const std::vector<ProfilePoint>& points : c.bailouts) polyline(points, bailout);
  for (std::size_t i = 0; i < layout.placed.size(); ++i) {
    if (!layout.placed[i]) continue;
    const PlotLabel& label = layout.labels[i];
    painter.setPen(label.colour);
    painter.drawText(label.candidates[*layout.placed[i]], Qt::AlignCenter, Q(label.text));
  }
  for (const ProfilePoint& gas_switch : c.gas_switches) {
    const QPointF point = at(gas_switch);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink.warning);
    const double size = 3.5 * unit;
    painter.drawPolygon(QPolygonF(
        {point + QPointF(-size, -size), point + QPointF(size, 0), point + QPointF(-size, size)}));
    painter.setBrush(Qt::NoBrush);
  }
  // The legend under the plot.
  const double legend_top = plot.bottom() + 2.6 * line;
  const auto entry = [&](double row, const QPen& pen, const std::string& label) {
    const double y = legend_top + row * line + line / 2;
    painter.setPen(pen);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.left() + 2.4 * line, y));
    painter.setPen(ink.ink);
    painter.drawText(QRectF(plot.left() + 3 * line, y - line / 2, plot.width() - 3 * line, line),
                     Qt::AlignLeft | Qt::AlignVCenter, Q(label));
  };
  entry(0, loop, c.loop_label);
  entry(1, bailout, c.bailout_label);
  if (!layout.note.isEmpty()) {
    painter.setPen(ink.notice);
    painter.drawText(layout.note_box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, layout.note);
  }
  painter.restore();
}

}  // namespace nivalor::chart
