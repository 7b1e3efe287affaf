#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM ARGS... as a user without privileges: as it is where that is
# already so, else (as root) as "nobody", from a copy of PROGRAM in a folder
# that user can read. Permission cases mean nothing to root, who reads and
# writes every file.
# Usage: run-unprivileged.sh PROGRAM [ARGS...]
set -euo pipefail
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" "$@"
fi
command -v setpriv >/dev/null || { echo "setpriv missing (util-linux)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
cp "$program" "$scratch/"
copy=$scratch/$(basename "$program")
chmod 755 "$copy"
cd "$scratch"
# A new process group and no parent's environment beyond what the program needs.
setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env -i PATH=/usr/bin:/bin HOME="$scratch" TMPDIR=/tmp LC_ALL="${LC_ALL:-C.UTF-8}" \
  QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$copy" "$@"
