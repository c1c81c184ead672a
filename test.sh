#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
jobs=$(nproc)
# -g1 keeps the line tables the sanitizers' reports need and builds a quarter faster than -g
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPOP_SANITIZE=ON -DPOP_BUILD_TESTS=ON \
  -DPOP_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build build-test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 300
# every fuzz target, briefly: they keep building (with clang, in build-fuzz/) and keep finding nothing
scripts/fuzz.sh --brief
