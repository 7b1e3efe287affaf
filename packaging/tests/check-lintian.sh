#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian finds no error and no warning in what dpkg-buildpackage made, read
# from its .changes (infos are printed; the package carries no overrides of
# its own that hide any).
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
changes=("$1"/nivalor_*.changes)
[ ${#changes[@]} -eq 1 ] && [ -f "${changes[0]}" ] || fail "no single .changes in $1"
deb=${changes[0]}
command -v lintian >/dev/null || fail "lintian missing (lintian)"
status=0
output=$(lintian --fail-on error,warning --display-info --show-overrides "$deb" 2>&1) || status=$?
[ -z "$output" ] || echo "$output"
[ "$status" -eq 0 ] || fail "lintian rejects $(basename "$deb") (status $status)"
! grep -qE '^[EW]: ' <<<"$output" || fail "lintian has errors or warnings about $(basename "$deb")"
# An override shows as "O:"; each one needs its reason in packaging/README.md.
! grep -qE '^O: ' <<<"$output" || fail "lintian tags of $(basename "$deb") are overridden"
echo "lintian: $(basename "$deb") has no error and no warning"
