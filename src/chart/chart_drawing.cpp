// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/chart_drawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "chart/chart_labels.h"
#include "look/cue_colours.h"
#include "mix/units.h"

namespace nivalor::chart {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QFont ChartFont(double pixels, bool bold = false) {
  return PageFont(static_cast<int>(std::lround(pixels)), bold);
}

// The legend's words: each line's, the band's, the planned range's and the limits'.
std::vector<QString> LegendTexts(const ChartContent& content) {
  std::vector<QString> texts;
  for (const ChartLine& line : content.lines) texts.push_back(Q(line.label));
  texts.push_back(Q(content.band_label));
  texts.push_back(Q(content.planned_label));
  texts.push_back(Q(content.floor_label + ", " + content.ceiling_label));
  return texts;
}

// The length of a legend entry's sample line, and the room around it, in lines.
constexpr double kSampleLines = 2.4;
constexpr double kAroundSampleLines = 1.5;

}  // namespace

double TickStep(double span, int ticks) {
  const double raw = span / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= raw) return factor * power;
  }
  return 10 * power;
}

namespace {

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(colour, width, style);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

QPen LinePen(LineStyle style, double unit, const ChartInk& ink) {
  switch (style) {
    case LineStyle::kLowestConsumption:
      return Pen(ink.lowest, 2.2 * unit);
    case LineStyle::kHighestConsumption:
      return Pen(ink.highest, 2.2 * unit, Qt::DashLine);
    case LineStyle::kDosingGas:
      return Pen(ink.dosing_gas, 1.6 * unit, Qt::DashDotLine);
  }
  return {};
}

QColor PlannedColour() { return {120, 140, 190, 40}; }

QPen LimitPen(double unit, const ChartInk& ink) { return Pen(ink.limit, 1.6 * unit, Qt::DashLine); }

QColor BandEdgeColour() { return BandColour().darker(150); }

// Shades and boxes have straight edges: filled without antialiasing, which costs a
// fraction of the time on screen and changes nothing on paper.
void Fill(QPainter& painter, const QRectF& rect, const QColor& colour) {
  const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(rect, colour);
  painter.setRenderHint(QPainter::Antialiasing, smooth);
}

// A region beyond a limit: tinted and hatched with diagonal lines (drawn, not a brush
// pattern, so that every format keeps them), so that it shows in black and white too.
void Hatch(QPainter& painter, const QRectF& region, bool rising, double spacing, double width,
           const ChartInk& ink) {
  if (region.isEmpty()) return;
  Fill(painter, region, ink.region);
  painter.save();
  painter.setClipRect(region, Qt::IntersectClip);
  painter.setPen(QPen(ink.hatch, width));
  const double height = region.height();
  QList<QLineF> lines;
  for (double x = region.left() - height; x < region.right(); x += spacing) {
    lines << (rising ? QLineF(x, region.bottom(), x + height, region.top())
                     : QLineF(x, region.top(), x + height, region.bottom()));
  }
  painter.drawLines(lines);
  painter.restore();
}

class Drawing {
 public:
  Drawing(QPainter& painter, const ChartContent& content, const ChartLayout& layout,
          const ChartInk& ink, TextLayouts& layouts)
      : p_(painter),
        c_(content),
        layout_(layout),
        layouts_(layouts),
        g_(layout.Geometry()),
        ink_(ink),
        unit_(g_.Unit()) {}

  // What stays while the plot, the axes, the limits and the words around the plot
  // (the headline, the legend, the notes) do.
  void Background(const QRectF& area) {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing, true);
    Fill(p_, area, ink_.paper);
    Regions();
    Grid();
    p_.save();
    p_.setClipRect(g_.Plot());
    Limits();
    p_.restore();
    Axes();
    for (const ChartLabel& label : layout_.AxisLabels()) Label(label);
    Headline();
    Legend();
    Notes();
    p_.restore();
  }

