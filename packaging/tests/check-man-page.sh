#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The man pages render without warnings, from groff and from man; each names
# itself for whatis; each documents exactly the options that its program's
# --help lists (both in English and in German), and nivalor(1) in both the same shortcuts,
# among them those that `nivalor --help` names.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
calc=$1
window=$2
calc_page=$3
calc_page_de=$4
window_page=$5
window_page_de=$6
command -v groff >/dev/null || fail "groff missing (groff-base)"
command -v man >/dev/null || fail "man missing (man-db)"
command -v lexgrog >/dev/null || fail "lexgrog missing (man-db)"

for page in "$calc_page" "$calc_page_de" "$window_page" "$window_page_de"; do
  warnings=$(groff -man -k -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff warns about $page:"$'\n'"$warnings"
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about $page:"$'\n'"$warnings"
  # On a terminal without UTF-8, where groff falls back to ASCII.
  warnings=$(LC_ALL=C man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about $page in the C locale:"$'\n'"$warnings"
  # As lintian reads a page.
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -E UTF-8 warns about $page:"$'\n'"$warnings"
  name=$(basename "$page" .1)
  lexgrog "$page" | grep -q ": \"$name - " || fail "$page has no whatis line for $name"
done

# The first word of each ".TP" heading, with groff's "\-" as "-".
page_options() {
  awk 'previous == ".TP" && /^\.B[IR]? \\-/ { print $2 } { previous = $0 }' "$1" |
    sed 's/\\-/-/g' | sort -u
}
help_options() {
  "$1" --help | grep -oE '^ +--[a-z0-9-]+' | tr -d ' ' | sort -u
}

calc_help=$(help_options "$calc")
[ -n "$calc_help" ] || fail "$calc --help lists no options"
for page in "$calc_page" "$calc_page_de"; do
  calc_documented=$(page_options "$page")
  if [ "$calc_help" != "$calc_documented" ]; then
    report_difference "in --help only" "$calc_help" "in the man page only" "$calc_documented"
    fail "$page and $calc --help list different options"
  fi
done

window_help=$(help_options "$window")
[ -n "$window_help" ] || fail "$window --help lists no options"
for page in "$window_page" "$window_page_de"; do
  documented=$(page_options "$page")
  if [ "$window_help" != "$documented" ]; then
    report_difference "in --help only" "$window_help" "in the man page only" "$documented"
    fail "$page and $window --help list different options"
  fi
done
# The shortcuts, Ctrl+Shift+S written Strg+Umschalt+S on German keyboards:
# the same in both pages, and every one that `nivalor --help` names among them.
shortcuts() {
  grep -oE '(Ctrl|Strg)(\+(Shift|Umschalt))?\+[A-Z]' | sed 's/Strg/Ctrl/; s/Umschalt/Shift/' | sort -u
}
page_shortcuts=$(shortcuts <"$window_page")
[ -n "$page_shortcuts" ] || fail "$window_page names no shortcuts"
[ "$page_shortcuts" = "$(shortcuts <"$window_page_de")" ] ||
  fail "$window_page and $window_page_de name different shortcuts"
unnamed=$(comm -23 <("$window" --help | shortcuts) <(echo "$page_shortcuts"))
[ -z "$unnamed" ] || fail "$window_page lacks shortcuts that $window --help names:"$'\n'"$unnamed"

echo "man pages render cleanly; nivalor-calc(1) in English and German documents $(wc -l <<<"$calc_help") options," \
  "nivalor(1) $(wc -l <<<"$window_help") options and $(wc -l <<<"$page_shortcuts") shortcuts"
