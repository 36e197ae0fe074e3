#!/usr/bin/env bash
# Pictures of every screen's layouts in every resource set, for one language (EN unless
# given), in OUTDIR: the loading screen, the main menu, help over the menu, the run in its
# three poses (running, fused jump, split) and at night, pause and game over over the run.
# Needs the build's layoutshot (cmake --build build/release --target layoutshot).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:?usage: shots.sh OUTDIR [LANGUAGE]}
language=${2:-EN}
shot=${LAYOUTSHOT:-$root/build/release/tools/layoutshot/layoutshot}
mkdir -p "$out"
game=(Layouts/gameworld.xml Layouts/hud.xml)

for folder in "$root"/assets/Resource*/; do
  set=$(basename "$folder")
  take() { "$shot" "$root/assets" "$set" "$language" "$out/$set-$language-$1.png" "${@:2}" >/dev/null; }
  take loading Layouts/loading.xml
  take mainmenu Layouts/mainmenu.xml
  take help --under Layouts/mainmenu.xml Layouts/help.xml
  for pose in run fused split; do take "game-$pose" --pose "$pose" "${game[@]}"; done
  take game-night --night "${game[@]}"
  take pause --under Layouts/gameworld.xml Layouts/pausemenu.xml
  take gameover --under Layouts/gameworld.xml Layouts/gameover.xml
done
echo "pictures in $out"