  // What follows each step of the plan: the planned range, the lines, the corners
  // and the words in the plot.
  void Foreground() {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing, true);
    Planned();
    p_.save();
    p_.setClipRect(g_.Plot());
    Lines();
    p_.restore();
    Arrows();
    Corners();
    for (const ChartLabel& label : layout_.PlotLabels()) Label(label);
    p_.restore();
  }

 private:
  double Y(double po2) const { return g_.At(0, po2).y(); }
  double X(double depth) const { return g_.At(depth, 0).x(); }

  void Regions() {
    Hatch(p_, g_.Between(c_.ceiling, c_.po2_end), true, 6 * unit_, 0.8 * unit_, ink_);
    Hatch(p_, g_.Between(0, c_.floor), false, 6 * unit_, 0.8 * unit_, ink_);
    QColor band = BandColour();
    band.setAlpha(110);
    Fill(p_, g_.Between(std::max(c_.band_low, 0.0), std::min(c_.band_high, c_.po2_end)), band);
  }

  void Planned() {
    const QRectF& plot = g_.Plot();
    const double left = std::clamp(X(c_.planned_min), plot.left(), plot.right());
    const double right = std::clamp(X(c_.planned_max), plot.left(), plot.right());
    Fill(p_, QRectF(left, plot.top(), std::max(right - left, 1.0), plot.height()), PlannedColour());
  }

  void Grid() {
    const QRectF& plot = g_.Plot();
    QList<QLineF> lines;
    for (const AxisTick& tick : g_.DepthTicks()) {
      lines << QLineF(X(tick.value), plot.top(), X(tick.value), plot.bottom());
    }
    for (const AxisTick& tick : g_.Po2Ticks()) {
      lines << QLineF(plot.left(), Y(tick.value), plot.right(), Y(tick.value));
    }
    p_.setPen(Pen(ink_.grid, 0.8 * unit_));
    p_.drawLines(lines);
  }

  void Limits() {
    const QRectF& plot = g_.Plot();
    p_.setPen(Pen(BandEdgeColour(), 1.0 * unit_));
    for (const double po2 : {c_.band_low, c_.band_high}) {
      p_.drawLine(QPointF(plot.left(), Y(po2)), QPointF(plot.right(), Y(po2)));
    }
    p_.setPen(LimitPen(unit_, ink_));
    for (const double po2 : {c_.floor, c_.ceiling}) {
      p_.drawLine(QPointF(plot.left(), Y(po2)), QPointF(plot.right(), Y(po2)));
    }
  }

  void Lines() {
    for (const ChartLine& line : c_.lines) {
      p_.setPen(LinePen(line.style, unit_, ink_));
      p_.drawLine(g_.At(0, line.fraction * c_.where.Pressure(0)),
                  g_.At(c_.depth_end, line.fraction * c_.where.Pressure(c_.depth_end)));
    }
  }

  // Where a line leaves the top of the plot, an arrow; its label says the pO2 it
  // reaches at the end of the depth axis.
  void Arrows() {
    p_.setPen(Qt::NoPen);
    for (const ChartLine& line : c_.lines) {
      const std::optional<QPointF> exit = g_.Exit(line);
      if (!exit) continue;
      const double size = g_.ArrowSize();
      p_.setBrush(LinePen(line.style, unit_, ink_).color());
      p_.drawPolygon(QPolygonF(
          {*exit + QPointF(-size, size * 1.6), *exit, *exit + QPointF(size, size * 1.6)}));
    }
    p_.setBrush(Qt::NoBrush);
  }

  void Headline() {
    if (c_.headline.empty()) return;
    const QFont font = ChartFont(g_.FontPixels() * 1.15, true);
    p_.setFont(font);
    p_.setPen(ink_.warning);
    p_.drawStaticText(g_.Headline().topLeft(),
                      layouts_.Laid(Q(c_.headline), font, g_.Headline().width(), true));
  }

  void Corners() {
    const double radius = g_.DotRadius();
    for (const ChartMarker& marker : c_.corners) {
      if (!g_.ShowsDot(marker)) continue;
      p_.setPen(Pen(ink_.paper, 1.2 * unit_));
      p_.setBrush(marker.warned ? ink_.warning : ink_.ink);
      p_.drawEllipse(g_.At(marker.depth, marker.po2), radius, radius);
    }
    p_.setBrush(Qt::NoBrush);
  }

  void Label(const ChartLabel& label) {
    if (label.backed) {
      QColor behind = ink_.paper;
      behind.setAlpha(220);
      Fill(p_, label.box, behind);
    }
    p_.setFont(ChartFont(g_.FontPixels(), label.bold));
    p_.setPen(ink_.*label.colour);
    if (!label.upright) {
      const QStaticText text = layouts_.Laid(label.text, p_.font(), label.box.width(), false);
      p_.drawStaticText(label.box.center() - QPointF(text.size().width(), text.size().height()) / 2,
                        text);
      return;
    }
    p_.save();
    p_.translate(label.box.center());
    p_.rotate(-90);
    const QSizeF size = label.box.size().transposed();
    p_.drawText(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size),
                Qt::AlignCenter | Qt::TextDontClip, label.text);
    p_.restore();
  }

  void Axes() {
    const QRectF& plot = g_.Plot();
    p_.setPen(Pen(ink_.ink, 1.0 * unit_));
    p_.drawRect(plot);
    p_.setFont(ChartFont(g_.FontPixels()));
    const double tick = g_.TickLength();
    for (const AxisTick& depth : g_.DepthTicks()) {
      const double x = X(depth.value);
      p_.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
      p_.drawText(g_.DepthLabelBox(depth), Qt::AlignCenter | Qt::TextDontClip, depth.label);
    }
    for (const AxisTick& po2 : g_.Po2Ticks()) {
      p_.drawLine(QPointF(plot.left() - tick, Y(po2.value)), QPointF(plot.left(), Y(po2.value)));
      p_.drawText(g_.Po2LabelBox(po2), Qt::AlignCenter | Qt::TextDontClip, po2.label);
    }
  }

  // What each line and shade stands for, in a box.
  void Legend() {
    struct Entry {
      QPen pen;
      QColor fill;
      QString text;
    };
    const std::vector<QString> texts = LegendTexts(c_);
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < c_.lines.size(); ++i) {
      entries.push_back({LinePen(c_.lines[i].style, unit_, ink_), QColor(), texts[i]});
    }
    QColor band = BandColour();
    band.setAlpha(110);
    entries.push_back({QPen(Qt::NoPen), band, texts[c_.lines.size()]});
    entries.push_back({QPen(Qt::NoPen), PlannedColour(), texts[c_.lines.size() + 1]});
    entries.push_back({LimitPen(unit_, ink_), QColor(), texts[c_.lines.size() + 2]});

    p_.setFont(ChartFont(g_.FontPixels()));
    const QFontMetricsF metrics(p_.font());
    const double line = g_.LineHeight();
    const double sample = kSampleLines * line;
    const std::size_t rows = g_.LegendRows();
    const double column = g_.LegendColumn();
    const QRectF box = g_.LegendBox();
    p_.setPen(Pen(ink_.frame, 0.8 * unit_));
    p_.drawRect(box);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& entry = entries[i];
      const bool first = i < rows;
      const double x = first ? box.left() : box.left() + column;
      const double width = first ? column : box.width() - column;
      const double y = box.top() + 0.2 * line + static_cast<double>(i % rows) * line;
      const QRectF swatch(x + 0.5 * line, y + 0.2 * line, sample, 0.6 * line);
      if (entry.fill.isValid()) Fill(p_, swatch, entry.fill);
      if (entry.pen.style() != Qt::NoPen) {
        p_.setPen(entry.pen);
        p_.drawLine(QPointF(swatch.left(), swatch.center().y()),
                    QPointF(swatch.right(), swatch.center().y()));
      }
      p_.setPen(ink_.ink);
      const double room = width - sample - kAroundSampleLines * line;
      const QStaticText text = layouts_.Laid(entry.text, p_.font(), room, false);
      p_.drawStaticText(QPointF(swatch.right() + 0.5 * line, y + (line - metrics.height()) / 2),
                        text);
    }
  }

  // Each note whole, wrapped where it is long.
  void Notes() {
    p_.setFont(ChartFont(g_.FontPixels()));
    const QFont font = ChartFont(g_.FontPixels());
    for (std::size_t i = 0; i < g_.Notes().size(); ++i) {
      const ChartNote& note = g_.NoteTexts()[i];
      const std::optional<mix::Level>& level = note.level;
      p_.setPen(!level ? ink_.ink : level == mix::Level::kWarning ? ink_.warning : ink_.notice);
      const QRectF& box = g_.Notes()[i];
      p_.drawStaticText(box.topLeft(), layouts_.Laid(Q(note.text), font, box.width(), true));
    }
  }

  QPainter& p_;
  const ChartContent& c_;
  const ChartLayout& layout_;
  TextLayouts& layouts_;
  const ChartGeometry& g_;
  const ChartInk& ink_;
  double unit_;
};

}  // namespace

