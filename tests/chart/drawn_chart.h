// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <vector>

namespace nivalor::chart {

// A text as the painter was told to write it, and the box its glyphs take.
struct DrawnText {
  QString text;
  QRectF box;
};

// A line as the painter drew it, in the colour of its pen.
struct DrawnLine {
  QLineF line;
  QColor colour;
  double width;
};

// What a drawing put where, read off the painter's calls in the device's
// coordinates: its texts, lines, dots and filled shapes.
class RecordingEngine final : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& state) override;
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}  // the hatching's clipped lines
  void drawTextItem(const QPointF& at, const QTextItem& item) override;
  void drawEllipse(const QRectF& rect) override;
  void drawLines(const QLineF* lines, int count) override;
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;

  std::vector<DrawnText> texts;
  std::vector<DrawnLine> lines;
  std::vector<QRectF> dots;    // the ellipses' boxes
  std::vector<QRectF> shapes;  // the polygons' boxes

 private:
  QTransform transform_;
  QPen pen_;
};

// A device of `size` pixels that only records what is drawn on it.
class RecordingDevice final : public QPaintDevice {
 public:
  explicit RecordingDevice(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  const RecordingEngine& Recorded() const { return engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize size_;
  mutable RecordingEngine engine_;
};

}  // namespace nivalor::chart
