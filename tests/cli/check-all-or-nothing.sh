#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# A run of nivalor-calc is all or nothing, its report included: when one of
# its outputs cannot be written, no file changes and stdout stays empty; an
# output that is stdout itself, or another output under a second name, is
# refused; a file the user may not write is not replaced; a run ended by a
# signal leaves no temporary file, and those a killed run left are removed by
# the next. Run as a user without privileges (root writes every file): as
# "nobody" when started as root, in a folder shared like /tmp (sticky).
set -euo pipefail
calc=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
work=$scratch/shared
mkdir -m 1777 "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs a shell command line in the shared folder as the user, with the program as $calc;
# its messages are read in German.
if [ "$(id -u)" -eq 0 ]; then
  cp "$calc" "$scratch/nivalor-calc"
  chmod 755 "$scratch/nivalor-calc"
  calc=$scratch/nivalor-calc
  as_user() {
    (cd "$work" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
      env -i PATH=/usr/bin:/bin HOME="$work" TMPDIR="$work" LANG=C.UTF-8 \
      LC_MESSAGES=de_DE.UTF-8 calc="$calc" bash -c "$1")
  }
  others=yes
else
  as_user() {
    (cd "$work" && env -u LC_ALL -u LANGUAGE LC_MESSAGES=de_DE.UTF-8 calc="$calc" \
      TMPDIR="$work" bash -c "$1")
  }
  others=no
fi
setup='"$calc" --gas 32 --flow 12'

# Hidden files in the folder: temporaries left behind.
leftovers() { as_user 'ls -A | grep "^\." || true'; }

# 1. One output cannot be written: the other is not replaced, nothing is printed.
as_user 'echo mine > chart.svg'
if [ "$others" = yes ]; then
  echo theirs > "$work/card.pdf"
  chmod 666 "$work/card.pdf"  # writable, but not the user's to replace in a sticky folder
  status=$(as_user "$setup --chart chart.svg --card card.pdf > out.txt 2> err.txt; echo \$?")
  [ "$status" = 2 ] || fail "other user's card: status $status"
  [ ! -s "$work/out.txt" ] || fail "other user's card: a report was printed"
  [ "$(cat "$work/chart.svg")" = mine ] || fail "other user's card: the chart was replaced"
  [ "$(cat "$work/card.pdf")" = theirs ] || fail "other user's card: the card was replaced"
  grep -q 'keine Berechtigung' "$work/err.txt" || fail "other user's card: $(cat "$work/err.txt")"
  rm -f "$work/card.pdf"
fi
as_user 'mkdir card.pdf'
status=$(as_user "$setup --chart chart.svg --card card.pdf > out.txt 2> err.txt; echo \$?")
[ "$status" = 2 ] && [ ! -s "$work/out.txt" ] && [ "$(cat "$work/chart.svg")" = mine ] ||
  fail "a folder as the card: status $status, report $(wc -c <"$work/out.txt") bytes"
as_user 'rmdir card.pdf'

# 2. A file the user may not write is not replaced, as cp refuses it.
as_user 'echo keep > ro.svg; chmod 444 ro.svg'
status=$(as_user "$setup --chart ro.svg > out.txt 2> err.txt; echo \$?")
[ "$status" = 2 ] || fail "read-only chart: status $status"
[ "$(cat "$work/ro.svg")" = keep ] || fail "read-only chart: replaced"
[ ! -s "$work/out.txt" ] || fail "read-only chart: a report was printed"
grep -q 'keine Berechtigung' "$work/err.txt" || fail "read-only chart: $(cat "$work/err.txt")"

# 3. An output that is stdout, through a link to /proc/self/fd/1 or /dev/stdout, is refused.
for target in /proc/self/fd/1 /dev/stdout; do
  as_user "rm -f out.svg report.txt; ln -s $target out.svg"
  status=$(as_user "$setup --chart out.svg > report.txt 2> err.txt; echo \$?")
  [ "$status" = 2 ] || fail "chart to stdout as $target: status $status"
  [ ! -s "$work/report.txt" ] || fail "chart to stdout as $target: report.txt is not empty"
  grep -q 'Bericht' "$work/err.txt" || fail "chart to stdout as $target: $(cat "$work/err.txt")"
done

# 4. One file under two names (a hard link) is refused as named twice.
as_user 'echo a > a.svg; ln a.svg h.svg'
status=$(as_user "$setup --chart a.svg --card h.svg > out.txt 2> err.txt; echo \$?")
[ "$status" = 2 ] || fail "hard link: status $status"
[ "$(stat -c %i "$work/a.svg")" = "$(stat -c %i "$work/h.svg")" ] || fail "hard link: split"
grep -q 'zweimal' "$work/err.txt" || fail "hard link: $(cat "$work/err.txt")"

# 5. Ended by SIGPIPE: no temporary file is left.
for _ in 1 2 3 4 5; do as_user "$setup --chart c.svg --card c.pdf | true" || true; done
[ -z "$(leftovers)" ] || fail "SIGPIPE left: $(leftovers)"

# 6. Ended by SIGTERM while its report waits for a full pipe: the prepared
#    files are removed and none takes its place.
as_user 'rm -f c.svg c.pdf; mkfifo pipe
  exec 3<>pipe
  head -c 65536 /dev/zero >&3
  "$calc" --gas 32 --flow 12 --chart c.svg --card c.pdf >pipe 2>/dev/null &
  for _ in $(seq 100); do ls -A | grep -q "^\.c\.pdf\.nivalor-tmp-" && break; sleep 0.1; done
  ls -A | grep -q "^\.c\.pdf\.nivalor-tmp-" || echo "no temporary file while blocked" >&2
  kill -TERM $!
  wait $! || true' 2>"$scratch/blocked"
[ ! -s "$scratch/blocked" ] || fail "SIGTERM: $(cat "$scratch/blocked")"
[ -z "$(leftovers)" ] || fail "SIGTERM left: $(leftovers)"
[ ! -e "$work/c.svg" ] && [ ! -e "$work/c.pdf" ] || fail "SIGTERM: a file took its place"

# 7. What a killed run left beside a file is removed when it is next written:
#    a dead process's at once, a live one's once it is a day old.
as_user 'touch .c.svg.nivalor-tmp-2147483646-abcdef .c.svg.nivalor-tmp-1-abcdef
  touch -d "2 days ago" .c.svg.nivalor-tmp-1-ghijkl'
as_user "$setup --chart c.svg > /dev/null" || true
[ "$(leftovers)" = ".c.svg.nivalor-tmp-1-abcdef" ] || fail "stale temporaries: $(leftovers)"
as_user 'rm -f .c.svg.nivalor-tmp-1-abcdef'

# 8. A name as long as a name may be (255 bytes) is written.
long=$(printf 'x%.0s' $(seq 251)).svg
status=$(as_user "$setup --chart $long > /dev/null 2> err.txt; echo \$?")
[ "$status" != 2 ] && [ -s "$work/$long" ] || fail "255-byte name: status $status, $(cat "$work/err.txt")"

[ "$failures" -eq 0 ] || exit 1
echo "all or nothing: every case held"
