#!/usr/bin/env bash
# Long fuzzing runs over the libFuzzer build (configured with -DZUKDAX_FUZZ=ON by clang).
# Each target runs for SECONDS, at most JOBS at a time (default 4), and goes on past a
# finding: new inputs land in BUILD/fuzz/long/<target>/, findings in BUILD/fuzz/findings/
# as <target>-crash-..., -leak-..., -timeout-... or -oom-..., and each target's log in
# BUILD/fuzz/logs/. Nothing is written into fuzz/corpus: copy a mended finding there by hand.
# Usage: fuzz/run-long.sh BUILD SECONDS [TARGET...]   (default: every target)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: $0 BUILD SECONDS [TARGET...]}" && pwd)"
seconds="${2:?usage: $0 BUILD SECONDS [TARGET...]}"
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in "$repo"/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
mkdir -p "$build/fuzz/findings" "$build/fuzz/logs"

run() {
  local target="$1"
  mkdir -p "$build/fuzz/long/$target"
  "$build/fuzz/fuzz_$target" "$build/fuzz/long/$target" "$repo/fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=1 \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -artifact_prefix="$build/fuzz/findings/$target-" >"$build/fuzz/logs/$target.log" 2>&1 || true
  echo "$target: $(grep -c '^==[0-9]*==ERROR\|deadly signal\|Test unit written' "$build/fuzz/logs/$target.log" || true) reports, log $build/fuzz/logs/$target.log"
}
export -f run
export build repo seconds
printf '%s\n' "${targets[@]}" | xargs -P "${JOBS:-4}" -I{} bash -c 'run {}'
ls "$build/fuzz/findings"
