#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence: LICENSE is the whole GPL version 3; the Debian copyright file
# is machine-readable (copyright-format 1.0), puts the whole tree and the icon
# under GPL-3+ by the Nivalor-Projekt in the release's year, refers to
# Debian's copy of the licence text, and the metainfo names the same licence.
# No font files are in the tree: the package ships none.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
source_dir=$1
metainfo=$2
release_date=$3

license=$source_dir/LICENSE
[ -f "$license" ] || fail "no LICENSE in $source_dir"
if [ -f /usr/share/common-licenses/GPL-3 ]; then
  cmp -s "$license" /usr/share/common-licenses/GPL-3 ||
    fail "LICENSE differs from the GPL-3 text in /usr/share/common-licenses/GPL-3"
fi
head -n 2 "$license" | grep -q 'Version 3, 29 June 2007' || fail "LICENSE is not the GPL version 3"
for part in 'TERMS AND CONDITIONS' 'END OF TERMS AND CONDITIONS' 'How to Apply These Terms'; do
  grep -q "$part" "$license" || fail "LICENSE lacks \"$part\": not the whole text"
done

python3 - "$source_dir" "$metainfo" "${release_date%%-*}" <<'PY' || fail "debian/copyright is wrong"
import fnmatch, os, re, sys
import xml.etree.ElementTree as ET

source_dir, metainfo, year = sys.argv[1], sys.argv[2], int(sys.argv[3])
path = os.path.join(source_dir, "debian", "copyright")
problems = []

# Paragraphs of fields, as deb822: "Name: value", continuation lines start
# with a blank, a blank line ends a paragraph.
paragraphs, fields, name = [], {}, None
with open(path, encoding="utf-8") as text:
    for number, line in enumerate(text.read().split("\n"), start=1):
        if not line.strip():
            if fields:
                paragraphs.append(fields)
            fields, name = {}, None
        elif line[0] in " \t":
            if name is None:
                problems.append(f"line {number}: continuation without a field")
            else:
                fields[name] += "\n" + line[1:]
        else:
            match = re.fullmatch(r"([!-9;-~][!-9;-~]*):(.*)", line)
            if not match:
                problems.append(f"line {number}: no field: {line!r}")
                continue
            name = match.group(1)
            if name in fields:
                problems.append(f"line {number}: {name} twice in one paragraph")
            fields[name] = match.group(2).strip()
if fields:
    paragraphs.append(fields)

if not paragraphs:
    sys.exit(f"{path}: empty")
header, rest = paragraphs[0], paragraphs[1:]
if header.get("Format") != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/":
    problems.append(f"header Format is {header.get('Format')!r}, not copyright-format 1.0")
if header.get("Upstream-Name") != "Nivalor":
    problems.append("header Upstream-Name is not Nivalor")

files = [p for p in rest if "Files" in p]
standalone = {p["License"].split("\n")[0].strip(): p["License"] for p in rest
              if "Files" not in p and "License" in p}
for p in rest:
    if "Files" not in p and "License" not in p:
        problems.append(f"paragraph without Files or License: {p}")
for p in files:
    for field in ("Copyright", "License"):
        if not p.get(field, "").strip():
            problems.append(f"Files: {p['Files']} has no {field}")
    short = p.get("License", "").split("\n")[0].strip()
    if short and "\n" not in p.get("License", "") and short not in standalone:
        problems.append(f"Files: {p['Files']} names the licence {short} without its text")
if "GPL-3+" in standalone and "/usr/share/common-licenses/GPL-3" not in standalone["GPL-3+"]:
    problems.append("the GPL-3+ text does not refer to /usr/share/common-licenses/GPL-3")

def governing(relative):
    # The last Files paragraph whose pattern matches decides.
    chosen = None
    for p in files:
        for pattern in p["Files"].split():
            if fnmatch.fnmatchcase(relative, pattern):
                chosen = p
    return chosen

def check(relative, licence):
    p = governing(relative)
    if p is None:
        problems.append(f"{relative}: no Files paragraph covers it")
        return
    got = p["License"].split("\n")[0].strip()
    if got != licence:
        problems.append(f"{relative}: under {got}, not {licence}")
    holders = p["Copyright"]
    if "Nivalor-Projekt" not in holders:
        problems.append(f"{relative}: copyright not held by Nivalor-Projekt: {holders}")
    years = [(int(a), int(b or a)) for a, b in re.findall(r"(\d{4})(?:\s*-\s*(\d{4}))?", holders)]
    if not any(first <= year <= last for first, last in years):
        problems.append(f"{relative}: copyright years {holders!r} miss the release year {year}")

check("CMakeLists.txt", "GPL-3+")
check("src/window/main.cpp", "GPL-3+")
icons = os.path.join(source_dir, "packaging", "icons")
icon_files = [os.path.relpath(os.path.join(folder, f), source_dir)
              for folder, _, names in os.walk(icons) for f in names]
if not icon_files:
    problems.append("no icon files under packaging/icons")
for icon in icon_files:
    check(icon, "GPL-3+")

licence = ET.parse(metainfo).getroot().findtext("project_license")
if licence != "GPL-3.0-or-later":
    problems.append(f"the metainfo's project_license is {licence!r}, not GPL-3.0-or-later")

for problem in problems:
    print(f"{path}: {problem}", file=sys.stderr)
sys.exit(1 if problems else 0)
PY

fonts=$(find "$source_dir" -path "$source_dir/.git" -prune -o -path "$source_dir/build*" -prune -o \
  -type f \( -iname '*.ttf' -o -iname '*.otf' -o -iname '*.ttc' -o -iname '*.woff*' -o -iname '*.pf[ab]' \) \
  -print)
[ -z "$fonts" ] || fail "font files in the tree, which debian/copyright does not cover:"$'\n'"$fonts"
echo "licence: LICENSE is the GPL-3 text, debian/copyright covers the tree and the icon"
