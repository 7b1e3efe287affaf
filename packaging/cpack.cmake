# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `cpack -G DEB` in the build directory. The source
# tarball: `cpack --config CPackSourceConfig.cmake` there.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nivalor)
set(CPACK_PACKAGE_VENDOR "Nivalor-Projekt")
set(CPACK_PACKAGE_CONTACT "${NIVALOR_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gas planner for active semi-closed rebreathers")
# Debian wants the long description in lines of under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Nivalor plans the gas for an active semi-closed rebreather (SCR) with"
  "constant mass-flow dosing. From the depth range, the diver's O2 consumption"
  "and the tolerated loop pO2 it computes the dosing flow, the O2 content of"
  "the dosing gas and the range of the equivalent air depth (EAD)."
  "The package holds the window program nivalor and the command-line"
  "calculator nivalor-calc."
  "Nivalor is a planning aid; it does not replace rebreather training or the"
  "limits of the rebreather's manufacturer.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries the programs link come from dpkg-shlibdeps. What it cannot see is
# what the window opens by name at run time: its fonts, through fontconfig.
# (Qt's xcb and offscreen platform plugins are in libqt6gui6 on Debian 12,
# which the linked libQt6Gui already brings in.)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(NIVALOR_PACKAGE_EXTRA_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${NIVALOR_PACKAGE_EXTRA_DEPENDS}")

# The source tarball nivalor-VERSION.tar.gz: this tree without what a build, a
# checkout or an editor leaves in it. Every pattern is anchored at the tree's
# own folder, so that a checkout below a folder named build... still packs.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "nivalor-${PROJECT_VERSION}")
string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" source_dir_pattern "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
  "^${source_dir_pattern}/build[^/]*/"
  "^${source_dir_pattern}/\\.git/"
  "^${source_dir_pattern}/\\.git$"
  "^${source_dir_pattern}/\\.cache/"
  "^${source_dir_pattern}/_CPack_Packages/"
  "^${source_dir_pattern}/(crash|leak|oom|slow-unit|timeout)-[^/]*$"
  "/__pycache__/"
  "\\.pyc$"
  "/\\.[^/]*\\.sw[a-p]$"
  "~$")

include(CPack)
