# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Shared by the packaging checks; sourced, not run.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A temporary directory removed when the script ends.
make_scratch() {
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
}

# Shows what only one of two sorted lists holds, each under its heading.
report_difference() {
  local left_name=$1 left=$2 right_name=$3 right=$4
  echo "$left_name:" >&2
  comm -23 <(echo "$left") <(echo "$right") >&2
  echo "$right_name:" >&2
  comm -13 <(echo "$left") <(echo "$right") >&2
}

# What the Debian package holds below /usr: what the build installs (LIST),
# and what debhelper adds: the copyright, the changelogs and the documents of
# debian/nivalor.docs (compressed, as each is larger than 4 KiB).
packaged_files() {
  {
    cat "$1"
    printf 'share/doc/nivalor/%s\n' copyright changelog.gz changelog.Debian.gz \
      user-guide.md.gz safety.md.gz
  } | sort
}

# Every file under ROOT must be one of the paths EXPECTED (below /usr, a line
# each) and every one of them must be there.
check_file_list() {
  local root=$1 list=$2 expected actual
  expected=$(sed 's|^|usr/|' <<<"$list" | sort)
  actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
  if [ "$expected" != "$actual" ]; then
    report_difference "missing" "$expected" "not expected" "$actual"
    fail "the files under $root differ from what is expected"
  fi
  for program in "$root"/usr/bin/*; do
    [ -x "$program" ] || fail "$program is not executable"
  done
}

# Debian 12's hardening of a binary: PIE, stack protector, fortified libc calls,
# full RELRO with BIND_NOW. Control-flow protection is not among Debian 12's
# defaults and is not asked for. hardening-check counts memcpy, memmove and
# memset as unprotected calls; where the compiler cannot know the destination's
# size, a fortified build calls them too, so like lintian
# (hardening-no-fortify-functions) they alone are taken as no sign of a build
# without _FORTIFY_SOURCE; check_fortified_build shows the flag was given.
check_hardening() {
  local program=$1 report failed
  command -v hardening-check >/dev/null || fail "hardening-check missing (devscripts)"
  report=$(hardening-check --nocfprotection --verbose "$program") && return 0
  failed=$(grep -E ': no' <<<"$report" | grep -v '(ignored)$' |
    grep -vx ' Fortify Source functions: no, only unprotected functions found!' || true)
  if [ -n "$failed" ] || grep -E '^\s+unprotected: ' <<<"$report" |
      grep -qvE 'unprotected: (memcpy|memmove|memset)$'; then
    echo "$report" >&2
    fail "$program lacks Debian's hardening"
  fi
}

# Every source of the programs was compiled with _FORTIFY_SOURCE defined once
# (the distribution's flags define it; the build must not add a second), as
# the compile commands in BUILD show.
check_fortified_build() {
  local build=$1
  python3 - "$build/compile_commands.json" <<'PY' || fail "sources not compiled with one _FORTIFY_SOURCE"
import json, re, sys
commands = json.load(open(sys.argv[1]))
ours = [c for c in commands if "/src/" in c["file"]]
wrong = [c["file"] for c in ours if len(re.findall(r"-D_FORTIFY_SOURCE=[1-9]", c["command"])) != 1]
print("\n".join(wrong), file=sys.stderr)
sys.exit(1 if wrong or not ours else 0)
PY
}

# The package nivalor (not its -dbgsym) that dpkg-buildpackage left in DIR.
package_deb() {
  local debs=("$1"/nivalor_*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "no single nivalor_*.deb in $1: ${debs[*]}"
  fi
  echo "${debs[0]}"
}
