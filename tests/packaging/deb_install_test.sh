#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and runs the installed game from there:
# --help, and a headless session that must find the package's own resources.
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$build"
cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; exit 1; }
deb="$(ls "$scratch"/out/*.deb | head -n 1)"
echo "package: $(basename "$deb")"
dpkg-deb --info "$deb" | grep -E "Package|Version|Depends"
dpkg -x "$deb" "$scratch/root"
app="$scratch/root/usr/bin/lantern-kitchen"
desktop-file-validate "$scratch/root/usr/share/applications/lantern-kitchen.desktop"
test -s "$scratch/root/usr/share/icons/hicolor/256x256/apps/lantern-kitchen.png"
"$app" --help | grep -q -- "--headless"
mkdir -p "$scratch/home"
out="$(XDG_DATA_HOME="$scratch/home" "$app" --headless --frames 60 --screenshot "$scratch/shot.png" 2>&1)"
echo "$out" | tail -n 3
echo "$out" | grep -qF "resources: $scratch/root/usr/share/lantern-kitchen/res" ||
  { echo "the installed game did not use its own resources"; exit 1; }
test -s "$scratch/shot.png"
echo "package installs into a scratch root and runs: ok"
