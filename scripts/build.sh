#!/usr/bin/env bash
# build.sh KIND: configures and builds one build tree under build/KIND.
#   release  optimised game and benchmarks
#   test     tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   fuzz     libFuzzer targets, built with clang
#   dev      tests as in 'test', one file at a time (quick rebuilds while working;
#            uses ccache when it is installed)
#   reltest  the tests optimised, without sanitizers: a test that leans on addresses or
#            on undefined behaviour fails here (ctest --test-dir build/reltest)
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
jobs=${JOBS:-$(nproc)}
case "$kind" in
  release) cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANDEL_TESTS=OFF -DORVANDEL_BENCH=ON \
             -DORVANDEL_UNITY=ON >/dev/null ;;
  test)    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" -DORVANDEL_SANITIZE=ON \
             -DCMAKE_EXE_LINKER_FLAGS="-fuse-ld=lld" \
             -DCMAKE_SHARED_LINKER_FLAGS="-fuse-ld=lld" -DORVANDEL_UNITY=ON -DORVANDEL_SHARED_CORE=ON >/dev/null ;;
  dev)     launcher=""; command -v ccache >/dev/null && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
           cmake -S . -B build/dev -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" -DORVANDEL_SANITIZE=ON \
             -DCMAKE_EXE_LINKER_FLAGS="-fuse-ld=lld" -DCMAKE_SHARED_LINKER_FLAGS="-fuse-ld=lld" \
             -DORVANDEL_SHARED_CORE=ON $launcher >/dev/null ;;
  reltest) launcher=""; command -v ccache >/dev/null && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
           cmake -S . -B build/reltest -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANDEL_TESTS=ON -DORVANDEL_UNITY=ON \
             $launcher >/dev/null ;;
  fuzz)    launcher=""; command -v ccache >/dev/null && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
           CC=clang CXX=clang++ cmake -S . -B build/fuzz $launcher -G Ninja -DCMAKE_BUILD_TYPE= -DORVANDEL_TESTS=OFF -DORVANDEL_FUZZ=ON >/dev/null ;;
  *) echo "build.sh: unknown build kind '$kind' (release, test, dev, reltest or fuzz)" >&2; exit 2 ;;
esac
cmake --build "build/$kind" -j "$jobs"
