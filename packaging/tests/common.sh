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

# Shows what only one of two sorted lists holds, each under its heading.
report_difference() {
  local left_name=$1 left=$2 right_name=$3 right=$4
  echo "$left_name:" >&2
  comm -23 <(echo "$left") <(echo "$right") >&2
  echo "$right_name:" >&2
  comm -13 <(echo "$left") <(echo "$right") >&2
}

# Every file under ROOT must be one of LIST's paths below ROOT/usr, and every
# path of LIST must be there.
check_file_list() {
  local root=$1 list=$2 expected actual
  expected=$(sed 's|^|usr/|' "$list" | sort)
  actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
  if [ "$expected" != "$actual" ]; then
    report_difference "missing" "$expected" "not expected" "$actual"
    fail "the files under $root differ from $list"
  fi
  for program in "$root"/usr/bin/*; do
    [ -x "$program" ] || fail "$program is not executable"
  done
}
