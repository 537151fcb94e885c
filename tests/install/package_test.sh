#!/usr/bin/env bash
# Installs the game as a desktop program from a build folder, checks what a desktop needs with the
# freedesktop validators, builds the Debian package, unpacks it into a temporary root and starts
# the installed program there in a real X server.
#   package_test.sh <build folder> <output folder>
set -euo pipefail
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

id=org.zelvo.Zelvo
cmake --install "$build" --prefix "$stage/prefix" >/dev/null
for file in bin/zelvo share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$stage/prefix/$file" ] || fail "cmake --install did not put $file in place"
done
for size in 16 24 32 48 64 128 256; do
  icon="$stage/prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "no ${size}px icon"
done
desktop-file-validate "$stage/prefix/share/applications/$id.desktop" ||
  fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net "$stage/prefix/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli refuses the metadata"

(cd "$build" && cpack -G DEB -B "$stage/package" >/dev/null)
deb=$(ls "$stage"/package/zelvo_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation; do
  case "$depends" in
    *"$needed"*) ;;
    *) fail "the package does not depend on $needed: $depends" ;;
  esac
done
cp "$deb" "$out/"
dpkg -x "$deb" "$stage/root"
[ -x "$stage/root/usr/bin/zelvo" ] || fail "the package holds no /usr/bin/zelvo"
[ -f "$stage/root/usr/share/applications/$id.desktop" ] || fail "the package holds no menu entry"

# The installed program, started from its temporary root.
source "$(dirname "$0")/../e2e/lib.sh" "$stage/root/usr/bin/zelvo" "$out"
on_exit='rm -rf "$stage"'
start_and_enter_name "Пакет"
wait_colour installed "$(tile_x 1)" "$(tile_y 1)" red
echo "PASS: installed, validated, packaged (Depends: $depends), and the packaged game starts"