QFont PageFont(int pixels, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(std::max(1, pixels));
  font.setBold(bold);
  return font;
}

QColor LowestConsumptionColour() { return {20, 60, 160}; }
QColor HighestConsumptionColour() { return {20, 110, 190}; }
QColor DosingGasColour() { return {40, 40, 40}; }
QColor BandColour() { return {120, 200, 120}; }
QColor LimitColour() { return {200, 30, 30}; }

ChartInk PaperInk() {
  return {Qt::white,
          Qt::black,
          {210, 210, 210},
          {190, 190, 190},
          {252, 232, 232},
          {200, 120, 120},
          {150, 40, 40},
          LowestConsumptionColour(),
          HighestConsumptionColour(),
          DosingGasColour(),
          LimitColour(),
          look::WarningColour(),
          look::NoticeColour()};
}

namespace {

// `share` of the way from `from` to `to`.
QColor Toward(const QColor& from, const QColor& to, double share) {
  const auto mix = [share](float a, float b) { return static_cast<float>(a + (b - a) * share); };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()));
}

}  // namespace

ChartInk ScreenInk(const QPalette& palette) {
  const ChartInk paper = PaperInk();
  const QColor base = palette.color(QPalette::Base);
  const QColor text = palette.color(QPalette::Text);
  const auto legible = [&base](const QColor& colour) { return look::LegibleOn(colour, base); };
  return {base,
          text,
          Toward(base, text, 0.2),
          Toward(base, text, 0.3),
          Toward(base, paper.limit, 0.1),
          Toward(base, paper.limit, 0.45),
          legible(paper.region_text),
          legible(paper.lowest),
          legible(paper.highest),
          legible(paper.dosing_gas),
          legible(paper.limit),
          legible(paper.warning),
          legible(paper.notice)};
}

