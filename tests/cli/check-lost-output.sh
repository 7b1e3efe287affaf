#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# nivalor-calc fails with status 2 and one line on stderr when its output cannot
# be written: to a full device and to a closed stdout, for the text report, the
# JSON report, --help and --version. A closed stdout is named as such (no
# descriptor opened later takes its place).
set -euo pipefail
calc=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Its lines are read in German.
export LANG=de_DE.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
failures=0
for args in "" "--json" "--help" "--version"; do
  for target in full closed; do
    status=0
    # shellcheck disable=SC2086  # the options are separate words
    if [ "$target" = full ]; then
      "$calc" $args >/dev/full 2>"$scratch/err" || status=$?
    else
      "$calc" $args >&- 2>"$scratch/err" || status=$?
    fi
    lines=$(wc -l <"$scratch/err")
    if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] ||
        ! grep -q '^nivalor-calc: Schreibfehler bei der Ausgabe: ' "$scratch/err" ||
        { [ "$target" = closed ] && ! grep -q 'geschlossen' "$scratch/err"; }; then
      echo "FAIL: nivalor-calc $args to a $target stdout: status $status, stderr:" >&2
      cat "$scratch/err" >&2
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" -eq 0 ] || exit 1
echo "lost output: status 2 with one line in all 8 cases"
