#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# nivalor started where no graphical session can be reached says so in one
# line and exits with status 1, instead of Qt's abort: no DISPLAY, a display
# with no server, a screen the server lacks, a Wayland socket that Qt has no
# plugin for. Its options are checked first, display or none; --help and
# --version fail with status 1 where their answer cannot be written. Under an X
# server (Xvfb) it starts and keeps running.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Its lines are read in German; both languages have a test of their own
# (window_language_test).
export LANG=de_DE.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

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

# --help and --version whose answer does not arrive fail with its reason.
for option in --help --version; do
  for target in full closed; do
    status=0
    if [ "$target" = full ]; then
      "$program" "$option" >/dev/full 2>"$scratch/err" || status=$?
    else
      "$program" "$option" >&- 2>"$scratch/err" || status=$?
    fi
    [ "$status" -eq 1 ] || fail "$option to a $target stdout: status $status"
    grep -q '^nivalor: Schreibfehler bei der Ausgabe: ' "$scratch/err" ||
      fail "$option to a $target stdout: $(cat "$scratch/err")"
  done
done

expect_no_session() {  # NAME, then the environment's assignments
  local name=$1 status=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>"$scratch/err" ||
    status=$?
  [ "$status" -eq 1 ] || fail "$name: status $status, not 1: $(cat "$scratch/err")"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$name: not one line: $(cat "$scratch/err")"
  grep -q 'grafische Sitzung' "$scratch/err" || fail "$name: $(cat "$scratch/err")"
}

command -v xvfb-run >/dev/null || fail "xvfb-run missing (xvfb)"
command -v Xvfb >/dev/null || fail "Xvfb missing (xvfb)"
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# What the program remembers goes into the scratch folder, never the user's settings.
export XDG_CONFIG_HOME=$scratch/config

# An X server with one screen: its screen 1 does not exist.
number=$((100 + RANDOM % 800))
Xvfb ":$number" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
expect_no_session "a screen the server lacks" DISPLAY=":$number.1"

# A Wayland compositor's socket, where Qt has no Wayland plugin to use it.
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland* >/dev/null 2>&1; then
  python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(1); time.sleep(30)' \
    "$XDG_RUNTIME_DIR/wayland-9" &
  compositor=$!
  for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/wayland-9" ] && break; sleep 0.1; done
  expect_no_session "a Wayland socket without Qt's plugin" WAYLAND_DISPLAY=wayland-9
  kill "$compositor"
fi

# Where Qt itself fails to start the platform it was told to use, the same line.
expect_no_session "a platform Qt cannot start" QT_QPA_PLATFORM=nosuch

# Options come before the display: a mistyped one is named, with or without a display.
for args in "--bogus" "--check --bogus"; do
  status=0
  # shellcheck disable=SC2086  # the options are separate words
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $args 2>"$scratch/err" ||
    status=$?
  [ "$status" -eq 2 ] || fail "$args: status $status, not 2: $(cat "$scratch/err")"
  [ "$(cat "$scratch/err")" = "nivalor: unbekannte Option '--bogus'" ] ||
    fail "$args: $(cat "$scratch/err")"
done
# Qt's own options are no mistake, and -platform leaves the platform to Qt.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout -s TERM 3 "$program" \
  -platform offscreen -reverse >"$scratch/log" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "-platform offscreen: status $status, not 124: $(cat "$scratch/log")"

status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$number.0" timeout -s TERM 3 "$program" \
  >"$scratch/log" 2>&1 || status=$?
# Still running after 3 s, then ended by timeout's SIGTERM (status 124).
[ "$status" -eq 124 ] || fail "under Xvfb: status $status, not 124: $(cat "$scratch/log")"
echo "no display, no server, no screen, no Wayland plugin: one line and status 1;" \
  "options checked first; under Xvfb: starts"
