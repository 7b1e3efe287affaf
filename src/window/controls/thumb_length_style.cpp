#include "window/controls/thumb_length_style.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProxyStyle>

namespace nivalor::window {

namespace {

constexpr int kThumbLength = 20;

class ThumbLengthProxy final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_SliderLength) return kThumbLength;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

QStyle* ThumbLengthStyle() {
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = new ThumbLengthProxy;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

}  // namespace nivalor::window
