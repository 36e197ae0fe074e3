#!/usr/bin/env bash
# Installs the Debian 12 packages the project builds, tests and plays with.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config lld
  libexpat1-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev
  libfontconfig-dev fonts-liberation fonts-dejavu-core fonts-wqy-zenhei
  liblitehtml-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  clang
  openjdk-17-jdk-headless openjdk-17-jre
  python3 python3-pil python3-png python3-fonttools python3-cairo sox lame
  clang libclang-rt-14-dev
  xvfb xauth xdotool libx11-dev
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libjogl2-java
  emscripten chromium python3-brotli
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
