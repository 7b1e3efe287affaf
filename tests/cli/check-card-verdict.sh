#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# nivalor-calc --card on A4 and A5 (PAPERSIZE): a card whose key figures have
# warnings says "NICHT TAUCHEN" and how many above them, one with notices only
# "Hinweise beachten", a clean one neither, as the report's JSON counts them (a
# plan's key figures are its practical plan where it has one: then as the setup
# check counts the problems of those values);
# every page, in a PDF and an SVG, carries the title (naming the key figures'
# gas and flow) and "Seite n von m"; in
# English as well, with the plural's forms.
# Usage: check-card-verdict.sh NIVALOR_CALC
set -euo pipefail
calc=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# nivalor-calc in LANGUAGE on PAPER: status 0, or 3 where the plan has warnings.
run() {  # PAPER LANGUAGE, then the options
  local paper=$1 language=$2 locale=de_DE.UTF-8 status=0
  shift 2
  [ "$language" = en ] && locale=en_GB.UTF-8
  env PAPERSIZE="$paper" LANGUAGE="$language" LC_ALL="$locale" "$calc" "$@" || status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 3 ] || fail "nivalor-calc $*: status $status"
}
# The warnings and notices of the values a card's key figures show, counted in
# the report's JSON: "WARNINGS NOTICES". For a plan with a practical plan, those
# of its gas and flow on a short dive with gas to spare, as the setup check finds them.
counts() {
  local practical
  practical=$(run a4 de "$@" --json | python3 -c 'import json, sys
plan = json.load(sys.stdin).get("practical_plan")
print("%.1f %.1f" % (plan["fo2_percent"], plan["dosierung"]) if plan else "")')
  if [ -n "$practical" ]; then
    read -r gas flow <<<"$practical"
    set -- "$@" --gas "$gas" --flow "$flow" --time 3 --cylinder 30 --fill 300 --reserve 150
  fi
  run a4 de "$@" --json | awk '/^    "warnings": \[/ { list = "w" } /^    "notices": \[/ { list = "n" }
    /^    \]/ { list = "" } /"kind":/ { if (list == "w") w++; if (list == "n") n++ }
    END { print w + 0, n + 0 }'
}
pages_of() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
# The line number of the first line of TEXT that holds WORDS, or 0.
line_of() { { grep -nF -- "$2" <<<"$1" || echo 0; } | head -n 1 | cut -d: -f1; }

# The options of the plan NAME, into `options`.
options_of() {
  case $1 in
    start) options=() ;;
    deep) options=(--t-max 50 --vo2-max 1.0 --po2-max 1.4) ;;  # past the density limit
    wide) options=(--t-min 0 --t-max 40 --vo2-min 0.3 --vo2-max 2.5 --po2-min 0.2 --po2-max 1.4) ;;
    shallow) options=(--t-max 30 --vo2-min 0.5 --vo2-max 1.5 --po2-max 1.4) ;;
    holding) options=(--gas 32 --flow 12 --t-max 30 --vo2-min 0.5 --vo2-max 1.5 --po2-max 1.4
      --cylinder 7 --reserve 70 --time 5) ;;
  esac
}
checked=0 bands=0 clean=0
for name in start wide deep shallow holding; do
  options_of "$name"
  read -r warnings notices < <(counts "${options[@]}")
  headline="" count=""
  if [ "$warnings" -gt 0 ]; then
    headline="NICHT TAUCHEN" count="$warnings Warnungen"
    [ "$warnings" -eq 1 ] && count="1 Warnung"
  elif [ "$notices" -gt 0 ]; then
    headline="Hinweise beachten" count="$notices Hinweise"
    [ "$notices" -eq 1 ] && count="1 Hinweis"
  fi
  for paper in a4 a5; do
    file=$name-$paper.pdf
    run "$paper" de "${options[@]}" --card "$file" >/dev/null
    pages=$(pages_of "$file")
    [ "$pages" -ge 1 ] || fail "$file: no pages"
    for ((page = 1; page <= pages; page++)); do
      text=$(pdftotext -f "$page" -l "$page" "$file" -)
      # The title names the gas and flow of the key figures.
      grep -qE "Nivalor – [0-9]+,[0-9] % O2, [0-9]+,[0-9] l/min" <<<"$text" ||
        fail "$file, page $page: no title"
      grep -qF "Seite $page von $pages" <<<"$text" || fail "$file, page $page: no page number"
      checked=$((checked + 1))
    done
    first=$(pdftotext -f 1 -l 1 "$file" -)
    # The first key figure's caption: the gas to mix, or the plan's own gas.
    at_figure=$({ grep -nE "Mischen|Dosiergas" <<<"$first" || echo 0; } | head -n 1 | cut -d: -f1)
    [ "$at_figure" -gt 0 ] || fail "$file: no key figures"
    if [ -n "$headline" ]; then
      at_band=$(line_of "$first" "$headline")
      if [ "$at_band" -eq 0 ] || [ "$at_band" -ge "$at_figure" ]; then
        fail "$file: \"$headline\" not above the key figures: $first"
      fi
      grep -qF "$count zu den Werten dieser Karte" <<<"$first" || fail "$file: no \"$count\""
    fi
    all=$(pdftotext "$file" -)
    for other in "NICHT TAUCHEN" "Hinweise beachten"; do
      [ "$other" = "$headline" ] && continue
      ! grep -qF "$other" <<<"$all" || fail "$file: \"$other\" on a card whose figures are not so"
    done
  done
  if [ -n "$headline" ]; then bands=$((bands + 1)); else clean=$((clean + 1)); fi
done
if [ "$bands" -eq 0 ] || [ "$clean" -eq 0 ]; then
  fail "the plans no longer give a band and a clean card"
fi

# The SVG of a card over two pages numbers both, from the start.
run a5 de --card start.svg >/dev/null
pages=$(pages_of start-a5.pdf)
[ "$pages" -ge 2 ] || fail "the start plan's A5 card has $pages page(s); this check needs two or more"
for ((page = 1; page <= pages; page++)); do
  grep -qF "Seite $page von $pages" start.svg || fail "start.svg: no \"Seite $page von $pages\""
done

# In English, with the plural's forms: the cards of two plans without a practical plan.
forms=""
for name in wide deep; do
  options_of "$name"
  read -r warnings _ < <(counts "${options[@]}")
  [ "$warnings" -gt 0 ] || continue
  run a5 en "${options[@]}" --card "$name-en.pdf" >/dev/null
  english=$(pdftotext "$name-en.pdf" -)
  said="$warnings warnings on the values of this card; the reasons follow below"
  [ "$warnings" -eq 1 ] && said="1 warning on the values of this card; the reason follows below"
  pages=$(pages_of "$name-en.pdf")
  for words in "DO NOT DIVE" "$said" "Page 1 of $pages" "Page $pages of $pages"; do
    grep -qF "$words" <<<"$english" || fail "$name-en.pdf: no \"$words\""
  done
  forms+=$([ "$warnings" -eq 1 ] && echo one || echo many)
done
[[ $forms == *one* && $forms == *many* ]] || fail "the English cards no longer give both forms"
echo "card verdicts: $checked pages with their title and number; $bands bands above the key" \
  "figures, $clean clean cards"
