#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace nivalor::window::controls {

// How the text of a field is to be read.
enum class CueLevel {
  kNormal,     // as it is
  kNotice,     // it holds, but needs the reader's attention
  kWarning,    // it is wrong or unsafe
  kHandTyped,  // the user typed it: it is no calculated result
};

// The text colour of each level but the normal one. Each has a contrast of at
// least 4.5:1 against white and against the window's grey.
QColor CueColour(CueLevel level);

// Marks a control's text: shown in the level's colour (and in italics when
// typed by hand), with a tooltip that says why, and the same words as running
// text after the control's own accessible description, so that colour is never
// the only carrier. The text itself is left alone. Asking for what is already shown
// changes nothing.
class FieldCue {
 public:
  // `description` is what the control's accessible description says of it
  // without any reason (may be empty).
  FieldCue(QWidget* widget, QPalette::ColorRole text_role, QString description = {});

  void Show(CueLevel level, const QString& reasons);
  CueLevel Level() const { return level_; }

 private:
  QWidget* widget_;
  QPalette::ColorRole text_role_;
  QString description_;
  CueLevel level_ = CueLevel::kNormal;
};

}  // namespace nivalor::window::controls
