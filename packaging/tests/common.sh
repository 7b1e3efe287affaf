# shellcheck shell=bash
# Shared by the packaging checks; sourced, not run.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A temporary directory removed when the script ends.
make_scratch() {
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
}

# Every file under ROOT must be one of LIST's paths below ROOT/usr, and every
# path of LIST must be there.
check_file_list() {
  local root=$1 list=$2 expected actual
  expected=$(sed 's|^|usr/|' "$list" | sort)
  actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
  if [ "$expected" != "$actual" ]; then
    echo "missing:" >&2
    comm -23 <(echo "$expected") <(echo "$actual") >&2
    echo "not expected:" >&2
    comm -13 <(echo "$expected") <(echo "$actual") >&2
    fail "the files under $root differ from $list"
  fi
  for program in "$root"/usr/bin/*; do
    [ -x "$program" ] || fail "$program is not executable"
  done
}
