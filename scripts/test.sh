#!/usr/bin/env bash
# Installs what is missing, builds every test under the sanitizers and runs them all,
# then gives each fuzz target a short run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh test
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
if ls fuzz/*.cpp >/dev/null 2>&1; then
  bash scripts/build.sh fuzz
  bash scripts/fuzz.sh
fi
(cd build/test && ctest --output-on-failure -j "${JOBS:-$(nproc)}")
