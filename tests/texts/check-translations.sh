#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations are whole: lupdate finds in the sources exactly the texts each
# .ts file holds (none new, none vanished), and none of them is unfinished.
# Usage: check-translations.sh LUPDATE TS_FILE SOURCE_DIR...
set -euo pipefail
lupdate=$1
ts=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
copy=$scratch/$(basename "$ts")
cp "$ts" "$copy"
"$lupdate" -silent -tr-function-alias translate+=Tr -source-language de -locations none \
  -no-obsolete -extensions cpp,h "$@" -ts "$copy"
if ! diff -u "$ts" "$copy" >"$scratch/diff"; then
  echo "$ts is not up to date with the sources (cmake --build build --target nivalor_texts_lupdate):" >&2
  cat "$scratch/diff" >&2
  status=1
fi
unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
if [ "$unfinished" -ne 0 ]; then
  echo "$ts: $unfinished translations unfinished" >&2
  status=1
fi
[ $status -eq 0 ] && echo "translations: whole"
exit $status
