#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The source tarball that cpack makes holds the tree without what builds, git
# and editors leave in it, and it builds and passes a part of the test suite
# once unpacked: the tests of the calculation core and of nivalor-calc (those
# that tests/mix/ and tests/cli/ define). They need no window and run in
# seconds; the full suite runs in the tree that made the tarball.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
build=$1
source_dir=$2
version=$3
make_scratch
name=nivalor-$version

cpack --config "$build/CPackSourceConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack (source) failed"; }
tarball=$scratch/out/$name.tar.gz
[ -f "$tarball" ] || fail "cpack made no $name.tar.gz: $(ls "$scratch/out")"
gzip -t "$tarball" || fail "$tarball is no valid gzip file"

# Its paths without the leading "nivalor-VERSION/", folders left out.
listing=$(tar -tzf "$tarball" | grep -v '/$')
outside=$(grep -v "^$name/" <<<"$listing" || true)
[ -z "$outside" ] || fail "entries outside $name/:"$'\n'"$outside"
files=$(cut -d/ -f2- <<<"$listing" | sort)
for wanted in CMakeLists.txt README.md LICENSE CHANGELOG.md packaging/copyright \
    packaging/cpack.cmake scripts/install-deps scripts/build; do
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

# Unpacked, it builds as the README says (scripts/build), without the benchmarks.
tar -xzf "$tarball" -C "$scratch"
tree=$(realpath "$scratch/$name")
cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNIVALOR_BUILD_BENCH=OFF >"$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log" >&2; fail "the unpacked tarball does not configure"; }
cmake --build "$tree/build" >"$scratch/build.log" 2>&1 ||
  { tail -50 "$scratch/build.log" >&2; fail "the unpacked tarball does not build"; }
echo "built in $tree/build"

# The tests that tests/mix/ and tests/cli/ define: GoogleTest's discovered
# tests run in the folder of their program, the others carry their
# CMakeLists.txt in their backtrace.
numbers=$(ctest --test-dir "$tree/build" --show-only=json-v1 | python3 -c '
import json, sys
tree = sys.argv[1]
folders = ("tests/mix", "tests/cli")
run_in = {f"{tree}/build/{folder}" for folder in folders}
defined_by = {f"{tree}/{folder}/CMakeLists.txt" for folder in folders}
info = json.load(sys.stdin)
graph = info["backtraceGraph"]
picked = []
for number, test in enumerate(info["tests"], start=1):
    workdir = next((p["value"] for p in test.get("properties", [])
                    if p["name"] == "WORKING_DIRECTORY"), None)
    place = test.get("backtrace")
    source = None if place is None else graph["files"][graph["nodes"][place]["file"]]
    if workdir in run_in or source in defined_by:
        picked.append(str(number))
print(",".join(picked))
' "$tree")
[ -n "$numbers" ] || fail "no tests of tests/mix/ or tests/cli/ in the unpacked tree"
ctest --test-dir "$tree/build" --output-on-failure --no-tests=error -I "0,0,0,$numbers" \
  >"$scratch/ctest.log" 2>&1 || { cat "$scratch/ctest.log" >&2; fail "tests fail in the unpacked tree"; }
tail -n 3 "$scratch/ctest.log"
