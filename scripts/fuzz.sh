#!/usr/bin/env bash
# fuzz.sh [TOTAL_SECONDS]: runs every fuzz target from its seed corpus (the
# regression inputs of past findings among them), sharing TOTAL_SECONDS
# (default 100) between the targets. Fails when any target finds a crash, a
# hang or a runaway allocation; the input that did it is kept under
# build/fuzz/artifacts/.
#   fuzz.sh 600 --each   gives every target the full time instead (local runs).
set -uo pipefail
cd "$(dirname "$0")/.."
total=${1:-100}
each=${2:-}
shopt -s nullglob
targets=(build/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz.sh: no fuzz targets built (bash scripts/build.sh fuzz)" >&2
  exit 1
fi
# Every file of the engine and the game is compiled with the fuzzer's coverage
# (CMakeLists.txt): code a target reaches without it is code the fuzzer cannot see.
if ! python3 - build/fuzz/compile_commands.json <<'PY'
import json, sys
try:
    entries = json.load(open(sys.argv[1]))
except (OSError, ValueError) as e:
    sys.exit("fuzz.sh: no compile commands of the fuzz build (%s)" % e)
blind = [e["file"] for e in entries
         if "/tools/" not in e["file"] and "-fsanitize=fuzzer-no-link" not in e.get("command", "")]
for f in blind:
    print("fuzz.sh: compiled without the fuzzer's coverage:", f)
sys.exit(1 if blind else 0)
PY
then
  exit 1
fi
secs=$total
[ "$each" = "--each" ] || secs=$(( total / ${#targets[@]} ))
[ "$secs" -ge 2 ] || secs=2
mkdir -p build/fuzz/artifacts build/fuzz/logs
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# A small quarantine and short allocation stacks: the readers allocate a great deal per input.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16:malloc_context_size=5"
# Leaks are checked (an input whose run leaks is a finding); only third-party
# leaks we cannot release are let through, each with its reason, in scripts/lsan.supp.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0}
failed=()
for bin in "${targets[@]}"; do
  [ -x "$bin" ] || continue
  name=$(basename "$bin"); name=${name#fuzz_}
  work=$(mktemp -d)
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  log="build/fuzz/logs/$name.log"
  "$bin" -max_total_time="$secs" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/artifacts/$name-" "$work" "${seeds[@]}" >"$log" 2>&1
  rc=$?
  rm -rf "$work"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
  if [ $rc -ne 0 ]; then
    echo "fuzz $name: FAILED (exit $rc) after ${runs:-?} runs; log $log"
    grep -E 'ERROR|fuzz check failed|SUMMARY|Test unit written' "$log" | head -n 8
    failed+=("$name")
  else
    echo "fuzz $name: ${secs}s, ${runs:-?} runs, ${cov:-cov: ?}"
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz.sh: failing targets: ${failed[*]}" >&2
  exit 1
fi