// The plot's least height, in lines of the chart's text: below it the notes
// make room (a plot of six lines still shows its corners and its limits apart).
constexpr double kLeastPlotLines = 6;

ChartGeometry::ChartGeometry(const ChartContent& content, const QRectF& area,
                             const std::string& unlabelled, TextLayouts* layouts)
    : content_(content),
      font_(std::clamp(std::min(area.height() / 34, area.width() / 60), 7.0, 16.0)),
      line_(font_ * 1.3) {
  const double left = area.left() + 6 * line_;
  const double right = area.right() - line_;
  // Texts wrap within the area's width, less a line's margin on each side.
  TextLayouts own;
  TextLayouts& laid = layouts != nullptr ? *layouts : own;
  const auto wrapped = [&](const std::string& text, const QFont& font) {
    return laid.Laid(QString::fromStdString(text), font, area.width() - 2 * line_, true)
        .size()
        .height();
  };

  double top = area.top() + 0.6 * line_;
  if (!content.headline.empty()) {
    const double height = wrapped(content.headline, ChartFont(font_ * 1.15, true));
    headline_ = QRectF(area.left() + line_, top, area.width() - 2 * line_, height);
    top += height + 0.4 * line_;
  }
  // The legend in two columns, the first as wide as its entries need, so that it
  // never covers what it explains; in one where an entry of the second would not fit.
  const std::vector<QString> legend = LegendTexts(content);
  const QFontMetricsF metrics(ChartFont(font_));
  const double width = right - left;
  const double around = (kSampleLines + kAroundSampleLines) * line_;
  const std::size_t half = (legend.size() + 1) / 2;
  double first_widest = 0, second_widest = 0;
  for (std::size_t i = 0; i < legend.size(); ++i) {
    double& widest = i < half ? first_widest : second_widest;
    widest = std::max(widest, metrics.horizontalAdvance(legend[i]));
  }
  legend_column_ = std::min(width / 2, first_widest + around + line_);
  legend_rows_ = half;
  if (second_widest + around > width - legend_column_) {
    legend_rows_ = legend.size();
    legend_column_ = width;
  }
  // The notes, as many as leave the plot its least height (six lines); those
  // without room are named in one note of their own, in the colour of the gravest
  // of them. Then the note of the words left out of the plot.
  const double legend_height = (static_cast<double>(legend_rows_) + 0.6) * line_;
  const double least_plot = kLeastPlotLines * line_;
  const double room = area.bottom() - 0.3 * line_ - legend_height - 2.6 * line_ - least_plot - top;
  const auto height_of = [&](const std::string& text) {
    return wrapped(text, ChartFont(font_)) + 0.2 * line_;
  };
  double notes_height = unlabelled.empty() ? 0 : height_of(unlabelled);
  const double left_out_height =
      content.notes_left_out.empty() ? 0 : height_of(content.notes_left_out);
  std::vector<double> heights;
  double all_notes = 0;
  for (const ChartNote& note : content.notes) {
    heights.push_back(height_of(note.text));
    all_notes += heights.back();
  }
  std::size_t shown = content.notes.size();
  if (notes_height + all_notes > room) {
    double kept = notes_height + left_out_height;
    shown = 0;
    while (shown < heights.size() && kept + heights[shown] <= room) kept += heights[shown++];
  }
  for (std::size_t i = 0; i < shown; ++i) note_texts_.push_back(content.notes[i]);
  if (shown < content.notes.size()) {
    ChartNote left_out{content.notes_left_out, mix::Level::kNotice};
    for (std::size_t i = shown; i < content.notes.size(); ++i) {
      if (content.notes[i].level == mix::Level::kWarning) left_out.level = mix::Level::kWarning;
    }
    note_texts_.push_back(left_out);
  }
  if (!unlabelled.empty()) note_texts_.push_back({unlabelled, mix::Level::kNotice});
  std::vector<double> note_heights;
  for (const ChartNote& note : note_texts_) note_heights.push_back(height_of(note.text));
  notes_height = 0;
  for (const double height : note_heights) notes_height += height;
  notes_top_ = area.bottom() - notes_height - 0.3 * line_;
  double note_top = notes_top_;
  for (const double height : note_heights) {
    notes_.emplace_back(area.left() + line_, note_top, area.width() - 2 * line_,
                        height - 0.2 * line_);
    note_top += height;
  }
  legend_top_ = notes_top_ - legend_height;
  const double bottom = legend_top_ - 2.6 * line_;
  plot_ = QRectF(QPointF(left, top), QPointF(right, std::max(bottom, top + line_)));
  depth_ticks_ = ChooseDepthTicks();
  po2_ticks_ = ChoosePo2Ticks();
}

