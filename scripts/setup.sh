#!/usr/bin/env bash
# Shared by ./play and ./check: installs missing Debian packages, then configures and builds into build/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

lk_missing_packages() {
  local pkgs
  pkgs=$(cat "$root"/deps/*.txt | sed 's/#.*//' | tr -s ' \t' '\n' | grep -v '^$' | sort -u)
  for p in $pkgs; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

lk_install_deps() {
  local missing
  missing=$(lk_missing_packages | tr '\n' ' ')
  [ -z "${missing// /}" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || true
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
  else
    echo "Missing Debian packages. Run this once, then try again:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
}

lk_build() {
  local build="$root/build"
  # Paths under the checkout are hashed relative to it, so a fresh clone in another folder still hits the
  # compiler cache of an earlier one.
  export CCACHE_BASEDIR="$root"
  export CCACHE_NOHASHDIR=1
  local gen=()
  command -v ninja >/dev/null && gen=(-G Ninja)
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" "${gen[@]}" -DLK_WERROR=$werror
  else
    cmake -S "$root" -B "$build" -DLK_WERROR=$werror >/dev/null
  fi
  cmake --build "$build" -j "$(nproc)"
}
