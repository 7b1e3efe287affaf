#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# nivalor-calc --card on A4 and A5 (PAPERSIZE): a card whose key figures have
# warnings says "NICHT TAUCHEN" and how many above them, one with notices only
# "Hinweise beachten", a clean one neither; every page, in a PDF and an SVG,
# carries the title and "Seite n von m"; in English as well.
# Usage: check-card-verdict.sh NIVALOR_CALC
set -euo pipefail
calc=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# A card drawn on PAPER in LANGUAGE: status 0, or 3 where the plan has warnings.
card() {  # PAPER LANGUAGE FILE, then the plan's options
  local paper=$1 language=$2 file=$3 locale=de_DE.UTF-8 status=0
  shift 3
  [ "$language" = en ] && locale=en_GB.UTF-8
  env PAPERSIZE="$paper" LANGUAGE="$language" LC_ALL="$locale" "$calc" "$@" --card "$file" \
    >/dev/null || status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 3 ] || fail "$file: status $status"
}
pages_of() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
# The line number of the first line of TEXT that holds WORDS, or 0.
line_of() { grep -nF -- "$2" <<<"$1" | head -n 1 | cut -d: -f1 || true; }

warned=()  # the start plan: two warnings
noticed=(--t-min 0 --t-max 40 --vo2-min 0.3 --vo2-max 2.5 --po2-min 0.2 --po2-max 1.4)
one_warning=(--t-max 30 --vo2-min 0.5 --vo2-max 1.5 --po2-max 1.4)
clean=(--gas 32 --flow 12 --t-max 30 --vo2-min 0.5 --vo2-max 1.5 --po2-max 1.4 --cylinder 7
  --reserve 70 --time 5)
checked=0
for paper in a4 a5; do
  # NAME, the band's headline ("" for none), its count, the first key figure's caption.
  while IFS='|' read -r name headline count figure; do
    case $name in
      warned) options=("${warned[@]}") ;;
      noticed) options=("${noticed[@]}") ;;
      one_warning) options=("${one_warning[@]}") ;;
      clean) options=("${clean[@]}") ;;
    esac
    file=$name-$paper.pdf
    card "$paper" de "$file" "${options[@]}"
    pages=$(pages_of "$file")
    [ "$pages" -ge 1 ] || fail "$file: no pages"
    for ((page = 1; page <= pages; page++)); do
      text=$(pdftotext -f "$page" -l "$page" "$file" -)
      grep -qE "Nivalor – (Gasplanung für ein aktives SCR|Prüfung einer Ausrüstung)" <<<"$text" ||
        fail "$file, page $page: no title"
      grep -qF "Seite $page von $pages" <<<"$text" || fail "$file, page $page: no page number"
      checked=$((checked + 1))
    done
    first=$(pdftotext -f 1 -l 1 "$file" -)
    at_figure=$(line_of "$first" "$figure")
    [ "${at_figure:-0}" -gt 0 ] || fail "$file: no key figure $figure"
    if [ -n "$headline" ]; then
      at_band=$(line_of "$first" "$headline")
      [ "${at_band:-0}" -gt 0 ] && [ "$at_band" -lt "$at_figure" ] ||
        fail "$file: \"$headline\" not above the key figures: $first"
      grep -qF "$count" <<<"$first" || fail "$file: no \"$count\""
    fi
    all=$(pdftotext "$file" -)
    for other in "NICHT TAUCHEN" "Hinweise beachten"; do
      [ "$other" = "$headline" ] && continue
      ! grep -qF "$other" <<<"$all" || fail "$file: \"$other\" on a card that is not so"
    done
  done <<'CASES'
warned|NICHT TAUCHEN|2 Warnungen zu den Werten dieser Karte|%O2 Dosiergas
one_warning|NICHT TAUCHEN|1 Warnung zu den Werten dieser Karte|%O2 Dosiergas
noticed|Hinweise beachten|4 Hinweise zu den Werten dieser Karte|%O2 Dosiergas
clean|||Dosiergas
CASES
done

# The SVG of a card over two pages numbers both, from the start.
card a5 de warned.svg
pages=$(pages_of warned-a5.pdf)
[ "$pages" -ge 2 ] || fail "the warned A5 card has $pages page(s); this check needs two or more"
for ((page = 1; page <= pages; page++)); do
  grep -qF "Seite $page von $pages" warned.svg || fail "warned.svg: no \"Seite $page von $pages\""
done

# In English, with the plural's forms.
card a5 en warned-en.pdf
card a5 en one-en.pdf "${one_warning[@]}"
english=$(pdftotext warned-en.pdf -)$'\n'$(pdftotext one-en.pdf -)
for words in "DO NOT DIVE" "2 warnings on the values of this card" \
  "1 warning on the values of this card; the reason follows" "Page 1 of $pages" \
  "Page $pages of $pages"; do
  grep -qF "$words" <<<"$english" || fail "English card: no \"$words\""
done
echo "card verdicts: $checked pages with their title and number; bands above the key figures"
