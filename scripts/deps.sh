#!/usr/bin/env bash
# Installs the Debian packages a build needs when any is missing: as root, through sudo, or not at all.
# Usage: scripts/deps.sh run|test
set -euo pipefail

common=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libglm-dev
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libfmt-dev libcli11-dev libstb-dev
  libgl-dev libopengl-dev libegl-dev libgl1-mesa-dri fonts-dejavu-core fonts-comfortaa)
# clang and its runtime (libFuzzer is only recommended by clang, so it is named) build the fuzz targets;
# g++-multilib compiles the 32-bit check
test_only=(libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev xvfb xauth default-jdk-headless
  clang libclang-rt-14-dev g++-multilib)
bench_only=(libbenchmark-dev libtweeny-dev)

case "${1:-run}" in
  run) wanted=("${common[@]}" "${bench_only[@]}") ;;
  test) wanted=("${common[@]}" "${test_only[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo)
else
  echo "error: these packages are missing and I can neither run as root nor use sudo: ${missing[*]}" >&2
  echo "       install them with: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
