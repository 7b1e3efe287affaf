#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# nivalor started where no graphical session can be reached says so in one
# line and exits with status 1, instead of Qt's abort; under an X server
# (Xvfb) it starts and keeps running.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for display in unset :77; do
  status=0
  if [ "$display" = unset ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$scratch/err" || status=$?
  else
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" 2>"$scratch/err" ||
      status=$?
  fi
  [ "$status" -eq 1 ] || fail "DISPLAY $display: status $status, not 1: $(cat "$scratch/err")"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "DISPLAY $display: not one line: $(cat "$scratch/err")"
  grep -q 'grafische Sitzung.*nivalor-calc' "$scratch/err" ||
    fail "DISPLAY $display: no hint at nivalor-calc: $(cat "$scratch/err")"
done

command -v xvfb-run >/dev/null || fail "xvfb-run missing (xvfb)"
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM xvfb-run -a timeout -s TERM 3 "$program" \
  >"$scratch/log" 2>&1 || status=$?
# Still running after 3 s, then ended by timeout's SIGTERM (status 124).
[ "$status" -eq 124 ] || fail "under Xvfb: status $status, not 124: $(cat "$scratch/log")"
echo "no display: one line and status 1; under Xvfb: starts"
