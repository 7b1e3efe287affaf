// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/field_cue.h"

#include <QEvent>
#include <QFont>

#include "look/cue_colours.h"

namespace nivalor::window::controls {

QColor CueColour(CueLevel level) {
  switch (level) {
    case CueLevel::kNotice:
      return look::NoticeColour();
    case CueLevel::kWarning:
      return look::WarningColour();
    case CueLevel::kHandTyped:
      return look::HandTypedColour();
    case CueLevel::kNormal:
      break;
  }
  return {};
}

QColor CueColour(CueLevel level, const QColor& background) {
  const QColor colour = CueColour(level);
  return colour.isValid() ? look::LegibleOn(colour, background) : colour;
}

FieldCue::FieldCue(QWidget* widget, QPalette::ColorRole text_role, QString description)
    : widget_(widget), text_role_(text_role), description_(std::move(description)) {
  widget_->installEventFilter(this);
  QAccessible::installActivationObserver(this);
}

FieldCue::~FieldCue() { QAccessible::removeActivationObserver(this); }

void FieldCue::Show(CueLevel level, const QString& reasons) {
  pending_ = nullptr;
  ShowReasons(reasons);
  ShowLevel(level);
}

void FieldCue::Show(CueLevel level, Reasons reasons) {
  pending_ = std::move(reasons);
  if (assistive_tools_listen_) ComposePending();
  ShowLevel(level);
}

bool FieldCue::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget_ && event->type() == QEvent::ToolTip) ComposePending();
  // A new palette of the desktop (a dark one) gives the level its colour anew.
  if (watched == widget_ && event->type() == QEvent::ApplicationPaletteChange) {
    const CueLevel level = level_;
    level_ = CueLevel::kNormal;
    ShowLevel(level);
  }
  return false;  // the widget shows the tooltip as ever
}

void FieldCue::accessibilityActiveChanged(bool active) {
  assistive_tools_listen_ = active;
  if (active) ComposePending();
}

QString FieldCue::CurrentReasons() {
  ComposePending();
  return widget_->toolTip();
}

void FieldCue::ComposePending() {
  if (!pending_) return;
  const Reasons compose = std::move(pending_);
  pending_ = nullptr;
  ShowReasons(compose());
}

void FieldCue::ShowReasons(const QString& reasons) {
  if (widget_->toolTip() != reasons) widget_->setToolTip(reasons);
  // Read out as running text: the tooltip's line breaks are blanks there.
  const QString spoken = QString(reasons).replace(u'\n', u' ');
  const QString described = description_.isEmpty() || spoken.isEmpty()
                                ? description_ + spoken
                                : description_ + u' ' + spoken;
  if (widget_->accessibleDescription() != described) widget_->setAccessibleDescription(described);
}

void FieldCue::ShowLevel(CueLevel level) {
  if (level == level_) return;
  level_ = level;
  // Back to the colours and font the control inherits from the window, then the level's own.
  QPalette palette;
  if (level != CueLevel::kNormal) {
    palette.setColor(text_role_, CueColour(level, palette.color(widget_->backgroundRole())));
  }
  widget_->setPalette(palette);
  QFont font = widget_->font();
  font.setItalic(level == CueLevel::kHandTyped);
  widget_->setFont(font);
}

}  // namespace nivalor::window::controls
