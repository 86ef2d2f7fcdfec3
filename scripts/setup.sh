#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need. Idempotent and quick
# when everything is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev lld
  libsdl2-dev libsdl2-mixer-dev libvorbis-dev libepoxy-dev
  libegl1-mesa-dev libgles2-mesa-dev libgl1-mesa-dri
  libfreetype-dev librsvg2-dev libcairo2-dev libstb-dev zlib1g-dev libpng-dev
  libbox2d-dev nlohmann-json3-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-terminus-otb
  sox
  python3 graphviz
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
