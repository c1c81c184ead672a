#!/usr/bin/env bash
# Start-up against its floor: the project's bare SDL2 + OpenGL window (bench/floor/) and the game,
# each started RUNS times (default 15) in one Xvfb. Prints the medians of exec to first frame (the
# floor) and exec to the first playable level frame (the game, --quit-at-first-level), their
# difference, and the median peak RSS of each (/usr/bin/time -v).
#   bench/startup.sh [BUILD_DIR]   (default build/, a Release build with -DPOP_BUILD_BENCH=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-15}

if [[ -z "${POP_STARTUP_INSIDE_XVFB:-}" ]]; then
  cmake --build "$build" --target pop-puzzle startup_floor >/dev/null
  POP_STARTUP_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
peak_kb() { awk -F': ' '/Maximum resident set size/ { print $2 }' "$1"; }

for ((i = 1; i <= runs; ++i)); do
  /usr/bin/time -v -o "$work/floor.time" "$build/bench/startup_floor" >"$work/floor.out"
  sed -n 's/^first_frame_ms=//p' "$work/floor.out" >>"$work/floor.ms"
  peak_kb "$work/floor.time" >>"$work/floor.kb"

  rm -rf "$work/data"
  /usr/bin/time -v -o "$work/game.time" "$build/pop-puzzle" --quit-at-first-level --data-dir "$work/data" \
    --summary "$work/game.json" --log-level error >/dev/null 2>&1
  python3 -c 'import json, sys; print(round(json.load(open(sys.argv[1]))["startup_ms"], 1))' "$work/game.json" >>"$work/game.ms"
  peak_kb "$work/game.time" >>"$work/game.kb"
done

floor_ms=$(median <"$work/floor.ms")
game_ms=$(median <"$work/game.ms")
floor_kb=$(median <"$work/floor.kb")
game_kb=$(median <"$work/game.kb")
echo "runs: $runs each"
echo "floor: first frame $floor_ms ms after exec, peak RSS $floor_kb kB"
echo "game:  first playable level frame $game_ms ms after exec, peak RSS $game_kb kB"
awk -v g="$game_ms" -v f="$floor_ms" -v gk="$game_kb" -v fk="$floor_kb" \
  'BEGIN { printf "game - floor: %.1f ms, %.0f kB\n", g - f, gk - fk }'
