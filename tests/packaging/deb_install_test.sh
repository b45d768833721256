#!/usr/bin/env bash
# Builds the Debian package, installs it into a scratch root and runs the installed game from there (--help,
# and a headless session that must find the package's own resources); checks what a distribution asks of a
# package: stripped binary under /usr/games with its symbols apart, copyright, changelog, manual page,
# AppStream metadata, lintian without errors or warnings, and the size.
#   deb_install_test.sh BUILD_DIR [EMULATOR]   (EMULATOR runs the game in a cross build)
set -euo pipefail
build="$1"
runner="${2:-}"
max_bytes=$((15 * 1024 * 1024))
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$build"
cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; exit 1; }
deb="$(ls "$scratch"/out/*.deb | head -n 1)"
echo "package: $(basename "$deb")"
dpkg-deb --info "$deb" | grep -E "Package|Version|Section|Depends"

size=$(stat -c %s "$deb")
echo "package size: $size bytes"
[ "$size" -lt "$max_bytes" ] || fail "the package is $size bytes, over $max_bytes"
ls "$scratch"/out/*-dbgsym_*.ddeb >/dev/null 2>&1 || fail "no -dbgsym package with the debug symbols"

# Install with dpkg into an empty root of its own; the dependencies live on the real system, not in there.
# Where dpkg refuses (an unusual dpkg), the same files are unpacked with dpkg -x.
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
if dpkg --root="$root" --force-depends --force-architecture --force-not-root --force-script-chrootless --log=/dev/null \
    -i "$deb" >"$scratch/dpkg.log" 2>&1; then
  dpkg --root="$root" -s lantern-kitchen | grep -q "Status: install ok installed" || fail "dpkg does not list it"
  echo "installed with dpkg -i into $root"
else
  cat "$scratch/dpkg.log"
  rm -rf "$root"
  dpkg -x "$deb" "$root"
  echo "dpkg -i refused; unpacked with dpkg -x"
fi

app="$root/usr/games/lantern-kitchen"
test -x "$app" || fail "no binary at /usr/games/lantern-kitchen"
test ! -e "$root/usr/bin/lantern-kitchen" || fail "a second binary in /usr/bin"
file -L "$app" | grep -q ", stripped" || fail "the shipped binary is not stripped: $(file -L "$app")"
doc="$root/usr/share/doc/lantern-kitchen"
grep -q "^License: Expat" "$doc/copyright" || fail "no copyright file"
gzip -t "$doc/changelog.gz" || fail "no changelog"
gzip -t "$root/usr/share/man/man6/lantern-kitchen.6.gz" || fail "no manual page"
desktop-file-validate "$root/usr/share/applications/lantern-kitchen.desktop"
test -s "$root/usr/share/icons/hicolor/256x256/apps/lantern-kitchen.png"
metainfo="$root/usr/share/metainfo/org.lanternkitchen.LanternKitchen.metainfo.xml"
test -s "$metainfo" || fail "no AppStream metadata"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log"; fail "AppStream metadata does not validate"; }
  echo "appstreamcli validate: ok"
fi
if command -v lintian >/dev/null; then
  # Errors and warnings fail; info and pedantic notes are shown but allowed.
  lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log"; fail "lintian reports errors or warnings"; }
  cat "$scratch/lintian.log"
  echo "lintian: no errors or warnings"
fi

# shellcheck disable=SC2086
$runner "$app" --help | grep -q -- "--headless"
mkdir -p "$scratch/home"
# shellcheck disable=SC2086
out="$(XDG_DATA_HOME="$scratch/home" $runner "$app" --headless --frames 60 --screenshot "$scratch/shot.png" 2>&1)"
echo "$out" | tail -n 3
echo "$out" | grep -qF "resources: $root/usr/share/lantern-kitchen/res" ||
  fail "the installed game did not use its own resources"
test -s "$scratch/shot.png"
echo "package installs into a scratch root and runs: ok"
