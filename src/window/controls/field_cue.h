// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <functional>

namespace nivalor::window::controls {

// How the text of a field is to be read.
enum class CueLevel {
  kNormal,     // as it is
  kNotice,     // it holds, but needs the reader's attention
  kWarning,    // it is wrong or unsafe
  kHandTyped,  // the user typed it: it is no calculated result
};

// The level of a field marked for warnings or notices: a warning outweighs a notice.
inline CueLevel LevelOfReasons(bool any_warning, bool any_notice) {
  return any_warning ? CueLevel::kWarning : any_notice ? CueLevel::kNotice : CueLevel::kNormal;
}

// The text colour of each level but the normal one. Each has a contrast of at
// least 4.5:1 against white and against the window's grey.
QColor CueColour(CueLevel level);
// The level's colour as it reads on `background` (at least 4.5:1).
QColor CueColour(CueLevel level, const QColor& background);

// Marks a control's text: shown in the level's colour (and in italics when
// typed by hand), with a tooltip that says why, and the same words as running
// text after the control's own accessible description, so that colour is never
// the only carrier. The text itself is left alone. Asking for what is already shown
// changes nothing.
class FieldCue final : public QObject, private QAccessible::ActivationObserver {
 public:
  // The reasons, composed when they are needed.
  using Reasons = std::function<QString()>;

  // `description` is what the control's accessible description says of it
  // without any reason (may be empty).
  FieldCue(QWidget* widget, QPalette::ColorRole text_role, QString description = {});
  ~FieldCue() override;
  FieldCue(const FieldCue&) = delete;
  FieldCue& operator=(const FieldCue&) = delete;

  void Show(CueLevel level, const QString& reasons);
  // The level at once; the words only when someone can take them in: when the
  // tooltip is asked for, or at once while assistive tools listen. A field that
  // changes at every slider step then composes no text that nobody reads.
  void Show(CueLevel level, Reasons reasons);
  CueLevel Level() const { return level_; }
  const QWidget* Widget() const { return widget_; }
  // The reasons the cue shows now, composed if they were waiting.
  QString CurrentReasons();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void accessibilityActiveChanged(bool active) override;
  void ShowLevel(CueLevel level);
  void ShowReasons(const QString& reasons);
  void ComposePending();

  QWidget* widget_;
  QPalette::ColorRole text_role_;
  QString description_;
  CueLevel level_ = CueLevel::kNormal;
  Reasons pending_;
  bool assistive_tools_listen_ = QAccessible::isActive();
};

}  // namespace nivalor::window::controls
