#!/usr/bin/env bash
# The man page renders without groff warnings and documents exactly the
# options that `nivalor-calc --help` lists.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
page=$1
calc=$2
command -v groff >/dev/null || fail "groff missing (groff-base)"

warnings=$(groff -man -k -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns about $page:"$'\n'"$warnings"

help_options=$("$calc" --help | grep -oE '^ +--[a-z0-9-]+' | tr -d ' ' | sort -u)
# The first word of each ".TP" heading, with groff's "\-" as "-".
page_options=$(awk 'previous == ".TP" && /^\.B[IR]? \\-/ { print $2 } { previous = $0 }' "$page" |
  sed 's/\\-/-/g' | sort -u)
[ -n "$help_options" ] || fail "$calc --help lists no options"
if [ "$help_options" != "$page_options" ]; then
  report_difference "in --help only" "$help_options" "in the man page only" "$page_options"
  fail "$page and $calc --help list different options"
fi
echo "$page: renders cleanly, documents $(echo "$help_options" | wc -l) options"
