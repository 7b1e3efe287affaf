// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/chart_labels.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "chart/label_placer.h"

namespace nivalor::chart {

namespace {

// Works out which words a chart shows and the box each is written in. Placing turns content and
// geometry into words with candidate boxes, and into the space those boxes must keep clear of;
// Placed hands both to PlaceLabels and keeps the box chosen for each word. The ChartLayout
// constructor runs this for the plot and then for the axes, with one shared list of dropped words.
// That list feeds the note the geometry is built with, so a newly dropped word means a new
// geometry and another round of placing.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// A word to place: how it is written, its candidate boxes best first, and how the
// note names it where none is free.
struct Wanted {
  ChartLabel label;
  std::vector<QRectF> candidates;
  // Also the key by which Placed knows a word dropped earlier: two words spelled alike are dropped
  // together and named once.
  QString spelled;
};

QFont LabelFont(const ChartGeometry& g, bool bold) {
  return PageFont(static_cast<int>(std::lround(g.FontPixels())), bold);
}

// The padding widens the box left and right only; the height is that of the font, whatever the
// text.
QSizeF TextSize(const QFontMetricsF& metrics, const QString& text, double pad) {
  return {metrics.horizontalAdvance(text) + 2 * pad, metrics.height()};
}

QRectF Box(double left, double top, QSizeF size) { return {QPointF(left, top), size}; }

// Around a corner's dot: right of it, then left, then over and under it, each
// first close, then a line further out; then beside a neighbour's label on its right;
// then two lines out.
std::vector<QRectF> AroundDot(QPointF dot, double gap, QSizeF size) {
  std::vector<QRectF> boxes;
  const double w = size.width(), h = size.height();
  for (const double out : {0.0, h, 2 * h}) {
    // The exact comparison holds because `out` was set from the same expression.
    if (out == 2 * h) {
      // Steps over labels of this word's own width: with the dot at x = 100, gap 4 and w 30, the
      // nearest label covers 104 to 134, and these boxes start at 138 and 172.
      for (const double beside : {w + gap, 2 * (w + gap)}) {
        for (const double y : {dot.y() - 0.2 * h - h, dot.y() + 0.2 * h, dot.y() - h / 2}) {
          boxes.push_back(Box(dot.x() + gap + beside, y, size));
        }
      }
    }
    const double right = dot.x() + gap, left = dot.x() - gap - w;
    // With the dot at y = 50 and h = 10, the close boxes span 38 to 48 and 52 to 62; one line out
    // they span 28 to 38 and 62 to 72.
    const double above = dot.y() - 0.2 * h - h - out, below = dot.y() + 0.2 * h + out;
    for (const auto& [x, y] : {std::pair{right, above},
                               {right, below},
                               {left, above},
                               {left, below},
                               {right, dot.y() - h / 2 - out},
                               {left, dot.y() - h / 2 + out}}) {
      boxes.push_back(Box(x, y, size));
    }
    // Centred boxes lie straight over or under the dot, so they keep the full gap from it instead
    // of 0.2 h.
    boxes.push_back(Box(dot.x() - w / 2, dot.y() - gap - h - out, size));
    boxes.push_back(Box(dot.x() - w / 2, dot.y() + gap + out, size));
  }
  return boxes;
}

// By the arrow where a line leaves the plot: under it, centred on it, ending at it
// or starting at it, or left of it; one row lower after the other.
std::vector<QRectF> ByArrow(QPointF exit, double arrow, double below, const QRectF& plot,
                            double pad, QSizeF size) {
  std::vector<QRectF> boxes;
  const double w = size.width();
  const double inset = pad;
  for (int row = 0; row < 8; ++row) {
    const double top = exit.y() + below + row * size.height();
    boxes.push_back(Box(exit.x() - arrow - pad - w, exit.y() + row * size.height(), size));
    for (const double left : {exit.x() - w / 2, exit.x() - w, exit.x()}) {
      // The inner max keeps the upper bound from falling below the lower one, which std::clamp
      // does not allow, when the word is wider than the plot. In a plot from 0 to 200 with pad 2,
      // w 60 and the exit at 190, the lefts 160, 130 and 190 become 138, 130 and 138.
      boxes.push_back(Box(std::clamp(left, plot.left() + inset,
                                     std::max(plot.left() + inset, plot.right() - inset - w)),
                          top, size));
    }
  }
  return boxes;
}

// Inside a region, on its middle line: at the left, at the right, then between.
std::vector<QRectF> InRegion(const QRectF& region, double inset, QSizeF size) {
  std::vector<QRectF> boxes;
  const double top = region.center().y() - size.height() / 2;
  // The way the word can slide: a region 100 wide with inset 4 and a word of 30 leaves 62, so the
  // lefts are 4, 66, 35, 19.5 and 50.5 from its edge. Negative where the word and its insets are
  // wider than the region.
  const double room = region.width() - 2 * inset - size.width();
  for (const double share : {0.0, 1.0, 0.5, 0.25, 0.75}) {
    boxes.push_back(Box(region.left() + inset + share * room, top, size));
  }
  return boxes;
}

// Keeps references to the content and the geometry, so it must not outlive either; the constructor
// of ChartLayout makes a new one for each geometry.
class Placing {
 public:
  Placing(const ChartContent& content, const ChartGeometry& geometry)
      : c_(content),
        g_(geometry),
        bold_(LabelFont(geometry, true)),
        plain_(LabelFont(geometry, false)),
        unit_(geometry.Unit()) {}

