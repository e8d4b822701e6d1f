#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-test/, runs every test with CTest, then runs each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh
jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOPLI_TESTS=ON -DMOPLI_SANITIZE=ON >/dev/null
cmake --build build-test -j "$jobs"
# The screenshot tests need a GL context: the offscreen driver gives one without an X server.
(cd build-test && ctest --output-on-failure -j "$jobs" --timeout 900)

# Fuzzing: a separate clang build, each target for FUZZ_SECONDS over its committed corpus.
if [ -n "$(ls fuzz/*_fuzz.cpp 2>/dev/null)" ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOPLI_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j "$jobs"
  for src in fuzz/*_fuzz.cpp; do
    name=$(basename "$src" .cpp)
    corpus="fuzz/corpus/$name"
    mkdir -p "build-fuzz/corpus/$name"
    echo "[fuzz] $name for ${FUZZ_SECONDS:-30} s"
    ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=dummy MOPLI_CONTENT="$PWD/content" \
      "./build-fuzz/fuzz/$name" -max_total_time="${FUZZ_SECONDS:-30}" -print_final_stats=0 \
      "build-fuzz/corpus/$name" $( [ -d "$corpus" ] && echo "$corpus" ) 2>&1 | tail -n 3
  done
fi
echo "[test] all tests passed"
