#!/usr/bin/env bash
# The libFuzzer targets of fuzz/, built by clang with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz/ (the main build stays GCC). Each target starts from the shipped assets of its kind,
# copied afresh at every run, and the few seeds kept in fuzz/seeds/.
# Usage: scripts/fuzz.sh TARGET SECONDS   run one target that long; its corpus grows in build-fuzz/corpus/
#        scripts/fuzz.sh --brief          every target over its seeds and a fixed number of inputs more
#        scripts/fuzz.sh --list           the targets
# A crash leaves its input in build-fuzz/crashes/TARGET/; rerun it with build-fuzz/fuzz/fuzz_TARGET FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(settings level_recipe level_catalogue scene clip binary_save prefs_store)
# --brief: inputs per target, seeds included, about 20 s in all with the sanitizers on (a recipe is
# generated into a whole toy, so its inputs are the dearest; the first catalogue loads every pool)
declare -A brief_runs=([settings]=2000 [level_recipe]=400 [level_catalogue]=600 [scene]=1000 [clip]=3000
  [binary_save]=3000 [prefs_store]=1000)
build=build-fuzz

usage() {
  echo "usage: $0 TARGET SECONDS | --brief | --list   (targets: ${targets[*]})" >&2
  exit 2
}

build_fuzzers() {
  scripts/deps.sh test
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DPOP_BUILD_FUZZ=ON -DPOP_BUILD_TESTS=OFF -DPOP_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
  cmake --build "$build" -j "$(nproc)" --target "${@/#/fuzz_}" >/dev/null
}

# The files that seed a target.
seed_files() {
  case "$1" in
    settings) find assets/config -name '*.json' ;;
    level_recipe) find assets/Levels/Recipes -name '*.json' ;;
    level_catalogue) find assets/Levels/Pools assets/Levels/Bonus "assets/Data Manager/Levels" -name '*.json' ;;
    scene) grep -rlZ --include='*.json' '"objects"' assets | xargs -0r -n1 echo ;;
    clip) grep -rlZ --include='*.json' '"AnimationClip"' assets | xargs -0r -n1 echo ;;
  esac
  [ -d "fuzz/seeds/$1" ] && find "fuzz/seeds/$1" -type f
  return 0
}

# Copies the seeds of a target (at most MAX of them, spread over the list) into a fresh folder and
# prints its path.
fresh_seeds() {
  local dir="$build/seeds/$1" i=0 file
  local -a files
  rm -rf "$dir" && mkdir -p "$dir"
  mapfile -t files < <(seed_files "$1")
  local max=${2:-${#files[@]}} step=1
  [ "$max" -gt 0 ] && [ ${#files[@]} -gt "$max" ] && step=$(((${#files[@]} + max - 1) / max))
  for ((i = 0; i < ${#files[@]}; i += step)); do
    file=${files[i]}
    cp "$file" "$dir/$i-$(basename "$file")"
  done
  echo "$dir"
}

# run TARGET MAX_SEEDS ARGS...: the fuzzer over its seeds (and its corpus, when given as an argument).
run() {
  local target=$1 seeds dict=()
  seeds=$(fresh_seeds "$target" "$2")
  shift 2
  mkdir -p "$build/crashes/$target"
  # the dictionary is for the JSON readers; the binary save and the store do without it
  case "$target" in binary_save | prefs_store) ;; *) dict=(-dict=fuzz/json.dict) ;; esac
  "$build/fuzz/fuzz_$target" "${dict[@]}" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$target/" "$@" "$seeds"
}

case "${1:-}" in
  --list) printf '%s\n' "${targets[@]}" ;;
  --brief)
    build_fuzzers "${targets[@]}"
    for target in "${targets[@]}"; do
      # a shipped recipe or scene takes a while to build: a sample of them is seed enough here
      log=$(run "$target" 8 -runs="${brief_runs[$target]}" 2>&1) || { echo "$log" | tail -60; exit 1; }
      echo "fuzz $target: $(echo "$log" | grep -E '^Done')"
    done
    ;;
  "") usage ;;
  *)
    [ $# -eq 2 ] && [[ $2 =~ ^[0-9]+$ ]] || usage
    printf '%s\n' "${targets[@]}" | grep -qx "$1" || usage
    build_fuzzers "$1"
    mkdir -p "$build/corpus/$1"
    run "$1" 0 -max_total_time="$2" "$build/corpus/$1"
    ;;
esac
