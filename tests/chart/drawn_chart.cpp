// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawn_chart.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QTextItem>

namespace nivalor::chart {

// Turns a painter's calls into plain records, so that a drawing can be examined without pixels.
// The pen and transform arrive through updateState() and are kept until they change; the draw
// methods map their geometry through that transform, and lines also take the pen's colour and
// width. The device supplies metrics at 96 dots per inch.
void RecordingEngine::updateState(const QPaintEngineState& state) {
  if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
  if (state.state() & QPaintEngine::DirtyPen) pen_ = state.pen();
}

void RecordingEngine::drawTextItem(const QPointF& at, const QTextItem& item) {
  const QFontMetricsF metrics(item.font());
  // The point given is the baseline's left end, so the box starts one ascent above it.
  const QRectF box(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(item.text()),
                   metrics.ascent() + metrics.descent());
  texts.push_back({item.text(), transform_.mapRect(box)});
}

void RecordingEngine::drawEllipse(const QRectF& rect) { dots.push_back(transform_.mapRect(rect)); }

void RecordingEngine::drawLines(const QLineF* drawn, int count) {
  if (pen_.style() == Qt::NoPen) return;
  for (int i = 0; i < count; ++i) {
    lines.push_back({transform_.map(drawn[i]), pen_.color(), pen_.widthF()});
  }
}

void RecordingEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode) {
  QPolygonF polygon;
  for (int i = 0; i < count; ++i) polygon << points[i];
  shapes.push_back(transform_.map(polygon).boundingRect());
}

int RecordingDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return size_.width();
    case PdmHeight:
      return size_.height();
    case PdmWidthMM:
      // One inch is 25.4 mm and 96 pixels, so 480 pixels give 127 mm; multiplying first keeps the
      // integer division from losing more than the last fraction.
      return size_.width() * 254 / 960;
    case PdmHeightMM:
      return size_.height() * 254 / 960;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return 96;
    case PdmDepth:
      return 32;
    case PdmNumColors:
      return 0x7fffffff;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(devicePixelRatioFScale());
  }
  return 0;
}

}  // namespace nivalor::chart
