#include "window/controls/warning_cue.h"

#include <QColor>

namespace nivalor::window::controls {

namespace {

// Dark red: stands out on white fields and the grey window alike.
const QColor kWarningColour(192, 0, 0);

}  // namespace

WarningCue::WarningCue(QWidget* widget, QPalette::ColorRole text_role)
    : widget_(widget), text_role_(text_role) {}

void WarningCue::Show(bool warning, const QString& tooltip) {
  if (widget_->toolTip() != tooltip) widget_->setToolTip(tooltip);
  if (warning == warning_) return;
  warning_ = warning;
  if (warning) {
    QPalette palette = widget_->palette();
    palette.setColor(text_role_, kWarningColour);
    widget_->setPalette(palette);
  } else {
    // Back to the colours the control inherits from the window.
    widget_->setPalette(QPalette());
  }
}

}  // namespace nivalor::window::controls
