#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo passes appstreamcli validate with no error, warning or info;
# pedantic notes are printed but accepted.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
metainfo=$1
command -v appstreamcli >/dev/null || fail "appstreamcli missing (appstream)"
status=0
output=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || status=$?
echo "$output"
[ "$status" -eq 0 ] || fail "appstreamcli validate rejects $metainfo"
! grep -q '^I:' <<<"$output" || fail "appstreamcli validate has infos about $metainfo"
