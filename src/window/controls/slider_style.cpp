// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/slider_style.h"

#include <QCoreApplication>
#include <QLine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <algorithm>

namespace nivalor::window::controls {

namespace {

constexpr int kThumbLength = 20;

class SliderProxyStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_SliderLength) return kThumbLength;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  // A press beside the thumb pages wherever it lands in the control's height, not only on the
  // few pixels of groove drawn: the whole strip left and right of the thumb is the track.
  SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   const QPoint& point, const QWidget* widget) const override {
    const SubControl hit = QProxyStyle::hitTestComplexControl(control, option, point, widget);
    if (control == CC_Slider && hit == SC_None && option->rect.contains(point)) {
      return SC_SliderGroove;
    }
    return hit;
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || slider == nullptr || !(slider->subControls & SC_SliderTickmarks)) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    // In the base style's order: groove, ticks, thumb.
    QStyleOptionSlider part = *slider;
    part.subControls = slider->subControls & SC_SliderGroove;
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
    DrawTicks(*slider, painter, widget);
    part.subControls = slider->subControls & ~(SC_SliderGroove | SC_SliderTickmarks);
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
  }

 private:
  // The tick lines as the Fusion style draws them: in the window's outline colour, one pixel
  // shorter at both ends of the range.
  void DrawTicks(const QStyleOptionSlider& slider, QPainter* painter, const QWidget* widget) const {
    const bool horizontal = slider.orientation == Qt::Horizontal;
    const int extent = horizontal ? slider.rect.width() : slider.rect.height();
    const int length = pixelMetric(PM_SliderLength, &slider, widget);
    const int tick_size = pixelMetric(PM_SliderTickmarkOffset, &slider, widget);
    const QRect& r = slider.rect;
    QVector<QLine> lines;
    for (const int value :
         TickValues(slider.minimum, slider.maximum, slider.tickInterval, extent)) {
      const int pos = sliderPositionFromValue(slider.minimum, slider.maximum, value,
                                              extent - length, slider.upsideDown) +
                      length / 2;
      const int extra = value == slider.minimum || value == slider.maximum ? 1 : 2;
      if (slider.tickPosition & QSlider::TicksAbove) {
        lines += horizontal ? QLine(pos, r.top() + extra, pos, r.top() + tick_size)
                            : QLine(r.left() + extra, pos, r.left() + tick_size, pos);
      }
      if (slider.tickPosition & QSlider::TicksBelow) {
        lines += horizontal ? QLine(pos, r.bottom() - extra, pos, r.bottom() - tick_size)
                            : QLine(r.right() - extra, pos, r.right() - tick_size, pos);
      }
    }
    painter->save();
    painter->translate(r.topLeft());
    painter->setPen(slider.palette.window().color().darker(140));
    painter->drawLines(lines);
    painter->restore();
  }
};

}  // namespace

std::vector<int> TickValues(int min, int max, int interval, int extent) {
  const qint64 span = qint64{max} - min;
  const qint64 room = std::max(1, extent / 2);
  const qint64 step = std::max<qint64>({1, interval, (span + room - 1) / room});
  std::vector<int> values;
  for (qint64 value = min; value <= qint64{max} + 1; value += step) {
    if (value == qint64{max} + 1 && step == 1) break;
    values.push_back(static_cast<int>(std::min<qint64>(value, max)));
  }
  return values;
}

QStyle* SliderStyle() {
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = new SliderProxyStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

}  // namespace nivalor::window::controls
