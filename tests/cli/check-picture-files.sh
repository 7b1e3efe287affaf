#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# nivalor-calc --chart and --card: each format in both modes, without a display;
# a file that cannot be written is status 2 with one line and nothing on stdout,
# and an existing file is never left half-written.
set -euo pipefail
calc=$1
german() { env LC_ALL=de_DE.UTF-8 "$calc" "$@"; }
# A run that draws: status 0, or 3 where the plan has warnings (the start plan has).
drawn() {
  local status=0
  german "$@" || status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 3 ] || { echo "status $status" >&2; return 1; }
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

magic() { head -c 8 "$1" | od -An -c | tr -d ' \n'; }
for ext in pdf svg png; do
  for mode in plan check; do
    args=()
    [ "$mode" = check ] && args=(--gas 32 --flow 12 --t-max 30 --vo2-min 0.5 --vo2-max 1.5
      --po2-max 1.4 --reserve 70 --level 30:8 --level 15:10)
    files=("chart-$mode.$ext" "card-$mode.$ext")
    [ "$mode" = check ] && args+=(--profile "profile-$mode.$ext") && files+=("profile-$mode.$ext")
    drawn "${args[@]}" --chart "chart-$mode.$ext" --card "card-$mode.$ext" >report.txt ||
      fail "$mode, $ext"
    [ -s report.txt ] || fail "$mode, $ext: no report"
    for file in "${files[@]}"; do
      [ -s "$file" ] || fail "$file is empty or missing"
      case $ext in
        pdf) [ "$(head -c 5 "$file")" = "%PDF-" ] || fail "$file is no PDF: $(magic "$file")" ;;
        svg) grep -q "<svg" "$file" || fail "$file is no SVG" ;;
        png) [ "$(magic "$file")" = "211PNG\r\n032\n" ] || fail "$file is no PNG: $(magic "$file")" ;;
      esac
    done
  done
done
# Read whole first: grep -q stops reading at its match, and under pipefail the
# writer's broken pipe would fail the test.
check_card=$(pdftotext -layout card-check.pdf -)
plan_card=$(pdftotext card-plan.pdf -)
grep -q "Nivalor – 32,0 % O2, 12,0 l/min" <<<"$check_card" ||
  fail "the setup card's title does not name its gas and flow"
grep -q "Gasvorrat bis zur Reserve (Fluss +5,0 %): 51,6 min" <<<"$check_card" ||
  fail "the setup card lacks the endurance"
grep -Eq "^ *2 +15,0 +10,0 +0,51 bis 0,76 bar +36 min" <<<"$check_card" ||
  fail "the setup card lacks its second level: $check_card"
grep -q "Dosierung \[l/min\]: 11,6" <<<"$plan_card" || fail "the plan card lacks the flow"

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
# A profile is a checked dive's: asked for with a plan, bad input; one file twice, too.
expect_one_error "profile of a plan" german --profile plan.png
grep -q "\-\-profile" err.txt || fail "profile of a plan: $(cat err.txt)"
expect_one_error "profile and chart in one file" german --gas 32 --flow 12 --chart same.png \
  --profile same.png
grep -q "zweimal" err.txt || fail "profile and chart in one file: $(cat err.txt)"

# A write that fails halfway (the file size limit) keeps the old file as it was,
# and names the reason; nivalor-calc ignores SIGXFSZ itself.
printf 'the old card\n' >keep.pdf
expect_one_error "file size limit" \
  bash -c "ulimit -f 4; exec env LC_ALL=de_DE.UTF-8 '$calc' --card keep.pdf"
grep -q "Datei zu groß" err.txt || fail "file size limit: $(cat err.txt)"
[ "$(cat keep.pdf)" = "the old card" ] || fail "keep.pdf was changed by a failed write"
leftovers=$(find . -name '*keep.pdf?*' | wc -l)
[ "$leftovers" -eq 0 ] || fail "a failed write left files behind"

# Only regular files are written: a device or a pipe stays what it is, through a
# link too. The device is a null device of the test's own (root may make one),
# never the system's: a program that failed here must not replace /dev/null.
if [ "$(id -u)" -eq 0 ]; then
  mknod -m 666 device.svg c 1 3
  kind=-c
else
  mkfifo device.svg
  kind=-p
fi
ln -s device.svg to-device.svg
ln -s device.svg to-device.pdf
for target in device.svg to-device.svg to-device.pdf; do
  expect_one_error "device $target" german --card "$target"
  grep -q "keine gewöhnliche Datei" err.txt || fail "device $target: $(cat err.txt)"
done
[ "$kind" device.svg ] && [ -L to-device.svg ] && [ -L to-device.pdf ] ||
  fail "the device or a link to it was replaced"
# A link to a regular file is written through, as editors do.
printf 'old\n' >real.svg
ln -s real.svg link.svg
drawn --chart link.svg >/dev/null || fail "writing through a link"
[ -L link.svg ] && grep -q "<svg" real.svg || fail "the link was replaced, or its target not written"

# A run that fails writes nothing, not even the outputs that were ready.
printf 'the old chart\n' >chart-old.svg
expect_one_error "one output of two fails" german --chart chart-old.svg --card missing/card.pdf
[ "$(cat chart-old.svg)" = "the old chart" ] || fail "a failed run replaced chart-old.svg"
status=0
german --chart chart-old.svg >/dev/full 2>err.txt || status=$?
[ "$status" -eq 2 ] || fail "report to a full disk: status $status"
[ "$(cat chart-old.svg)" = "the old chart" ] || fail "a run whose report was lost replaced the chart"

# The same file twice is refused, by its name or through a link.
ln -s chart-old.svg same.svg
for second in chart-old.svg same.svg; do
  expect_one_error "same file twice ($second)" german --chart chart-old.svg --card "$second"
  grep -q "zweimal" err.txt || fail "same file twice: $(cat err.txt)"
done

# A file name is the bytes the user gave, UTF-8 or not.
drawn --card $'\xff-karte.pdf' >/dev/null || fail "a name in Latin-1"
[ -f $'\xff-karte.pdf' ] || fail "the card was not written under the bytes given: $(ls)"

# A single-dash long option draws as well as the double-dash one.
drawn -chart single.svg >/dev/null || fail "-chart"
grep -q "<svg" single.svg || fail "-chart wrote no chart"

# A reader that goes away ends the program quietly (SIGPIPE, as every filter).
status=0
bash -c "set -o pipefail; env LC_ALL=de_DE.UTF-8 '$calc' --help 2>err.txt | head -c 1 >/dev/null" || status=$?
[ ! -s err.txt ] || fail "a closed pipe gave a message: $(cat err.txt)"
echo "picture files: 12 written; size limit, devices, links, failed runs, the same file twice," \
  "byte names and -chart handled"
