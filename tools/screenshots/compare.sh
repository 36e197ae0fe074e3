#!/usr/bin/env bash
# Plays the screenshot walk of script.py in every resource set (in English) with the software
# renderer and with the GL ES one, and compares each pair of screenshots with picturediff:
# OUTDIR/<set>_software/ and OUTDIR/<set>_gles/. Exits 1 when a pair is further apart than
# picturediff allows.
#
#   tools/screenshots/compare.sh OUTDIR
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
cmake --build "$build" -j4 --target zukdax-headless picturediff >/dev/null

status=0
for set in Resource480x320 Resource800x480 Resource1280x720 Resource1600x720; do
    python3 "$here/script.py" "$set" >"$out/$set.txt"
    for renderer in software gles; do
        mkdir -p "$out/${set}_$renderer"
        (cd "$out/${set}_$renderer" && "$host" --script "$out/$set.txt" --renderer "$renderer" >/dev/null)
    done
    for shot in "$out/${set}_software"/*.png; do
        "$build/tools/picturediff/picturediff" "$shot" "$out/${set}_gles/$(basename "$shot")" || status=1
    done
done
exit $status