namespace {

// A tick's label: with one decimal where the step is below a metre; for depths
// no dive reaches, a round mantissa and the power of ten ("2E+299"), since the
// full digits of such a number say nothing and would not fit.
QString TickLabel(double value, double step, mix::NumberStyle style) {
  constexpr double kLongestPlain = 1e6;
  if (step < kLongestPlain) return Q(mix::FormatFixed(value, step < 1 ? 1 : 0, style));
  if (value == 0) return QStringLiteral("0");
  const int power = static_cast<int>(std::floor(std::log10(step)));
  const double mantissa = std::round(value / std::pow(10.0, power));
  return Q(mix::FormatFixed(mantissa, 0, style)) + QStringLiteral("E+") + QString::number(power);
}

}  // namespace

std::vector<AxisTick> ChartGeometry::ChooseDepthTicks() const {
  const QFontMetricsF metrics(ChartFont(font_));
  std::vector<AxisTick> ticks;
  if (!(content_.depth_end > 0) || !std::isfinite(content_.depth_end)) return ticks;
  for (int wanted = 8; wanted >= 1; --wanted) {
    const double step = TickStep(content_.depth_end, wanted);
    ticks.clear();
    double widest = 0;
    for (int i = 0; i * step <= content_.depth_end * (1 + 1e-12); ++i) {
      const double value = i * step;
      ticks.push_back({value, TickLabel(value, step, content_.style)});
      widest = std::max(widest, metrics.horizontalAdvance(ticks.back().label));
    }
    const double spacing = step / content_.depth_end * plot_.width();
    if (widest + line_ <= spacing) break;
  }
  return ticks;
}

