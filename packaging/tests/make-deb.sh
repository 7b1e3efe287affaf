#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package once for the checks that inspect it: cpack -G DEB
# from the build tree, the one .deb it makes left in OUT (emptied first).
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb=$(single_deb "$out")
echo "made $(basename "$deb")"
