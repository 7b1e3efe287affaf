#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# nivalor-calc under English settings speaks English: its help, a plan, a warned
# plan, a setup check with levels and its errors hold none of the German
# catalogue's most frequent words, and its JSON keeps its keys.
# Usage: check-english.sh NIVALOR_CALC
set -euo pipefail
calc=$1
german='der|die|das|und|nicht|mit|bei|Planung|Tiefe|Verbrauch|Dosiergas|Ausrüstung|Stufe|Stufen|Warnung|Hinweis|Grenze|über|unter|keine|kein|ist|wird|Aufruf|Option|Stickstoff'
status=0
run() {
  local output
  output=$(env LANGUAGE=en LC_ALL=en_GB.UTF-8 "$calc" "$@" 2>&1 || true)
  local found
  found=$(grep -owE "$german" <<<"$output" | sort -u | tr '\n' ' ' || true)
  if [ -n "$found" ]; then
    echo "nivalor-calc $*: German words: $found" >&2
    status=1
  fi
  if ! grep -qE '[A-Za-z]' <<<"$output"; then
    echo "nivalor-calc $*: no text at all" >&2
    status=1
  fi
}
run --help
run
run --t-max 50 --po2-min 0.1
run --gas 32 --flow 12 --level 30:10 --level 20:15 --ip 9
run --gas 52 --flow 5 --t-max 15 --vo2-min 0.3 --vo2-max 2.0
run --gas 32 --flow 12 --level 25:25 --surface 60 --level 20:25 --deco --days 2
run --gas 32 --flow 12 --surface 60 --level 20:25
run --gas 50 --flow 6 --level 18:20 --altitude 3000 --water fresh
run --gas 50 --flow 6 --surface-pressure 0.9 --water salt
run --gas 32 --flow 12 --water brackish
run --gas 32 --flow 12 --altitude 9000
run --bogus
run --gas 32 --flow 12 --level 30:0
run --gas 32
run --t-max 4x
# The JSON is an interface: its keys do not follow the language.
json=$(env LANGUAGE=en "$calc" --json || true)
grep -q '"dosierung"' <<<"$json" || { echo "the JSON lost its keys" >&2; status=1; }
[ $status -eq 0 ] && echo "nivalor-calc speaks English"
exit $status
