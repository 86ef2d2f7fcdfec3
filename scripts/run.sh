#!/usr/bin/env bash
# Installs what is missing, builds the game optimised and starts it.
# With no display the game runs on the offscreen video driver.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
fi
# Huge pages under the C library's large blocks (the game would otherwise start itself again to ask for them).
export GLIBC_TUNABLES=${GLIBC_TUNABLES:-glibc.malloc.hugetlb=1}
exec build/release/orvandel "$@"
