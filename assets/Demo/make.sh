#!/usr/bin/env bash
# Makes every asset of the demo scene from its sources: the drawn frames packed into one
# sheet, a bitmap font from an installed Debian font, and two sounds. Rerunning gives the
# same files. sparks.plist is written by hand. Needs the generators' Debian packages:
# python3-pil, python3-fonttools, sox and lame.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tools="$here/../../tools"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 "$here/draw_frames.py" "$work/frames"
/usr/bin/python3 "$tools/sheetpack/sheetpack.py" "$work/frames" "$here/demo.plist"
/usr/bin/python3 "$tools/fontmake/fontmake.py" --font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
  --size 26 --colour ffd23c --outline 2 --outline-colour 3a1c00 --chars " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" \
  "$here/demo_font.fnt"
/usr/bin/python3 "$tools/soundmake/soundmake.py" "$here" qvclick qvstbg
