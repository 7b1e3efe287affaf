#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without errors, warnings or hints.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
entry=$1
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate missing (desktop-file-utils)"
if ! output=$(desktop-file-validate "$entry" 2>&1) || [ -n "$output" ]; then
  echo "$output" >&2
  fail "desktop-file-validate rejects $entry"
fi
echo "$entry: valid"
