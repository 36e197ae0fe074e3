#!/usr/bin/env bash
# Seeds fuzz/corpus/<target>/ from the asset tree and the test fixtures: each file that a
# target reads, and for the readers of several files (configuration, text tables) the
# files of one folder joined at the separator line. Seeds are named by the SHA-1 of their
# bytes, as libFuzzer names what it adds, so running this again adds only new files.
# Usage: fuzz/seed-corpus.sh [TREE...]   (default: the repository's assets/ and tests/fixtures/)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
corpus="$repo/fuzz/corpus"
trees=("$@")
[ ${#trees[@]} -gt 0 ] || trees=("$repo/assets" "$repo/tests/fixtures")
separator=$'\n--8<--\n'

add() {  # add TARGET FILE...: one seed of the files' bytes joined at the separator
  local target="$1" tmp
  shift
  tmp="$(mktemp)"
  local first=1
  for f in "$@"; do
    [ $first -eq 1 ] || printf '%s' "$separator" >>"$tmp"
    first=0
    [ -f "$f" ] && cat "$f" >>"$tmp"
  done
  mkdir -p "$corpus/$target"
  mv "$tmp" "$corpus/$target/$(sha1sum "$tmp" | cut -c1-40)"
}

each() {  # each TARGET PATTERN...: one seed per file whose path matches
  local target="$1"
  shift
  local args=()
  for p in "$@"; do args+=(-o -path "$p"); done
  while IFS= read -r -d '' f; do add "$target" "$f"; done < <(find "${trees[@]}" -type f \( -false "${args[@]}" \) -print0)
}

each settings '*.tract' '*.txt' '*.cfg'
each tract '*.tract'
each tuning '*/qvconfig.txt'
each positions '*/qvplaypos.txt'
each plist '*.plist' '*.anim' '*.tab'
each sax '*/sax/*.xml' '*config.xml' '*/Localization/*.xml'
each layout '*/Layouts/*.xml'
each tab '*.tab'
each anim '*.anim'
each sheet '*/Sprites/*.plist' '*/render/*.plist' '*/Background/*.plist' '*/Demo/demo.plist'
each particles '*/sparks.plist' '*/stars.plist' '*/Particles/*.plist'
each pictures '*/render/*.png' '*/Sprites/k4vstar.png' '*/Demo/spark.png'
each fnt '*.fnt'
each html '*.html'
while IFS= read -r -d '' first; do
  dir="$(dirname "$first")"
  add configuration "$dir/01config.xml" "$dir/02config.xml" "$dir/03config.xml"
done < <(find "${trees[@]}" -name '01config.xml' -print0)
# Resource sets: the first two sets' files, and each file alone.
mapfile -d '' configs < <(find "${trees[@]}" -name res.cfg -print0 | sort -z)
[ ${#configs[@]} -lt 2 ] || add rescfg "${configs[0]}" "${configs[1]}"
for f in "${configs[@]}"; do add rescfg "$f"; done
while IFS= read -r -d '' data; do
  root="$(dirname "$(dirname "$(dirname "$(dirname "$data")")")")"
  language="$(basename "$(dirname "$data")")"
  add texttables "$data" "$root/Localization/$language/formating.xml" "$root/Localization/$language/string.xml"
done < <(find "${trees[@]}" -path '*/Localization/Text/*/data.xml' -print0)
# File paths: a language index byte, then the resource folder and the name.
for seed in '\000\n--8<--\na.txt' '\002Res\n--8<--\nLocalization/EN/b.txt' '\004Res/\n--8<--\nLocalization/EN/test.lang' \
            '\000\n--8<--\n../outside.txt' '\001Res\n--8<--\n/etc/hostname'; do
  tmp="$(mktemp)"
  printf "$seed" >"$tmp"
  mkdir -p "$corpus/filepaths"
  mv "$tmp" "$corpus/filepaths/$(sha1sum "$tmp" | cut -c1-40)"
done
