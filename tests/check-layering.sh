#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# With the include folders that a library exposes, its own headers compile and
# those of the layers above it, or of libraries it does not link, are not found.
# Usage: check-layering.sh CXX FOLDERS(":"-separated) OWN_HEADER FOREIGN_HEADER...
set -euo pipefail
cxx=$1
IFS=: read -r -a folders <<<"$2"
own=$3
shift 3
flags=(-std=c++20 -fsyntax-only -x c++ -)
for folder in "${folders[@]}"; do flags+=(-I "$folder"); done
fail() { echo "FAIL: $*" >&2; exit 1; }
compiles() { printf '#include %s\n' "$1" | "$cxx" "${flags[@]}" 2>"$scratch"; }
scratch=$(mktemp)
trap 'rm -f "$scratch"' EXIT
compiles "$own" || fail "its own header $own does not compile: $(head -5 "$scratch")"
for foreign in "$@"; do
  if compiles "$foreign"; then fail "$foreign is found, though the library may not use it"; fi
  # "No such file or directory" from GCC, "file not found" from Clang.
  grep -Eq "No such file|file not found" "$scratch" ||
    fail "$foreign fails for another reason: $(head -5 "$scratch")"
done
echo "layering: $own found, $* not"
