#!/usr/bin/env bash
# Installs what is missing, checks the layers of the source tree, builds every test
# under the sanitizers and runs them all, then gives each fuzz target a short run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The layers and loops of the source tree first: it takes a second.
python3 scripts/structure.py --check
# Every mutable static of the game layer listed with its owner and kind.
python3 scripts/statics.py --check
bash scripts/build.sh test
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Leaks are checked: only third-party leaks we cannot release are let
# through, each with its reason, in scripts/lsan.supp.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
if ls fuzz/*.cpp >/dev/null 2>&1; then
  bash scripts/build.sh fuzz
  bash scripts/fuzz.sh
fi
(cd build/test && ctest --output-on-failure -j "${JOBS:-$(nproc)}")
