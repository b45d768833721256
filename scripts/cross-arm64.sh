#!/usr/bin/env bash
# Builds the game for 64-bit Arm (the phones' CPU) into build-arm64/ and runs the whole ctest suite under the
# qemu user-mode emulator. Slow, so not part of ./check; see docs/android.md.
#   scripts/cross-arm64.sh [-jN]   (default -j4; extra ctest arguments go after --, e.g. -- -R Store)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs=4
if [[ "${1:-}" == -j* ]]; then jobs="${1#-j}"; shift; fi
[ "${1:-}" = "--" ] && shift

# The target's libraries: every -dev package the normal build needs, in its :arm64 form (header-only ones
# are architecture-independent and already there from the host's install).
target_dev=$(cat "$root"/deps/*.txt | sed 's/#.*//' | tr -s ' \t' '\n' | grep -E '^lib.*-dev$' | sort -u)
tools="gcc-aarch64-linux-gnu g++-aarch64-linux-gnu qemu-user"

missing=()
for p in $tools; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
for p in $target_dev; do
  arch=$(apt-cache show --no-all-versions "$p" 2>/dev/null | sed -n 's/^Architecture: //p' | head -n 1)
  [ "$arch" = "all" ] && continue
  dpkg-query -W -f='${Status}' "$p:arm64" 2>/dev/null | grep -q "install ok installed" || missing+=("$p:arm64")
done
# Multi-arch needs one JACK flavour on both sides: the mixer's MIDI library pulls in jackd2 for arm64 unless
# it is told to take the flavour the host already has.
if [ "${#missing[@]}" -gt 0 ] && dpkg-query -W -f='${Status}' libjack-dev 2>/dev/null | grep -q "install ok installed"; then
  missing+=("libjack-dev:arm64")
fi
if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run this once, then try again:"
    echo "  sudo dpkg --add-architecture arm64 && sudo apt-get update && sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  dpkg --print-foreign-architectures | grep -qx arm64 || dpkg --add-architecture arm64
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

start=$(date +%s)
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
cmake -S "$root" -B "$root/build-arm64" "${gen[@]}" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-aarch64.cmake" \
  -DLK_WERROR=ON >/dev/null
cmake --build "$root/build-arm64" -j"$jobs"
built=$(date +%s)
echo "arm64 build: $((built - start)) s"
(cd "$root/build-arm64" && ctest -j"$jobs" --output-on-failure --timeout 900 "$@")
echo "arm64 tests under qemu: $(($(date +%s) - built)) s (build and tests: $(($(date +%s) - start)) s)"
