#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# A second build of the Debian package, in another folder of another depth and
# with other file times, makes byte-identical .debs: dpkg takes the time of
# every file from the changelog's date (SOURCE_DATE_EPOCH), which Qt's resource
# compiler honours too, and the build path is mapped away (-ffile-prefix-map).
# Usage: check-reproducible.sh DIR VERSION FIRST
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
dir=$1
version=$2
first=$dir/$3
second=second/elsewhere
"$(dirname "$0")/build-debian-package.sh" "$dir" "$version" "$second" nocheck
compared=0
for deb in "$first"/*.deb; do
  other=$dir/$second/$(basename "$deb")
  [ -f "$other" ] || fail "the second build made no $(basename "$deb")"
  if ! cmp -s "$deb" "$other"; then
    command -v diffoscope >/dev/null && diffoscope "$deb" "$other" | head -n 60 >&2
    fail "$(basename "$deb") differs between the two builds"
  fi
  compared=$((compared + 1))
done
[ "$compared" -gt 0 ] || fail "no .deb in $first"
rm -rf "${dir:?}/second"
echo "reproducible: $compared .debs byte-identical from two folders"
