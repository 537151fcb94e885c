#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Tries the README's quick start as a new player would on a fresh machine, before a release: makes
# a bare Debian root (debootstrap's minbase, as a container starts: no locale, no git, nothing of
# the game's), puts a clone of this project's last commit in it, and runs there, as root and in an
# environment of nothing but PATH and HOME, `bash tools/play.sh` and then `bash tools/test.sh`;
# with --ci also `.ci/run` in a fresh clone made inside the root. Each command runs in a mount and
# process namespace of its own, which end with it: its mounts go, and so does whatever it left
# running. The root lives in a temporary folder that goes when the script ends, however it ends.
#
# The game of play.sh opens on this machine's X display when DISPLAY is set (the player closes it
# to go on), and on Qt's offscreen platform otherwise, where it is stopped once it has stood for
# ten seconds. Each line of output carries the seconds since the command began; the last lines
# sum up how long each command and its install, build and test steps took. Needs root,
# debootstrap and the network to a Debian mirror (DEBIAN_MIRROR, deb.debian.org by default).
#   sudo bash tools/fresh_debian.sh bookworm|trixie [--ci]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
release=${1:-}
case "$release" in
  bookworm | 12) release=bookworm ;;
  trixie | 13) release=trixie ;;
  *) echo "usage: $0 bookworm|trixie [--ci]" >&2; exit 2 ;;
esac
ci=${2:-}
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap, chroot, mounts)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "$0: needs debootstrap" >&2; exit 2; }
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

work=$(mktemp -d -t zelvo-fresh.XXXXXX)
root=$work/root
# Nothing is ever mounted in this namespace, so removing the root cannot reach this machine's own
# files; --one-file-system keeps it so even if something were.
trap 'rm -rf --one-file-system "$work"' EXIT
summary=$work/summary

# Prints each line of the output with the seconds since the step began.
stamp() {
  local start=$SECONDS line
  while IFS= read -r line; do
    printf '%5d %s\n' "$((SECONDS - start))" "$line"
  done
}

# Runs a command in the root, from the folder given, as root with a clean environment (and the
# variables of shown, which only play.sh's window gets), in a mount and PID namespace of its own:
# /proc, /sys, /dev with /dev/pts, a fresh /dev/shm, and this machine's X sockets.
shown=()
in_root() {
  local dir=$1
  shift
  local -a env=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root)
  env+=("${shown[@]}")
  unshare --mount --pid --fork --propagation private --mount-proc="$root/proc" \
    bash -c '
      root=$1; shift
      mount --rbind /sys "$root/sys"
      mount --rbind /dev "$root/dev"
      mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
      if [ -d /tmp/.X11-unix ]; then
        mkdir -p "$root/tmp/.X11-unix"
        mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
      fi
      exec chroot "$root" "$@"' in_root "$root" env -i "${env[@]}" bash -c 'cd "$0" && "$@"' \
    "$dir" "$@"
}

# Runs one of the README's commands and notes its time with those of its steps, from the stamped
# lines that begin them.
step() {
  local name=$1 dir=$2
  shift 2
  local log=$work/$name.log start=$SECONDS rc=0
  echo "== $name, in $dir: ${*%%$'\n'*}"
  in_root "$dir" "$@" 2>&1 | stamp | tee "$log" || rc=$?
  {
    printf '%-10s %5d s in all, exit %d\n' "$name" "$((SECONDS - start))" "$rc"
    awk '/Installing:/ && !i {i=$1} /-- Configuring/ && !c {c=$1} /Test project/ && !t {t=$1}
      {last=$1}
      END {
        if (i != "") printf "           install from %d s\n", i
        if (c != "") printf "           build from %d s\n", c
        if (t != "") printf "           tests from %d s\n", t
        printf "           end at %d s\n", last
      }' "$log"
  } >>"$summary"
  [ "$rc" -eq 0 ] || failed+=("$name")
}
failed=()

echo "== debootstrap --variant=minbase $release into $root"
start=$SECONDS
debootstrap --variant=minbase "$release" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { cat "$work/debootstrap.log"; exit 1; }
printf '%-10s %5d s\n' debootstrap "$((SECONDS - start))" >"$summary"
# A container's resolver, so that apt-get reaches the mirror.
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone -q "$top" "$root/root/zelvo"

# The player's window: on this machine's display, where the player closes it, or offscreen, where
# it is stopped once it has stood for ten seconds.
if [ -n "${DISPLAY:-}" ]; then
  [ -f "${XAUTHORITY:-$HOME/.Xauthority}" ] && cp "${XAUTHORITY:-$HOME/.Xauthority}" \
    "$root/root/.Xauthority"
  shown=("DISPLAY=$DISPLAY")
  step play /root/zelvo bash tools/play.sh
  shown=()
else
  # play.sh ends in the game itself, so its process is the game's once the build is done.
  step play /root/zelvo bash -c '# bash tools/play.sh, offscreen, stopped after ten seconds
    QT_QPA_PLATFORM=offscreen bash tools/play.sh & game=$!
    until [ "$(readlink /proc/$game/exe)" = "$PWD/build-release/window/zelvo" ]; do
      kill -0 $game 2>/dev/null || { wait $game; echo "play.sh ended, exit $?, with no game"; exit 1; }
      sleep 1
    done
    sleep 10
    kill -0 $game 2>/dev/null || { wait $game; echo "the game ended, exit $?"; exit 1; }
    kill $game
    echo "the game stood for ten seconds"'
fi
step test /root/zelvo bash tools/test.sh
if [ "$ci" = --ci ]; then
  in_root /root git clone -q /root/zelvo /root/zelvo-ci
  step ci /root/zelvo-ci env CI=true bash .ci/run
fi
echo "== $release: times"
cat "$summary"
[ ${#failed[@]} -eq 0 ] || { echo "FAIL: ${failed[*]}" >&2; exit 1; }
