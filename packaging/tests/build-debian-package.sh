#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a distribution does: the source tarball in DIR
# (from check-source-tarball.sh) unpacked into DIR/FOLDER, then
# `dpkg-buildpackage -us -uc -b` there, which configures with the
# distribution's flags, builds, runs the test suite (dh_auto_test; not with
# "nocheck") and makes the .debs and the .changes in DIR/FOLDER.
# Where ccache is installed, the compiler is called through its links, with
# paths taken relative to DIR: a second build in another folder of DIR compiles
# nothing that the first one compiled (Debian's flags map the build path away,
# so the objects do not depend on it). debhelper gives the build a HOME of its
# own, so the cache's folder is named outright.
# Usage: build-debian-package.sh DIR VERSION FOLDER [nocheck]
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
dir=$1
version=$2
folder=$dir/$3
check=${4:-check}
tarball=$dir/nivalor-$version.tar.gz
[ -f "$tarball" ] || fail "no source tarball $tarball"
command -v dpkg-buildpackage >/dev/null || fail "dpkg-buildpackage missing (dpkg-dev)"
command -v dh >/dev/null || fail "dh missing (debhelper)"

rm -rf "$folder"
mkdir -p "$folder"
# -m: the files get the time of unpacking, not the tarball's, so that each
# build sees other file times and the package must not depend on them.
tar -xmzf "$tarball" -C "$folder"
tree=$folder/nivalor-$version
options=${DEB_BUILD_OPTIONS:-}
[ "$check" = nocheck ] && options="$options nocheck"
(cd "$tree" && dpkg-checkbuilddeps) || fail "build dependencies of debian/control are missing"
if command -v ccache >/dev/null && [ -d /usr/lib/ccache ]; then
  CCACHE_DIR=$(ccache --get-config cache_dir)
  CCACHE_BASEDIR=$(realpath "$dir")
  export CCACHE_DIR CCACHE_BASEDIR PATH=/usr/lib/ccache:$PATH
fi
log=$folder/build.log
start=$(date +%s)
(cd "$tree" && DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc -b -j"$(nproc)") \
  >"$log" 2>&1 || { tail -n 80 "$log" >&2; fail "dpkg-buildpackage failed in $tree"; }
if [ "$check" != nocheck ]; then
  grep -q '100% tests passed' "$log" || fail "dh_auto_test ran no tests or some failed ($log)"
  grep -E '^[0-9]+% tests passed' "$log"
fi
echo "dpkg-buildpackage ($check) in $(($(date +%s) - start)) s:" \
  "$(cd "$folder" && ls -- *.deb *.changes | tr '\n' ' ')"
