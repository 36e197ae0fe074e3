#!/usr/bin/env bash
# Makes the screenshots of a player's way through the game, in every resource set and in
# English, Russian and Chinese: OUTDIR/<set>_<language>/NN_step.png.
#
#   tools/screenshots/make.sh OUTDIR
#
# The headless host plays the walk of script.py in each set and language.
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

for set in "${sets[@]}"; do
    python3 "$here/script.py" "$set" >"$out/$set.txt"
    for language in "${languages[@]}"; do
        folder="$out/${set}_$language"
        mkdir -p "$folder"
        (cd "$folder" && "$host" --script "$out/$set.txt" --lang "${language,,}" >/dev/null)
    done
done
echo "screenshots in $out"
