#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The two programs configure and build in Release as a distribution builds
# them: without the test suite and the benchmarks (so with nothing but Qt and
# the compiler), in a folder of their own, with the distribution's flags from
# dpkg-buildflags and _FORTIFY_SOURCE=3 in CPPFLAGS, which the build must not
# define a second time ("redefined"), and with NIVALOR_WERROR=ON: no warning at
# all. One build covers both: what builds with -Werror builds without it.
# Without NIVALOR_WERROR our code gets no -Werror: that the configure step shows
# alone (a newer compiler's new warnings must not fail a distribution's build).
# Usage: check-release-build.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
source_dir=$1
build=$2
rm -rf "$build" "$build-plain"
options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNIVALOR_BUILD_BENCH=OFF)
command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
command -v dpkg-buildflags >/dev/null || fail "dpkg-buildflags missing (dpkg-dev)"
cppflags="$(dpkg-buildflags --get CPPFLAGS | sed 's/-D_FORTIFY_SOURCE=[0-9]//') -D_FORTIFY_SOURCE=3"
# CMake reads no CPPFLAGS; debhelper passes them with CXXFLAGS, and so does this.
export CPPFLAGS=$cppflags
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags"
export LDFLAGS=$(dpkg-buildflags --get LDFLAGS)

configure() {
  local folder=$1 werror=$2
  cmake -S "$source_dir" -B "$folder" -G Ninja "${options[@]}" -DNIVALOR_WERROR="$werror" \
    >"$folder.configure.log" 2>&1 ||
    { cat "$folder.configure.log" >&2; fail "configure with NIVALOR_WERROR=$werror failed"; }
  if grep -qE '^(GTest|GTEST|benchmark)[A-Za-z_]*:' "$folder/CMakeCache.txt"; then
    fail "a build without tests and benchmarks still looks for GoogleTest or Google Benchmark"
  fi
}

# The compile commands of a distribution's default: -Werror=format-security
# (Debian's hardening) is no -Werror.
configure "$build-plain" OFF
commands=$(grep -c '"command"' "$build-plain/compile_commands.json")
[ "$commands" -gt 0 ] || fail "the configure step wrote no compile commands"
if grep -qE -- '-Werror( |")' "$build-plain/compile_commands.json"; then
  fail "NIVALOR_WERROR=OFF still compiles with -Werror"
fi
rm -rf "$build-plain" "$build-plain.configure.log"

configure "$build" ON
grep -qE -- '-Werror( |")' "$build/compile_commands.json" ||
  fail "NIVALOR_WERROR=ON compiles without -Werror"
cmake --build "$build" >"$build.log" 2>&1 || { tail -n 60 "$build.log" >&2; fail "build failed"; }
[ -x "$build/src/cli/nivalor-calc" ] && [ -x "$build/src/window/nivalor" ] ||
  fail "the two programs were not built"
# -Werror turns the compiler's warnings into errors, not the linker's.
if grep -qE 'redefined|warning:' "$build.log"; then
  grep -E -B2 -A4 'redefined|warning:' "$build.log" | head -n 40 >&2
  fail "the build warns"
fi
"$build/src/cli/nivalor-calc" --version >/dev/null || fail "nivalor-calc does not run"
echo "both programs built in Release with the distribution's flags and -Werror," \
  "without a warning ($commands sources)"
