#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the game from a build folder as a desktop program and checks what a desktop needs with
# the freedesktop validators; builds the Debian package and checks it with lintian; installs the
# package into this machine with dpkg, starts the game from its menu entry's command in a real X
# server, and removes the package again, leaving nothing of it behind. Uses sudo when not root.
#   package_test.sh <build folder> <output folder>
set -euo pipefail
# The game's caption, which the X part reads back to find the window, is Cyrillic: a UTF-8 locale
# reads it whole, whatever the caller's is (a bare machine has none but C.UTF-8).
export LC_ALL=C.UTF-8
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

id=org.zelvo.Zelvo
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

# A plain install, as `cmake --install` puts the game under a prefix.
cmake --install "$build" --prefix "$stage/prefix" >/dev/null
for file in games/zelvo share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/man/man6/zelvo.6.gz \
  share/man/ru/man6/zelvo.6.gz share/doc/zelvo/copyright share/doc/zelvo/changelog.gz; do
  [ -f "$stage/prefix/$file" ] || fail "cmake --install did not put $file in place"
done
for size in 16 24 32 48 64 128 256; do
  icon="$stage/prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "no ${size}px icon"
done
desktop-file-validate "$stage/prefix/share/applications/$id.desktop" ||
  fail "desktop-file-validate refuses the desktop entry"
# A warning or a remark fails as an error does; only the pedantic hints pass. The metadata names
# its developer as AppStream 1.0 asks, with a tag that the validators before 1.0 (Debian 12's)
# do not know and remark on: that one remark passes there.
validation=$(appstreamcli validate --pedantic --no-net "$stage/prefix/share/metainfo/$id.metainfo.xml" 2>&1) ||
  true
echo "$validation"
remarks=$(grep -E '^[EWI]: ' <<<"$validation" || true)
if appstreamcli --version | grep -Eq 'version: 0\.'; then
  remarks=$(grep -vE '^I: [^ ]+ unknown-tag developer$' <<<"$remarks" || true)
fi
[ -z "$remarks" ] || fail "appstreamcli refuses the metadata"
# A Russian game speaks Russian on the desktop too: the menu entry's name, generic name and
# comment, and the metadata's name, summary and every paragraph of its description.
for key in Name GenericName Comment; do
  grep -q "^$key\[ru\]=." "$stage/prefix/share/applications/$id.desktop" ||
    fail "the desktop entry has no $key[ru]"
done
metainfo=$stage/prefix/share/metainfo/$id.metainfo.xml
for tag in name summary; do
  grep -q "<$tag xml:lang=\"ru\">" "$metainfo" || fail "the metadata has no Russian $tag"
done
[ "$(grep -c '<p>' "$metainfo")" = "$(grep -c '<p xml:lang="ru">' "$metainfo")" ] ||
  fail "a paragraph of the metadata's description has no Russian text"

# The package, and what Debian's checker finds in it: neither errors nor warnings, and no
# overrides that hide any.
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
lint=0
# Lintian's own scratch files go into the stage, which goes when the test ends.
TMPDIR=$stage lintian --fail-on error,warning --display-info --show-overrides "$deb" \
  >"$stage/lintian.txt" 2>&1 || lint=$?
grep -v '^running with root privileges' "$stage/lintian.txt" | tee "$out/lintian.txt" || true
[ $lint -eq 0 ] || fail "lintian finds errors or warnings in the package"
! grep -q '^O: ' "$out/lintian.txt" || fail "the package overrides lintian tags"

# One version everywhere a player or a packager reads it.
dpkg -x "$deb" "$stage/root"
package_version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$stage/root/usr/share/doc/zelvo/changelog.gz" |
  dpkg-parsechangelog -l - -S Version)
release_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
  "$stage/root/usr/share/metainfo/$id.metainfo.xml" | head -n 1)
for shown in "$package_version" "$changelog_version" "$release_version"; do
  [ "$shown" = "$version" ] || fail "version $shown where the project is $version" \
    "(package $package_version, changelog $changelog_version, metadata $release_version)"
done

# Installed into the machine as a player installs it. Two runs at once on one machine take turns
# here; a zelvo package that is there already is someone's own, and stays untouched.
# The lock lives where every run on the machine sees it, not in a run's own temporary folder.
lock_dir=/run/lock
[ -w "$lock_dir" ] || lock_dir=/tmp
lock=$lock_dir/zelvo-package-test.lock
[ -e "$lock" ] || : >"$lock"
exec 9<"$lock"
flock 9
if dpkg-query -W -f='${Status}' zelvo 2>/dev/null | grep -q 'install ok installed'; then
  fail "a zelvo package is installed on this machine already; remove it with dpkg --purge zelvo"
fi
"${as_root[@]}" dpkg -i "$deb" >/dev/null || fail "dpkg cannot install the package"
installed=1
mapfile -t owned < <(dpkg -L zelvo)
purge() {
  [ -n "${installed:-}" ] || return 0
  "${as_root[@]}" dpkg --purge zelvo >/dev/null || return 1
  installed=
}

# The menu entry's command, found as a Debian desktop session finds it, on its default PATH.
entry=/usr/share/applications/$id.desktop
[ -f "$entry" ] || fail "the package installed no menu entry"
command=$(sed -n 's/^Exec=//p' "$entry")
[ "${command%% *}" = "$command" ] || fail "the menu entry's command takes arguments: $command"
program=$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games command -v "$command") ||
  fail "the menu entry's command $command is on no desktop's PATH"
[ "$program" = /usr/games/zelvo ] || fail "the menu entry starts $program, not the packaged game"

on_exit='purge; rm -rf "$stage"'
source "$(dirname "$0")/../e2e/lib.sh" "$program" "$out"
start_and_enter_name "Пакет"
wait_colour installed "$(tile_x 1)" "$(tile_y 1)" red
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true

# Removed again: the package is gone and so is every file it brought.
purge || fail "dpkg cannot remove the package"
status=$(dpkg-query -W -f='${db:Status-Status}' zelvo 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] ||
  fail "dpkg still holds the package after its purge: $status"
for path in "${owned[@]}"; do
  if [ -f "$path" ] || [ -L "$path" ]; then
    fail "$path is left after the package was removed"
  fi
done
[ ! -e /usr/share/doc/zelvo ] || fail "/usr/share/doc/zelvo is left after the package was removed"
echo "PASS: installed and validated; packaged (Depends: $depends) with a clean lintian;" \
  "installed with dpkg, started from the menu entry and removed without a trace"
