#!/usr/bin/env bash
# Regenerates the whole shipped asset tree, assets/Resource*/, from its readable sources:
# the art (tools/artmake), the layouts, texts, tuning and tracts (tools/contentmake), the
# bitmap fonts (tools/fontmake) and the sounds (tools/soundmake). Every generator gives the
# same bytes for the same sources, so the result matches what is committed.
#
#   tools/make-assets.sh            remakes assets/Resource*/
#   tools/make-assets.sh --check    makes them in a temporary folder and lists every file
#                                   that differs from the committed tree (exit 1 if any)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
tools="$root/tools"
assets="$root/assets"
list="$tools/artmake/frames.txt"
if [ "${1:-}" = "--check" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  assets="$work/assets"
  list="$work/frames.txt"
  mkdir -p "$assets"
fi
sets=(Resource480x320 Resource800x480 Resource1280x720 Resource1600x720)
languages=(EN ZH FR IT DE ES RU)
bold=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf

for set in "${sets[@]}"; do rm -rf "${assets:?}/$set"; done

"$tools/artmake/artmake.py" --list "$list" "$assets"
"$tools/contentmake/contentmake.py" "$assets"

# Digit fonts per set: the HUD's distance and the game-over score, in pixels of the set.
declare -A score_size=([Resource480x320]=22 [Resource800x480]=36 [Resource1280x720]=54)
declare -A score_outline=([Resource480x320]=2 [Resource800x480]=3 [Resource1280x720]=4)
declare -A big_size=([Resource480x320]=40 [Resource800x480]=66 [Resource1280x720]=98)
declare -A big_outline=([Resource480x320]=3 [Resource800x480]=4 [Resource1280x720]=6)
# The 20:9 set draws at the 16:9 set's scale.
score_size[Resource1600x720]=54
score_outline[Resource1600x720]=4
big_size[Resource1600x720]=98
big_outline[Resource1600x720]=6

for set in "${sets[@]}"; do
  "$tools/soundmake/soundmake.py" "$assets/$set"
  for language in "${languages[@]}"; do
    folder="$assets/$set/Localization/$language"
    "$tools/fontmake/fontmake.py" --font "$bold" --size "${score_size[$set]}" --chars "0123456789-" \
      --colour ffffff --outline "${score_outline[$set]}" --outline-colour 2a1c4a "$folder/k4vqvscore.fnt"
    "$tools/fontmake/fontmake.py" --font "$bold" --size "${big_size[$set]}" --chars "0123456789-" \
      --colour ffd23a --outline "${big_outline[$set]}" --outline-colour 7a3010 "$folder/k4vbmpfont_01.fnt"
  done
done

if [ "${1:-}" = "--check" ]; then
  status=0
  for set in "${sets[@]}"; do
    diff -rq "$root/assets/$set" "$assets/$set" || status=1
  done
  cmp -s "$list" "$tools/artmake/frames.txt" || { echo "tools/artmake/frames.txt differs"; status=1; }
  [ $status -eq 0 ] && echo "make-assets: the committed tree is what the generators make"
  exit $status
fi
