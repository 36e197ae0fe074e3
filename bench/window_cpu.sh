#!/usr/bin/env bash
# The CPU the windows take on the idle main menu over 10 s, on a virtual display, with each
# renderer, in one run: the desktop window (SDL's renderer, then GL ES), and the JVM window
# (frames drawn offscreen and copied into it, then drawn into its GL ES surface). Both draw
# 60 frames a second, so the CPU per frame is the share over 60. Under Xvfb every GL draws
# with Mesa's software rasteriser.
#
#   bench/window_cpu.sh          (from the repository's root, after a release build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
display=:$((60 + RANDOM % 30))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null' EXIT
sleep 1

ticks() { awk '{print $14+$15}' "/proc/$1/stat"; }

# Prints "NAME: N% of a core, M ms a frame" for the command, measured from 8 s to 18 s.
measure() {
    local name=$1
    shift
    DISPLAY=$display SDL_AUDIODRIVER=dummy "$@" >/dev/null 2>&1 &
    local p=$!
    sleep 8
    local a
    a=$(ticks $p)
    sleep 10
    local used=$(( $(ticks $p) - a ))
    kill $p 2>/dev/null || true
    wait $p 2>/dev/null || true
    awk -v used="$used" -v hz="$(getconf CLK_TCK)" -v name="$name" \
        'BEGIN { share = used / hz / 10; printf "%-34s %5.1f%% of a core, %5.2f ms a frame\n", name, share * 100, share * 1000 / 60 }'
}

jars=/usr/share/java/jogl2.jar:/usr/share/java/gluegen2-rt.jar
# Run in the background, the function becomes the VM itself.
jvm() {
    exec java -Dzukdax.library=$build/hosts/jni/libzukdax.so -cp $build/java/classes:$jars "$@" net.zukdax.game.GameActivity assets
}
measure "desktop window, SDL's renderer" $build/hosts/desktop/zukdax
measure "desktop window, GL ES" $build/hosts/desktop/zukdax --renderer gles
measure "JVM window, copied frames" jvm -Dzukdax.surface=software
measure "JVM window, GL ES surface" jvm
