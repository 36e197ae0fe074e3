#!/usr/bin/env bash
# Folds what long runs found (BUILD/fuzz/long/<target>/) into fuzz/corpus/<target>/ and
# shrinks the corpus to the fewest inputs that keep its coverage (libFuzzer's -merge=1).
# Inputs named finding-* (mended findings, kept on purpose) always stay.
# Usage: fuzz/merge-corpus.sh BUILD [TARGET...]   (default: every target)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: $0 BUILD [TARGET...]}" && pwd)"
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in "$repo"/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
for target in "${targets[@]}"; do
  corpus="$repo/fuzz/corpus/$target"
  merged="$(mktemp -d)"
  mkdir -p "$build/fuzz/long/$target"
  "$build/fuzz/fuzz_$target" -merge=1 -timeout=10 -close_fd_mask=1 "$merged" "$corpus" "$build/fuzz/long/$target" \
    >"$build/fuzz/merge-$target.log" 2>&1
  find "$corpus" -maxdepth 1 -type f ! -name 'finding-*' -delete
  cp "$merged"/* "$corpus"/
  rm -rf "$merged"
  # libFuzzer names inputs by their SHA-1: drop the nameless copy of each kept finding.
  for f in "$corpus"/finding-*; do
    [ -e "$f" ] && rm -f "$corpus/$(sha1sum "$f" | cut -c1-40)"
  done
  echo "$target: $(ls "$corpus" | wc -l) inputs, $(du -sk "$corpus" | cut -f1) KiB"
done