  // The words in the plot, most important first: the corners' values, where the
  // lines leave it, the regions' names.
  std::vector<Wanted> InPlot() const {
    std::vector<Wanted> wanted;
    const QRectF& plot = g_.Plot();
    // Half a unit more than PlotSpace reserves around a dot, so a label beside its own dot does
    // not touch that square: with radius 4 and unit 1, 5.5 against 5.
    const double gap = g_.DotRadius() + 1.5 * unit_;
    // The lower corner first: where two lie one over the other, their labels stay in
    // their order.
    std::vector<const ChartMarker*> corners;
    for (const ChartMarker& marker : c_.corners) corners.push_back(&marker);
    // Stable, so corners of equal pO2 keep the order they have in the content.
    std::stable_sort(corners.begin(), corners.end(),
                     [](const ChartMarker* a, const ChartMarker* b) { return a->po2 < b->po2; });
    for (const ChartMarker* corner : corners) {
      const ChartMarker& marker = *corner;
      const QString text = Q(marker.label);
      const QSizeF size = TextSize(bold_, text, unit_);
      const QPointF at = g_.At(marker.depth, marker.po2);
      std::vector<QRectF> boxes;
      // Without a dot the list stays empty, so Placed finds no box and the value goes to the note.
      if (g_.ShowsDot(marker)) boxes = AroundDot(at, gap, size);
      // The box stays empty until Placed fills it in. The colour is a pointer to a member of
      // ChartInk, so the layout needs no actual ink.
      wanted.push_back(
          {{text, {}, marker.warned ? &ChartInk::warning : &ChartInk::ink, true, false, false},
           std::move(boxes),
           Q(marker.spelled)});
    }
    for (const ChartLine& line : c_.lines) {
      const std::optional<QPointF> exit = g_.Exit(line);
      // A line that does not leave the plot gets no word and, unlike a corner without a dot, no
      // mention in the note.
      if (!exit) continue;
      const QString text = QStringLiteral("↑ ") + Q(line.beyond);
      wanted.push_back({{text, {}, ColourOf(line.style), true, false, true},
                        ByArrow(*exit, g_.ArrowSize(), 1.6 * g_.ArrowSize() + unit_, plot, unit_,
                                TextSize(bold_, text, unit_)),
                        Q(line.label) + QStringLiteral(" ↑ ") + Q(line.beyond)});
    }
    for (const auto& [region, name] :
         {std::pair{g_.Between(c_.ceiling, c_.po2_end), &c_.hyperoxic_label},
          {g_.Between(0, c_.floor), &c_.hypoxic_label}}) {
      const QString text = Q(*name);
      wanted.push_back({{text, {}, &ChartInk::region_text, true, false, false},
                        InRegion(region, 0.4 * g_.FontPixels(), TextSize(bold_, text, unit_)),
                        text});
    }
    return wanted;
  }

  // Built from the same geometry as the candidates of InPlot. The plotted curves are not among the
  // obstacles, only their exit arrows.
  LabelSpace PlotSpace() const {
    LabelSpace space;
    const QRectF& plot = g_.Plot();
    space.frame = plot.adjusted(unit_, unit_, -unit_, -unit_);
    for (const ChartMarker& marker : c_.corners) {
      if (!g_.ShowsDot(marker)) continue;
      const double r = g_.DotRadius() + unit_;
      space.taken.push_back(
          QRectF(g_.At(marker.depth, marker.po2) - QPointF(r, r), QSizeF(2 * r, 2 * r)));
    }
    for (const ChartLine& line : c_.lines) {
      if (const std::optional<QPointF> exit = g_.Exit(line))
        space.taken.push_back(g_.ArrowBox(*exit));
    }
    for (const double po2 : {c_.floor, c_.ceiling, c_.band_low, c_.band_high}) {
      const double y = g_.At(0, po2).y();
      // A limit on or beyond the plot's edge is no obstacle inside it.
      if (y > plot.top() && y < plot.bottom()) {
        space.lines.emplace_back(plot.left(), y, plot.right(), y);
      }
    }
    space.line_margin = 0.8 * unit_ + 0.5;
    return space;
  }

