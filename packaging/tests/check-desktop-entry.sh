#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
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
