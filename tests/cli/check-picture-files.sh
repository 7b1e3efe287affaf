#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# nivalor-calc --chart and --card: each format in both modes, without a display;
# a file that cannot be written is status 2 with one line and nothing on stdout,
# and an existing file is never left half-written.
set -euo pipefail
calc=$1
german() { env LC_ALL=de_DE.UTF-8 "$calc" "$@"; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

magic() { head -c 8 "$1" | od -An -c | tr -d ' \n'; }
for ext in pdf svg png; do
  for mode in plan check; do
    args=()
    [ "$mode" = check ] && args=(--gas 32 --flow 12 --t-max 30 --vo2-min 0.5 --vo2-max 1.5 --po2-max 1.4)
    german "${args[@]}" --chart "chart-$mode.$ext" --card "card-$mode.$ext" >report.txt ||
      fail "$mode, $ext: status $?"
    [ -s report.txt ] || fail "$mode, $ext: no report"
    for file in "chart-$mode.$ext" "card-$mode.$ext"; do
      [ -s "$file" ] || fail "$file is empty or missing"
      case $ext in
        pdf) [ "$(head -c 5 "$file")" = "%PDF-" ] || fail "$file is no PDF: $(magic "$file")" ;;
        svg) grep -q "<svg" "$file" || fail "$file is no SVG" ;;
        png) [ "$(magic "$file")" = "211PNG\r\n032\n" ] || fail "$file is no PNG: $(magic "$file")" ;;
      esac
    done
  done
done
pdftotext card-check.pdf - | grep -q "Prüfung einer Ausrüstung" || fail "the setup card has no title"
pdftotext card-check.pdf - | grep -q "Gasvorrat bis zur Reserve: 62,5 min" ||
  fail "the setup card lacks the endurance"
pdftotext card-plan.pdf - | grep -q "Dosierung \[l/min\]: 11,6" || fail "the plan card lacks the flow"

expect_one_error() {  # NAME, then the command
  local name=$1 status=0
  shift
  "$@" >out.txt 2>err.txt || status=$?
  [ "$status" -eq 2 ] || fail "$name: status $status, not 2"
  [ ! -s out.txt ] || fail "$name: wrote to stdout"
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "$name: not one line on stderr: $(cat err.txt)"
}
expect_one_error "missing folder" german --card missing/folder/card.pdf
grep -q "^nivalor-calc: Die Datei missing/folder/card.pdf lässt sich nicht schreiben: " err.txt ||
  fail "missing folder: $(cat err.txt)"
expect_one_error "unknown format" german --chart plan.txt
grep -q "Dateiendung nennt kein Format" err.txt || fail "unknown format: $(cat err.txt)"

# A write that fails halfway (the file size limit) keeps the old file as it was.
printf 'the old card\n' >keep.pdf
expect_one_error "file size limit" \
  bash -c "trap '' XFSZ; ulimit -f 4; exec env LC_ALL=de_DE.UTF-8 '$calc' --card keep.pdf"
[ "$(cat keep.pdf)" = "the old card" ] || fail "keep.pdf was changed by a failed write"
leftovers=$(find . -name 'keep.pdf?*' | wc -l)
[ "$leftovers" -eq 0 ] || fail "a failed write left files behind"
echo "picture files: 12 written, 3 failures reported, the old file kept"
