#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package installs into an empty root with dpkg and leaves nothing
# behind when removed, nor in dpkg's database when purged.
#
# The root holds nothing but a dpkg database. Its dependencies stand in it as
# entries copied from this machine's database (name, version, architecture;
# no files), so that dpkg checks the package's Depends against the versions
# installed here without installing them. The package has no maintainer
# scripts, so dpkg never needs to chroot into the root; as a user other than
# root, fakeroot stands in for the owners dpkg sets.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
deb=$(package_deb "$1")
list=$2
make_scratch
root=$scratch/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
: >"$admin/status"
: >"$admin/available"

for tool in dpkg dpkg-query dpkg-deb; do
  command -v "$tool" >/dev/null || fail "$tool missing (dpkg)"
done
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v fakeroot >/dev/null || fail "fakeroot missing (fakeroot), needed when not root"
  as_root=(fakeroot)
fi
in_root() {
  "${as_root[@]}" dpkg --root="$root" --log="$scratch/dpkg.log" --force-not-root \
    "$@" >>"$scratch/dpkg.out" 2>&1 ||
    { cat "$scratch/dpkg.out" >&2; fail "dpkg $* failed in the scratch root"; }
}
status_of() {
  dpkg-query --admindir="$admin" -W -f='${db:Status-Status}' nivalor 2>/dev/null || echo absent
}
# Every path under the root but dpkg's own database, with its type.
tree() {
  (cd "$root" && find . -mindepth 1 -path ./var/lib/dpkg -prune -o -printf '%y %P\n' | sort)
}
database_info() {
  (cd "$admin/info" && find . -mindepth 1 -printf '%P\n' | sort)
}
expect_clean() {
  local after=$1 tree_now info_now
  tree_now=$(tree)
  if [ "$tree_now" != "$tree_before" ]; then
    report_difference "gone since before the install" "$tree_before" "left behind" "$tree_now"
    fail "the root differs after $after from before the install"
  fi
  info_now=$(database_info)
  [ "$info_now" = "$info_before" ] ||
    fail "dpkg's database keeps files of the package after $after:"$'\n'"$info_now"
}

# The installed instance of a package for this machine's architecture (or of
# an architecture-independent one), as dpkg names it; nothing if there is none.
# A machine with a foreign architecture added (arm64 for the cross build) may
# hold a second instance of a library, such as libc6:arm64.
host_architecture=$(dpkg --print-architecture)
installed_instance() {
  dpkg-query -W -f='${binary:Package} ${Architecture} ${db:Status-Status}\n' "$1" 2>/dev/null |
    awk -v host="$host_architecture" \
      '!found && $3 == "installed" && ($2 == host || $2 == "all") { print $1; found = 1 }'
}

# Each dependency, or the first alternative of it that is installed here.
depends=$(dpkg-deb -f "$deb" Depends)
while read -r alternatives; do
  [ -n "$alternatives" ] || continue
  found=
  for name in $(tr '|' '\n' <<<"$alternatives" | sed -E 's/^ *//; s/[ (:].*//'); do
    found=$(installed_instance "$name")
    [ -n "$found" ] && break
  done
  [ -n "$found" ] || fail "no package of the dependency '$alternatives' is installed here"
  dpkg-query -W -f='Package: ${Package}\nStatus: install ok installed\nPriority: optional\nMaintainer: ${Maintainer}\nArchitecture: ${Architecture}\nMulti-Arch: ${Multi-Arch}\nVersion: ${Version}\nDescription: ${binary:Summary}\n\n' \
    "$found" | sed '/^Multi-Arch: $/d' >>"$admin/status"
  # Their lists of files, empty.
  for instance in $(dpkg-query -W -f='${binary:Package}\n' "$found"); do
    : >"$admin/info/$instance.list"
  done
done < <(tr ',' '\n' <<<"$depends")

# dpkg writes its database's own files (such as info/format) on first use:
# a run with nothing to do makes them before the snapshot.
in_root --configure --pending
tree_before=$(tree)
info_before=$(database_info)
# What the package holds, as dpkg-deb lists it: "./usr/bin/nivalor" and so on.
package_files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./||; s|/$||' | grep -v '^\.\?$' | sort)
[ -n "$package_files" ] || fail "$deb holds no files"

install_and_check() {
  in_root --install "$deb"
  [ "$(status_of)" = installed ] || fail "nivalor is '$(status_of)' after the install, not installed"
  local missing=() path
  while read -r path; do
    [ -e "$root/$path" ] || [ -L "$root/$path" ] || missing+=("$path")
  done <<<"$package_files"
  [ ${#missing[@]} -eq 0 ] || fail "not installed: ${missing[*]}"
  # The installed files against the list the build installs, and their
  # contents against the package's md5sums.
  local installed expected
  installed=$(cd "$root" && find usr -type f -o -type l | sed 's|^usr/||' | sort)
  expected=$(packaged_files "$list")
  if [ "$installed" != "$expected" ]; then
    report_difference "expected" "$expected" "installed" "$installed"
    fail "the installed files differ from $list"
  fi
  # dpkg --verify prints a line for each file that differs, and may still exit 0.
  local differ
  if ! differ=$("${as_root[@]}" dpkg --root="$root" --verify nivalor 2>&1) || [ -n "$differ" ]; then
    fail "installed files differ from the package:"$'\n'"$differ"
  fi
  for program in "$root"/usr/bin/*; do
    [ -x "$program" ] || fail "${program#"$root"} is not executable after the install"
  done
  echo "installed: $(wc -l <<<"$installed") files"
}

install_and_check
in_root --remove nivalor
case $(status_of) in
  not-installed | config-files | absent) ;;
  *) fail "nivalor is '$(status_of)' after the removal" ;;
esac
expect_clean "remove"
in_root --purge nivalor
[ "$(status_of)" != config-files ] || fail "nivalor keeps configuration files after the purge"
expect_clean "purge"
echo "removed and purged: nothing left"

# Straight from installed to purged, as `apt purge` does it.
install_and_check
in_root --purge nivalor
case $(status_of) in
  not-installed | absent) ;;
  *) fail "nivalor is '$(status_of)' after the purge" ;;
esac
expect_clean "purge of the installed package"
echo "purged: nothing left"
