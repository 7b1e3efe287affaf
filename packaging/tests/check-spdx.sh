#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, build and script file names its licence and copyright holder in
# its first lines, as the copyright file says.
# Usage: check-spdx.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files)
else  # an unpacked source tarball
  files=$(find . -type f ! -path './build*' | sed 's|^\./||')
fi
missing=()
while IFS= read -r file; do
  case $file in
    fuzz/corpus/*) continue ;;
    *.cpp | *.h | *.h.in | *CMakeLists.txt | *.cmake | *.sh | *.py | *.supp | *.dict | *.1.in) ;;
    scripts/* | .ci/run) ;;
    *) continue ;;
  esac
  head -n 4 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' &&
    head -n 4 "$file" | grep -q 'SPDX-FileCopyrightText: [0-9]\{4\} Nivalor-Projekt' ||
    missing+=("$file")
done <<<"$files"
if [ ${#missing[@]} -ne 0 ]; then
  printf 'no SPDX header: %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "SPDX headers: all present"
