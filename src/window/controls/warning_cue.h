#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>

namespace nivalor::window::controls {

// Marks a control's text as wrong: shown in the warning colour, with a tooltip
// that says why; or shown normally, with an informative tooltip (or none). The
// text itself is left alone. Asking for what is already shown changes nothing.
class WarningCue {
 public:
  WarningCue(QWidget* widget, QPalette::ColorRole text_role);

  void Show(bool warning, const QString& tooltip);

 private:
  QWidget* widget_;
  QPalette::ColorRole text_role_;
  bool warning_ = false;
};

}  // namespace nivalor::window::controls
