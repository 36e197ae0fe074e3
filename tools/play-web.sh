#!/usr/bin/env bash
# Installs what the project needs, builds the web page and serves it, on 127.0.0.1 by
# default; `tools/play-web.sh 0.0.0.0` serves it to the whole network (a phone on the same
# one opens the address with this machine's name or address in place of 0.0.0.0).
set -euo pipefail
cd "$(dirname "$0")/.."

bind=${1:-127.0.0.1}
port=${2:-8080}
bash tools/setup.sh
bash tools/build-web.sh
echo "The game is at http://$bind:$port/ (Ctrl+C ends it)"
exec /usr/bin/python3 -m http.server "$port" --bind "$bind" --directory build/web/site
