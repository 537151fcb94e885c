#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building and playing (deps.sh play), the quick loop of the
# offscreen tests (deps.sh quick), testing (deps.sh test), the benchmarks (deps.sh bench) or the
# load run of the X tests (deps.sh soak) need, where they are missing. Uses sudo when not run as
# root. git is among the test's packages for reuse, which leaves out what git ignores (the build
# folders) only where it can ask git.
set -euo pipefail

play=(build-essential cmake qt6-base-dev libgl-dev fonts-liberation)
quick=("${play[@]}" ninja-build clang-format qt6ct)
test=("${quick[@]}" xvfb xauth x11-xkb-utils x11-utils xdotool xclip imagemagick openbox wmctrl
  clang clang-tidy libclang-rt-dev appstream desktop-file-utils file at-spi2-core python3-pyatspi
  dbus-daemon lintian reuse git orca speech-dispatcher locales libsm-dev weston xwayland
  qt6-wayland)
bench=("${play[@]}" xvfb xauth libx11-dev libxdamage-dev libxfixes-dev time valgrind)
soak=("${test[@]}" stress-ng)

case "${1:-}" in
  play) wanted=("${play[@]}") ;;
  quick) wanted=("${quick[@]}") ;;
  test) wanted=("${test[@]}") ;;
  bench) wanted=("${bench[@]}") ;;
  soak) wanted=("${soak[@]}") ;;
  *) echo "usage: $0 play|quick|test|bench|soak" >&2; exit 2 ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
  "${missing[@]}"
