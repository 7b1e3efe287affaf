// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/frame.h"

namespace nivalor::window::controls {

Frame::Frame(QWidget* parent) : OwnedWidget(new QFrame(parent)) {
  Widget()->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Widget()->setAutoFillBackground(false);
  Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace nivalor::window::controls