QPointF ChartGeometry::At(double depth, double po2) const {
  return {plot_.left() + depth / content_.depth_end * plot_.width(),
          plot_.bottom() - po2 / content_.po2_end * plot_.height()};
}

std::vector<AxisTick> ChartGeometry::ChoosePo2Ticks() const {
  const QFontMetricsF metrics(ChartFont(font_));
  std::vector<AxisTick> ticks;
  if (!(content_.po2_end > 0) || !std::isfinite(content_.po2_end)) return ticks;
  for (int wanted = 8; wanted >= 1; --wanted) {
    const double step = TickStep(content_.po2_end, wanted);
    ticks.clear();
    for (int i = 0; i * step <= content_.po2_end + 1e-9; ++i) {
      ticks.push_back({i * step, Q(mix::FormatFixed(i * step, 1, content_.style))});
    }
    if (step / content_.po2_end * plot_.height() >= metrics.height() * 1.1) break;
  }
  return ticks;
}

double ChartGeometry::Po2LabelWidth() const {
  const QFontMetricsF metrics(ChartFont(font_));
  double widest = 0;
  for (const AxisTick& tick : Po2Ticks()) {
    widest = std::max(widest, metrics.horizontalAdvance(tick.label));
  }
  return widest;
}

QRectF ChartGeometry::DepthLabelBox(const AxisTick& tick) const {
  const QFontMetricsF metrics(ChartFont(font_));
  const double width = metrics.horizontalAdvance(tick.label);
  return {At(tick.value, 0).x() - width / 2, plot_.bottom() + TickLength(), width,
          metrics.height()};
}

QRectF ChartGeometry::Po2LabelBox(const AxisTick& tick) const {
  const QFontMetricsF metrics(ChartFont(font_));
  const double width = metrics.horizontalAdvance(tick.label);
  return {plot_.left() - 1.5 * TickLength() - width, At(0, tick.value).y() - metrics.height() / 2,
          width, metrics.height()};
}

std::vector<QRectF> ChartGeometry::TickLabelBoxes() const {
  std::vector<QRectF> boxes;
  for (const AxisTick& tick : DepthTicks()) boxes.push_back(DepthLabelBox(tick));
  for (const AxisTick& tick : Po2Ticks()) boxes.push_back(Po2LabelBox(tick));
  return boxes;
}

QRectF ChartGeometry::Between(double low_po2, double high_po2) const {
  const double top = std::clamp(At(0, high_po2).y(), plot_.top(), plot_.bottom());
  const double bottom = std::clamp(At(0, low_po2).y(), plot_.top(), plot_.bottom());
  return {plot_.left(), top, plot_.width(), bottom - top};
}

