# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later

# The source tarball nivalor-VERSION.tar.gz (`cpack --config CPackSourceConfig.cmake`
# in the build directory): this tree without what a build, a checkout or an
# editor leaves in it. It is also the upstream tarball of the Debian source
# package (nivalor_VERSION.orig.tar.gz). Every pattern is anchored at the tree's
# own folder, so that a checkout below a folder named build... still packs.
set(CPACK_PACKAGE_NAME nivalor)
set(CPACK_PACKAGE_VENDOR "Nivalor-Projekt")
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "nivalor-${PROJECT_VERSION}")
string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" source_dir_pattern "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
  "^${source_dir_pattern}/build[^/]*/"
  "^${source_dir_pattern}/\\.git/"
  "^${source_dir_pattern}/\\.git$"
  "^${source_dir_pattern}/\\.cache/"
  "^${source_dir_pattern}/_CPack_Packages/"
  "^${source_dir_pattern}/obj-[^/]*/"
  "^${source_dir_pattern}/debian/(\\.debhelper|nivalor|nivalor-dbgsym|tmp)/"
  "^${source_dir_pattern}/debian/(files|debhelper-build-stamp|[^/]*\\.substvars|[^/]*\\.log)$"
  "^${source_dir_pattern}/(crash|leak|oom|slow-unit|timeout)-[^/]*$"
  "/__pycache__/"
  "\\.pyc$"
  "/\\.[^/]*\\.sw[a-p]$"
  "~$")
include(CPack)
