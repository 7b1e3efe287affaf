#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The source tarball that cpack makes holds the tree without what builds, git
# and editors leave in it. It is left in OUT for the Debian package's build,
# which builds it and runs its tests (build-debian-package.sh).
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
build=$1
source_dir=$2
version=$3
out=$4
name=nivalor-$version
rm -rf "$out"
mkdir -p "$out"

cpack --config "$build/CPackSourceConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; fail "cpack (source) failed"; }
rm -rf "$out/_CPack_Packages"
tarball=$out/$name.tar.gz
[ -f "$tarball" ] || fail "cpack made no $name.tar.gz: $(ls "$out")"
gzip -t "$tarball" || fail "$tarball is no valid gzip file"

# Its paths without the leading "nivalor-VERSION/", folders left out.
listing=$(tar -tzf "$tarball" | grep -v '/$')
outside=$(grep -v "^$name/" <<<"$listing" || true)
[ -z "$outside" ] || fail "entries outside $name/:"$'\n'"$outside"
files=$(cut -d/ -f2- <<<"$listing" | sort)
for wanted in CMakeLists.txt README.md LICENSE CHANGELOG.md debian/copyright debian/rules \
    debian/control debian/changelog debian/nivalor.docs packaging/cpack.cmake scripts/install-deps \
    scripts/build docs/user-guide.md docs/safety.md docs/architecture.md docs/developers.md \
    docs/extended-arithmetic.md packaging/README.md bench/README.md fuzz/README.md; do
  grep -qx "$wanted" <<<"$files" || fail "$name.tar.gz lacks $wanted"
done
unwanted=$(grep -E '^build[^/]*/|(^|/)\.git(/|$)|(^|/)__pycache__/|\.pyc$|(^|/)CMakeCache\.txt$|(^|/)_CPack_Packages/' \
  <<<"$files" || true)
[ -z "$unwanted" ] || fail "$name.tar.gz holds generated or foreign files:"$'\n'"$(head -20 <<<"$unwanted")"

# Made from a git checkout: every tracked file that is there is packed, and
# nothing that git ignores is.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  tracked=$(cd "$source_dir" && git ls-files -z | while IFS= read -r -d '' file; do
    if [ -f "$file" ] || [ -L "$file" ]; then printf '%s\n' "$file"; fi
  done | sort)
  left_out=$(comm -23 <(echo "$tracked") <(echo "$files"))
  [ -z "$left_out" ] || fail "tracked files missing from $name.tar.gz:"$'\n'"$left_out"
  ignored=$(cd "$source_dir" && git ls-files --others --ignored --exclude-standard | sort)
  packed_ignored=$(comm -12 <(echo "$ignored") <(echo "$files"))
  [ -z "$packed_ignored" ] || fail "files that git ignores are packed:"$'\n'"$packed_ignored"
fi
echo "$name.tar.gz: $(wc -l <<<"$files") files"
