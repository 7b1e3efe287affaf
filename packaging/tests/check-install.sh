#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a scratch DESTDIR places exactly the expected files,
# each PNG icon has the size its folder names, and appstreamcli accepts the
# installed tree (the metainfo finds its desktop entry).
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
build=$1
list=$2
make_scratch
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log" ||
  { cat "$scratch/install.log" >&2; fail "cmake --install $build failed"; }
check_file_list "$scratch/root" "$(cat "$list")"
for icon in "$scratch"/root/usr/share/icons/hicolor/*x*/apps/*.png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  # Width and height are big-endian 32-bit numbers at byte 16 of a PNG.
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$icon")
  size="$((w1 << 24 | w2 << 16 | w3 << 8 | w4))x$((h1 << 24 | h2 << 16 | h3 << 8 | h4))"
  [ "$size" = "$folder" ] || fail "${icon#"$scratch"/root} is $size, not $folder"
done
appstreamcli validate-tree --no-net --pedantic "$scratch/root" ||
  fail "appstreamcli validate-tree rejects the installed tree"
echo "install: $(wc -l <"$list") files in place"
