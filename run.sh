#!/usr/bin/env bash
# Sets up, builds a Release build and starts the game: ./run.sh [game options]
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOP_BUILD_TESTS=OFF -DPOP_BUILD_BENCH=ON >/dev/null
cmake --build build
exec build/pop-puzzle "$@"
