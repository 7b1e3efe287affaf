# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later

# The control layer's sources, listed once: for its library, and for the
# texts' lupdate, which reads the two messages the controls word themselves (a
# slider's impossible range, an unknown error) also where the window is not built.
set(nivalor_controls_sources
  error_report.cpp
  frame.cpp
  label.cpp
  line_editor.cpp
  push_button.cpp
  slider.cpp
  slider_style.cpp
  slider_widget.cpp
  field_cue.cpp
)
list(TRANSFORM nivalor_controls_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