  // The axes' titles: the depth's under its tick labels, the pO2's upright left of
  // its tick labels; each centred, else at an end of its axis.
  std::vector<Wanted> BesidePlot() const {
    const QRectF& plot = g_.Plot();
    const double tick = g_.TickLength();
    const double line = g_.LineHeight();
    const QString depth = Q(c_.depth_axis), po2 = Q(c_.po2_axis);
    const QSizeF depth_size = TextSize(plain_, depth, 0);
    // Swapped because the title is written upright: a text 80 wide and 12 high needs a box 12 wide
    // and 80 high.
    const QSizeF po2_size = TextSize(plain_, po2, 0).transposed();
    std::vector<QRectF> depth_boxes, po2_boxes;
    for (const double top : {plot.bottom() + tick + line, plot.bottom() + tick + plain_.height()}) {
      for (const double left : {plot.center().x() - depth_size.width() / 2,
                                plot.right() - depth_size.width(), plot.left()}) {
        depth_boxes.push_back(Box(left, top, depth_size));
      }
    }
    const double right = plot.left() - tick - g_.Po2LabelWidth() - 0.3 * line;
    for (const double top : {plot.center().y() - po2_size.height() / 2, plot.top(),
                             plot.bottom() - po2_size.height()}) {
      po2_boxes.push_back(Box(right - po2_size.width(), top, po2_size));
    }
    return {{{depth, {}, &ChartInk::ink, false, false, false}, depth_boxes, depth},
            {{po2, {}, &ChartInk::ink, false, true, false}, po2_boxes, po2}};
  }

  LabelSpace AxisSpace(const QRectF& area) const {
    LabelSpace space;
    space.frame = area;
    const double tick = g_.TickLength();
    // Grown to the left and downwards, where the ticks stick out of the plot.
    space.taken.push_back(g_.Plot().adjusted(-tick, 0, 0, tick));
    space.taken.push_back(g_.Headline());
    space.taken.push_back(g_.LegendBox());
    for (const QRectF& note : g_.Notes()) space.taken.push_back(note);
    for (const QRectF& tick_label : g_.TickLabelBoxes()) space.taken.push_back(tick_label);
    return space;
  }

 private:
  static QColor ChartInk::*ColourOf(LineStyle style) {
    switch (style) {
      case LineStyle::kLowestConsumption:
        return &ChartInk::lowest;
      case LineStyle::kHighestConsumption:
        return &ChartInk::highest;
      case LineStyle::kDosingGas:
        return &ChartInk::dosing_gas;
    }
    // Reached only by a value outside the cases above; with no default there, a compiler can warn
    // when a new style is not handled.
    return &ChartInk::ink;
  }

  const ChartContent& c_;
  const ChartGeometry& g_;
  QFontMetricsF bold_, plain_;
  double unit_;
};

// Places `wanted` in `space`, except those named in `left_out`; adds the ones that
// find no room to `left_out`.
std::vector<ChartLabel> Placed(std::vector<Wanted> wanted, const LabelSpace& space,
                               QStringList& left_out) {
  std::vector<std::vector<QRectF>> candidates;
  for (const Wanted& word : wanted) {
    // A word dropped earlier keeps its place with an empty list instead of being removed, so that
    // chosen[i] still belongs to wanted[i].
    candidates.push_back(left_out.contains(word.spelled) ? std::vector<QRectF>{} : word.candidates);
  }
  const std::vector<std::optional<std::size_t>> chosen = PlaceLabels(candidates, space);
  std::vector<ChartLabel> labels;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (chosen[i]) {
      labels.push_back(wanted[i].label);
      labels.back().box = wanted[i].candidates[*chosen[i]];
    } else if (!left_out.contains(wanted[i].spelled)) {
      left_out << wanted[i].spelled;
    }
  }
  return labels;
}

}  // namespace

// Ends because a dropped word is never tried again: each further round needs at least one new
// spelling in `left_out`, and the content yields a limited number of them.
ChartLayout::ChartLayout(const ChartContent& content, const QRectF& area, TextLayouts* layouts) {
  QStringList left_out;
  for (;;) {
    const qsizetype dropped = left_out.size();
    const QString note = left_out.isEmpty()
                             ? QString()
                             : Q(content.unlabelled).arg(left_out.join(QStringLiteral("; ")));
    // Replaces the previous round's geometry, so Placing has to be made after it.
    geometry_.emplace(content, area, note.toStdString(), layouts);
    const Placing placing(content, *geometry_);
    // The plot goes first: a word dropped here already counts as left out when the axes' titles
    // are placed.
    plot_labels_ = Placed(placing.InPlot(), placing.PlotSpace(), left_out);
    axis_labels_ = Placed(placing.BesidePlot(), placing.AxisSpace(area), left_out);
    // Nothing new was dropped, so the note this geometry made room for names exactly the words
    // left out. Otherwise the note is out of date and both label lists are made anew.
    if (left_out.size() == dropped) return;
  }
}

}  // namespace nivalor::chart
