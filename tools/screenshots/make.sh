#!/usr/bin/env bash
# Makes the screenshots of a player's way through the game, in every resource set and in
# English, Russian and Chinese: OUTDIR/<set>_<language>/NN_step.png.
#
#   tools/screenshots/make.sh OUTDIR
#
# The headless host plays the walk of script.py in each set. A host without --lang plays
# it in English only; the other languages then come from the screen pictures test, which
# draws the way in (splash to help) over the game's assets in any language.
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
pictures="$build/tests/Classes_screens_tests"

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 --target zukdax-headless Classes_screens_tests >/dev/null

sets=(Resource480x320 Resource800x480 Resource1280x720)
languages=(EN RU ZH)
if "$host" --help | grep -q -- --lang; then has_lang=1; else has_lang=0; fi

for set in "${sets[@]}"; do
    python3 "$here/script.py" "$set" >"$out/$set.txt"
    for language in "${languages[@]}"; do
        folder="$out/${set}_$language"
        mkdir -p "$folder"
        if [ "$language" = EN ] || [ "$has_lang" = 1 ]; then
            lang=()
            [ "$has_lang" = 1 ] && lang=(--lang "${language,,}")
            (cd "$folder" && "$host" --script "$out/$set.txt" "${lang[@]}" >/dev/null)
        else
            size="${set#Resource}"
            ZUKDAX_SCREEN_ASSETS="$repo/assets" ZUKDAX_SCREEN_SIZE="$size" ZUKDAX_SCREEN_LANGUAGE="$language" \
                SDL_VIDEODRIVER=dummy "$pictures" --gtest_filter='ScreenPictures*' >/dev/null
            cp "$build/screenshots/${set}_${language}_"*.png "$folder/"
        fi
    done
done
echo "screenshots in $out"
