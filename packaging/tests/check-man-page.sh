#!/usr/bin/env bash
# The man pages render without warnings, from groff and from man; each names
# itself for whatis; nivalor-calc(1) documents exactly the options that
# `nivalor-calc --help` lists, nivalor(1) in English and in German every option
# that `nivalor --help` lists, and both nivalor(1) pages the same options and
# shortcuts.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
calc=$1
window=$2
calc_page=$3
window_page=$4
window_page_de=$5
command -v groff >/dev/null || fail "groff missing (groff-base)"
command -v man >/dev/null || fail "man missing (man-db)"
command -v lexgrog >/dev/null || fail "lexgrog missing (man-db)"

for page in "$calc_page" "$window_page" "$window_page_de"; do
  warnings=$(groff -man -k -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff warns about $page:"$'\n'"$warnings"
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about $page:"$'\n'"$warnings"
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
calc_documented=$(page_options "$calc_page")
if [ "$calc_help" != "$calc_documented" ]; then
  report_difference "in --help only" "$calc_help" "in the man page only" "$calc_documented"
  fail "$calc_page and $calc --help list different options"
fi

window_help=$(help_options "$window")
[ -n "$window_help" ] || fail "$window --help lists no options"
window_documented=$(page_options "$window_page")
undocumented=$(comm -23 <(echo "$window_help") <(echo "$window_documented"))
[ -z "$undocumented" ] || fail "$window_page lacks options of $window --help:"$'\n'"$undocumented"
window_documented_de=$(page_options "$window_page_de")
if [ "$window_documented" != "$window_documented_de" ]; then
  report_difference "in English only" "$window_documented" "in German only" "$window_documented_de"
  fail "$window_page and $window_page_de document different options"
fi
# Ctrl+Shift+S is Strg+Umschalt+S on German keyboards.
shortcuts() {
  grep -oE '\((Ctrl|Strg)\+[A-Za-z+]+\)' "$1" | sed 's/Strg/Ctrl/; s/Umschalt/Shift/' | sort -u
}
[ -n "$(shortcuts "$window_page")" ] || fail "$window_page names no shortcuts"
[ "$(shortcuts "$window_page")" = "$(shortcuts "$window_page_de")" ] ||
  fail "$window_page and $window_page_de name different shortcuts"

echo "man pages render cleanly; nivalor-calc(1) documents $(wc -l <<<"$calc_help") options," \
  "nivalor(1) $(wc -l <<<"$window_documented")"
