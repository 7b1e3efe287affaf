#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package that dpkg-buildpackage made in DIR holds exactly the
# expected files, depends on what its programs load, carries Debian's
# hardening, and its programs start.
# Usage: check-package.sh DIR LIST VERSION EXTRA_DEPENDS
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
dir=$1
list=$2
version=$3
extra_depends=$4
make_scratch
deb=$(package_deb "$dir")
for field in "Package nivalor" "Version $version"; do
  read -r name want <<<"$field"
  got=$(dpkg-deb -f "$deb" "$name")
  [ "$got" = "$want" ] || fail "$name of $deb is '$got', not '$want'"
done

root=$scratch/root
dpkg -x "$deb" "$root"
check_file_list "$root" "$(packaged_files "$list")"

# debhelper's changelogs: the project's own and the Debian one.
doc=$root/usr/share/doc/nivalor
cmp -s <(gzip -dc "$doc/changelog.gz") "$dir/nivalor-$version/CHANGELOG.md" ||
  fail "changelog.gz in the package is not CHANGELOG.md"
gzip -dc "$doc/changelog.Debian.gz" | head -n 1 | grep -q "^nivalor ($version)" ||
  fail "changelog.Debian.gz in the package is not the Debian changelog of $version"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depends_names=$(tr ',|' '\n' <<<"$depends" | sed -E 's/^ *//; s/[ (:].*//' | sort -u)
need() {
  grep -qx "$1" <<<"$depends_names" || fail "Depends lacks $1, $2: $depends"
}
need libqt6widgets6 "a library that nivalor links"
for extra in ${extra_depends//,/ }; do need "$extra" "a dependency given by hand"; done
# What Qt and fontconfig open by name at run time must come with Depends too.
for plugin in libqxcb.so libqoffscreen.so; do
  owner=$(dpkg-query -S "*/qt6/plugins/platforms/$plugin" | head -n 1 | cut -d: -f1)
  need "$owner" "the package of the Qt platform plugin $plugin"
done
for family in "Liberation Sans" "Liberation Serif"; do
  IFS='|' read -r matched file < <(fc-match -f '%{family[0]}|%{file}\n' "$family")
  [ "$matched" = "$family" ] || fail "font $family is not installed, fontconfig gives $matched"
  need "$(dpkg-query -S "$file" | cut -d: -f1)" "the package of the font $family"
done

for program in "$root"/usr/bin/*; do
  missing=$(ldd "$program" | grep 'not found' || true)
  [ -z "$missing" ] || fail "$program needs libraries that are not installed:"$'\n'"$missing"
  check_hardening "$program"
done
builds=("$dir"/nivalor-"$version"/obj-*)
[ -d "${builds[0]}" ] || fail "no build folder of dpkg-buildpackage in $dir"
check_fortified_build "${builds[0]}"
calc=$root/usr/bin/nivalor-calc
"$calc" --help >"$scratch/help.txt" || fail "nivalor-calc --help exits with status $?"
grep -qE '^(Aufruf|Usage): nivalor-calc' "$scratch/help.txt" || fail "nivalor-calc --help prints no usage"
printed=$("$calc" --version) || fail "nivalor-calc --version exits with status $?"
[ "$printed" = "nivalor-calc $version" ] ||
  fail "nivalor-calc --version prints '$printed', not 'nivalor-calc $version'"

# The window program takes no arguments and never ends by itself, so it must
# still be running a few seconds after its start (it came up without a crash)
# and is then ended with SIGTERM, as a session manager ends it; Qt leaves that
# signal to its default action, so the status is 128 + 15.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$root/usr/bin/nivalor" >"$scratch/window.log" 2>&1 &
window=$!
trap 'kill "$window" 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in 1 2 3 4 5 6; do
  sleep 0.5
  if ! kill -0 "$window" 2>/dev/null; then
    status=0
    wait "$window" || status=$?
    cat "$scratch/window.log" >&2
    fail "nivalor ended by itself with status $status right after its start"
  fi
done
kill -TERM "$window"
status=0
wait "$window" || status=$?
[ "$status" -eq 143 ] || fail "nivalor ended with status $status on SIGTERM, not 143"
echo "package $(basename "$deb"): files, Depends and program starts as expected"