bool ChartGeometry::ShowsDot(const ChartMarker& marker) const {
  return plot_.adjusted(-1, -1, 1, 1).contains(At(marker.depth, marker.po2));
}

std::optional<QPointF> ChartGeometry::Exit(const ChartLine& line) const {
  if (line.beyond.empty() || !(line.fraction > 0)) return std::nullopt;
  const double depth = content_.where.Depth(content_.po2_end / line.fraction);
  return QPointF(std::clamp(At(depth, 0).x(), plot_.left(), plot_.right()), plot_.top());
}

QRectF ChartGeometry::ArrowBox(QPointF exit) const {
  const double size = ArrowSize();
  return {exit.x() - size, exit.y(), 2 * size, 1.6 * size};
}

QRectF ChartGeometry::LegendBox() const {
  return {plot_.left(), legend_top_, plot_.width(),
          (static_cast<double>(legend_rows_) + 0.4) * line_};
}

void DrawChart(QPainter& painter, const QRectF& area, const ChartContent& content,
               const ChartInk& ink) {
  TextLayouts layouts;
  const ChartLayout layout(content, area, &layouts);
  Drawing drawing(painter, content, layout, ink, layouts);
  drawing.Background(area);
  drawing.Foreground();
}

namespace {

QString Where(const QRectF& box) {
  return QStringLiteral("%1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

ChartBackground BackgroundOf(const ChartContent& content, const ChartLayout& layout,
                             const QRectF& area, double pixel_ratio) {
  const ChartGeometry& g = layout.Geometry();
  QStringList words;
  for (const ChartLabel& label : layout.AxisLabels()) words << label.text << Where(label.box);
  for (const std::vector<AxisTick>* ticks : {&g.DepthTicks(), &g.Po2Ticks()}) {
    for (const AxisTick& tick : *ticks) words << tick.label;
  }
  words << Q(content.headline) << Where(g.Headline());
  for (const QString& entry : LegendTexts(content)) words << entry;
  words << Where(g.LegendBox()) << QString::number(g.LegendRows())
        << QString::number(g.LegendColumn());
  for (std::size_t i = 0; i < g.Notes().size(); ++i) {
    const ChartNote& note = g.NoteTexts()[i];
    words << Q(note.text) << QString::number(note.level ? static_cast<int>(*note.level) + 1 : 0)
          << Where(g.Notes()[i]);
  }
  return {area.size(),      pixel_ratio,       g.Plot(),      content.depth_end, content.po2_end,
          content.band_low, content.band_high, content.floor, content.ceiling,   words};
}

}  // namespace

void ChartCanvas::Draw(QPainter& painter, const QRectF& area, const ChartContent& content,
                       const ChartInk& ink, double pixel_ratio) {
  const ChartLayout layout(content, area, &layouts_);
  Drawing drawing(painter, content, layout, ink, layouts_);
  constexpr std::size_t kKept = 2;
  ChartBackground wanted = BackgroundOf(content, layout, area, pixel_ratio);
  const auto kept = std::find_if(backgrounds_.begin(), backgrounds_.end(),
                                 [&wanted](const Background& b) { return b.drawn_for == wanted; });
  if (kept != backgrounds_.end()) {
    std::rotate(backgrounds_.begin(), kept, kept + 1);
  } else {
    QPixmap picture((area.size() * pixel_ratio).toSize());
    picture.setDevicePixelRatio(pixel_ratio);
    {
      QPainter on_picture(&picture);
      on_picture.translate(-area.topLeft());
      Drawing(on_picture, content, layout, ink, layouts_).Background(area);
    }
    backgrounds_.insert(backgrounds_.begin(), {std::move(wanted), std::move(picture)});
    if (backgrounds_.size() > kKept) backgrounds_.pop_back();
  }
  painter.drawPixmap(area.topLeft(), backgrounds_.front().picture);
  drawing.Foreground();
  layouts_.Sweep();
}

}  // namespace nivalor::chart
