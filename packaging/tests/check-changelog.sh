#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's version and date, as CMake keeps them, are the same in the
# newest entry of CHANGELOG.md (Keep a Changelog), in the newest entry of
# debian/changelog and in the metainfo's newest release.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
source_dir=$1
version=$2
date=$3
metainfo=$4
command -v dpkg-parsechangelog >/dev/null || fail "dpkg-parsechangelog missing (dpkg-dev)"

python3 - "$source_dir/CHANGELOG.md" "$version" "$date" <<'PY' || fail "CHANGELOG.md does not match"
import re, sys
path, version, date = sys.argv[1:4]
lines = open(path, encoding="utf-8").read().split("\n")
problems = []
if lines[0] != "# Changelog":
    problems.append("the first line is not '# Changelog'")
release = re.compile(r"## \[(\d+\.\d+\.\d+)\] - (\d{4}-\d{2}-\d{2})")
kinds = {"Added", "Changed", "Deprecated", "Removed", "Fixed", "Security"}
releases, current = [], None
for number, line in enumerate(lines, start=1):
    if line.startswith("## "):
        if line == "## [Unreleased]":
            if releases:
                problems.append(f"line {number}: [Unreleased] below a release")
            current = None
            continue
        match = release.fullmatch(line)
        if not match:
            problems.append(f"line {number}: not '## [X.Y.Z] - YYYY-MM-DD': {line}")
            current = None
            continue
        current = {"version": match[1], "date": match[2], "kinds": [], "entries": 0}
        releases.append(current)
    elif line.startswith("### ") and current is not None:
        kind = line[4:]
        if kind not in kinds:
            problems.append(f"line {number}: '{kind}' is none of {sorted(kinds)}")
        current["kinds"].append(kind)
    elif line.startswith("- ") and current is not None:
        if not current["kinds"]:
            problems.append(f"line {number}: an entry before any '### Added' or the like")
        current["entries"] += 1
if not releases:
    problems.append("no release entry")
else:
    newest = releases[0]
    if (newest["version"], newest["date"]) != (version, date):
        problems.append(f"the newest entry is {newest['version']} of {newest['date']}, "
                        f"CMake says {version} of {date}")
    for entry in releases:
        if not entry["entries"]:
            problems.append(f"{entry['version']} lists no change")
    def key(entry):
        return tuple(int(n) for n in entry["version"].split("."))
    for newer, older in zip(releases, releases[1:]):
        if key(newer) <= key(older) or newer["date"] < older["date"]:
            problems.append(f"{newer['version']} is not newer than the {older['version']} below it")
for problem in problems:
    print(f"{path}: {problem}", file=sys.stderr)
sys.exit(1 if problems else 0)
PY

debian=$(cat "$source_dir/debian/changelog")
field() { dpkg-parsechangelog -l- -S "$1" <<<"$debian"; }
[ "$(field Source)" = nivalor ] || fail "the Debian changelog is for '$(field Source)', not nivalor"
[ "$(field Version)" = "$version" ] ||
  fail "the Debian changelog's version is '$(field Version)', CMake says $version"
debian_date=$(date -u -d "$(field Date)" +%F) || fail "the Debian changelog's date '$(field Date)' is no date"
[ "$debian_date" = "$date" ] || fail "the Debian changelog's date is $debian_date, CMake says $date"
# The weekday written must be the date's own: dpkg warns about a wrong one.
[ "$(field Date | cut -c1-3)" = "$(date -u -d "$date" +%a)" ] ||
  fail "the Debian changelog's date '$(field Date)' names the wrong weekday"

read -r meta_version meta_date < <(python3 - "$metainfo" <<'PY'
import sys
import xml.etree.ElementTree as ET
release = ET.parse(sys.argv[1]).getroot().find("releases/release")
print(release.get("version") if release is not None else "-", release.get("date") if release is not None else "-")
PY
)
[ "$meta_version $meta_date" = "$version $date" ] ||
  fail "the metainfo's newest release is $meta_version of $meta_date, CMake says $version of $date"
echo "changelogs: $version of $date in CHANGELOG.md, the Debian changelog and the metainfo"
