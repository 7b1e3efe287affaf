#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# A second build of the Debian package, in another folder of another depth and
# with other file times, makes byte-identical .debs: dpkg takes the time of
# every file from the changelog's date (SOURCE_DATE_EPOCH), which Qt's resource
# compiler honours too, and the build path is mapped away (-ffile-prefix-map).
# The second build takes its objects from the compiler cache where it has them
# (the compiler is deterministic): it configures, links, strips, splits the
# debug symbols, compresses and archives anew, which is where file times, order
# and paths get in. That an object holds no build path is checked outright: no
# file of the packages names the folder the first build ran in.
# Usage: check-reproducible.sh DIR VERSION FIRST
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
dir=$1
version=$2
first=$dir/$3
second=second/elsewhere
"$(dirname "$0")/build-debian-package.sh" "$dir" "$version" "$second" nocheck
tree=$(realpath "$first")/nivalor-$version
compared=0
for deb in "$first"/*.deb; do
  other=$dir/$second/$(basename "$deb")
  [ -f "$other" ] || fail "the second build made no $(basename "$deb")"
  if ! cmp -s "$deb" "$other"; then
    command -v diffoscope >/dev/null && diffoscope "$deb" "$other" | head -n 60 >&2
    fail "$(basename "$deb") differs between the two builds"
  fi
  # (grep -c reads the whole archive: grep -q would stop early and break the pipe.)
  if [ "$(dpkg-deb --fsys-tarfile "$deb" | grep -acF "$tree" || true)" -gt 0 ]; then
    fail "$(basename "$deb") names the build folder $tree"
  fi
  compared=$((compared + 1))
done
[ "$compared" -gt 0 ] || fail "no .deb in $first"
rm -rf "${dir:?}/second"
echo "reproducible: $compared .debs byte-identical from two folders"
