#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The two programs configure and build in Release as a distribution builds
# them: without the test suite and the benchmarks (so with nothing but Qt and
# the compiler), in a folder of their own.
#   distribution: without -Werror, with the distribution's flags from
#     dpkg-buildflags and _FORTIFY_SOURCE=3 in CPPFLAGS, which the build must
#     not define a second time ("redefined");
#   werror: with -Werror and no flags from outside: no warning at all.
# Usage: check-release-build.sh SOURCE_DIR BUILD_DIR distribution|werror
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
source_dir=$1
build=$2
kind=$3
rm -rf "$build"
options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNIVALOR_BUILD_BENCH=OFF)
command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
case $kind in
  distribution)
    command -v dpkg-buildflags >/dev/null || fail "dpkg-buildflags missing (dpkg-dev)"
    cppflags="$(dpkg-buildflags --get CPPFLAGS | sed 's/-D_FORTIFY_SOURCE=[0-9]//') -D_FORTIFY_SOURCE=3"
    # CMake reads no CPPFLAGS; debhelper passes them with CXXFLAGS, and so does this.
    export CPPFLAGS=$cppflags
    export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags"
    export LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
    options+=(-DNIVALOR_WERROR=OFF)
    ;;
  werror)
    unset CPPFLAGS CXXFLAGS LDFLAGS
    options+=(-DNIVALOR_WERROR=ON)
    ;;
  *) fail "no such build: $kind" ;;
esac
cmake -S "$source_dir" -B "$build" -G Ninja "${options[@]}" >"$build.configure.log" 2>&1 ||
  { cat "$build.configure.log" >&2; fail "$kind: configure failed"; }
if grep -qE '^(GTest|GTEST|benchmark)[A-Za-z_]*:' "$build/CMakeCache.txt"; then
  fail "$kind: a build without tests and benchmarks still looks for GoogleTest or Google Benchmark"
fi
cmake --build "$build" >"$build.log" 2>&1 || { tail -n 60 "$build.log" >&2; fail "$kind: build failed"; }
[ -x "$build/src/cli/nivalor-calc" ] && [ -x "$build/src/window/nivalor" ] ||
  fail "$kind: the two programs were not built"
if grep -qE 'redefined|warning:' "$build.log"; then
  grep -E -B2 -A4 'redefined|warning:' "$build.log" | head -n 40 >&2
  fail "$kind: the build warns"
fi
"$build/src/cli/nivalor-calc" --version >/dev/null || fail "$kind: nivalor-calc does not run"
echo "$kind: both programs built in Release without a warning ($(grep -c 'Building CXX' "$build.log") sources)"
