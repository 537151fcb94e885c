#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the window lands under a window manager, in real X servers: on a screen of 320 x 240
# pixels, smaller than the window, its frame's top-left corner, and with it the title bar and its
# buttons, stays on the screen; on one of 640 x 480 the window is centred with its frame.
source "$(dirname "$0")/lib.sh"

# Whether the frame of the game's window lies as it must on a screen of the given size: its
# top-left corner on the screen, and centred along each side of the screen that it fits.
frame_placed() {
  local width=$1 height=$2 frame fx fy fw fh
  # The window manager tells the frame's size once it has taken the window over.
  frame=$(frame_of "$window") || return 1
  read -r fx fy fw fh _ <<<"$frame"
  seen="a frame of $fw x $fh at $fx, $fy"
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] || return 1
  centred "$fx" "$fw" "$width" && centred "$fy" "$fh" "$height"
}

# Along one side: centred to a pixel where the frame fits, at the screen's edge where it does not.
centred() {
  local at=$1 size=$2 screen=$3
  if [ "$size" -gt "$screen" ]; then
    [ "$at" -eq 0 ]
  else
    local off=$((screen - size - 2 * at))
    [ "${off#-}" -le 1 ]
  fi
}

for screen in 320x240 640x480; do
  window=
  start_x "$screen"
  start_wm
  start_game "ZELVO  уровень - 1    игра - 1"
  wait_until "the frame placed on the $screen screen" frame_placed "${screen%x*}" "${screen#*x}"
  import -window root "$out/screen-$screen.png"
  kill "$game_pid"
done
echo "PASS: the title bar stays on a small screen, and the window is centred with its frame"
