#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test the game. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  libsdl2-dev libepoxy-dev libgl1-mesa-dri libegl1 xvfb xauth
  libbullet-dev librecast-dev
  libopenal-dev libsndfile1-dev libmpg123-dev
  libsqlite3-dev libssl-dev libzip-dev zlib1g-dev
  libfreetype-dev libfribidi-dev fonts-noto-core
  nlohmann-json3-dev libstb-dev libglm-dev libcli11-dev libtinygltf-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
