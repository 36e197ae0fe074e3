#!/usr/bin/env bash
# Makes the screenshots of a player's way through the game, in every resource set and in
# English, Russian and Chinese: OUTDIR/<set>_<language>/NN_step.png.
#
#   tools/screenshots/make.sh OUTDIR
#
# The headless host plays the walk of script.py in each set and language, twice, each time
# with a data folder of its own: once with a stored best distance of 2500, which the run
# does not reach (the menu and the game-over pop-up show that best), and once with a best of
# 10, which it beats (OUTDIR/<set>_<language>_newbest/: the "New best!" moment).
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
out="$(mkdir -p "$1" && cd "$1" && pwd)"
build="$repo/build/release"
host="$build/hosts/headless/zukdax-headless"

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 --target zukdax-headless >/dev/null

sets=(Resource480x320 Resource800x480 Resource1280x720 Resource1600x720)
languages=(EN RU ZH)

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
declare -A stored=([best]=2500 [newbest]=10) suffix=([best]="" [newbest]=_newbest)

for set in "${sets[@]}"; do
    python3 "$here/script.py" "$set" >"$out/$set.txt"
    for language in "${languages[@]}"; do
        for pass in best newbest; do
            folder="$out/${set}_$language${suffix[$pass]}"
            mkdir -p "$folder" "$data/$pass/zukdax"
            echo "${stored[$pass]} BestDistance" >"$data/$pass/zukdax/stored-integers.txt"
            (cd "$folder" && XDG_DATA_HOME="$data/$pass" "$host" --script "$out/$set.txt" --lang "${language,,}" >/dev/null)
        done
    done
done
echo "screenshots in $out"
