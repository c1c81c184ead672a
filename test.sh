#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test; then the
# portability checks (the tests with an unsigned char, every library compiled for 32-bit) and the fuzzers.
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
# ARM's char is unsigned: the tests again with -funsigned-char (unoptimised and without sanitizers,
# so that it builds quickly)
cmake -S . -B build-unsigned-char -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
  -DCMAKE_C_FLAGS_DEBUG=-O0 -DCMAKE_CXX_FLAGS=-funsigned-char -DCMAKE_C_FLAGS=-funsigned-char -DPOP_WARNINGS_AS_ERRORS=ON \
  -DPOP_BUILD_TESTS=ON -DPOP_BUILD_BENCH=OFF >/dev/null
cmake --build build-unsigned-char -j "$jobs"
ctest --test-dir build-unsigned-char --output-on-failure -j "$jobs" --timeout 300
# 32-bit: every library compiles with -m32 and no warning (nothing links: Debian has no 32-bit SDL2,
# SQLite or curl beside the 64-bit ones)
cmake -S . -B build-m32 -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_C_FLAGS_DEBUG=-O0 \
  -DPOP_COMPILE_32BIT=ON -DPOP_WARNINGS_AS_ERRORS=ON -DPOP_BUILD_TESTS=OFF -DPOP_BUILD_BENCH=OFF >/dev/null
cmake --build build-m32 -j "$jobs" --target libraries
# every fuzz target, briefly: they keep building (with clang, in build-fuzz/) and keep finding nothing
scripts/fuzz.sh --brief
