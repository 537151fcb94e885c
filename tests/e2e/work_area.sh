#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the window lands on a screen whose free area does not start at its top, in real X servers
# under a window manager that keeps a strip of the screen for a panel: on a screen of 320 x 240
# pixels with 10 and with 40 pixels kept at the top, as the root window's _NET_WORKAREA tells,
# the top-left corner of the window's frame, where its title bar begins, lies within the free
# area. Once the player moves the frame elsewhere, it stays there.
source "$(dirname "$0")/lib.sh"

# The free area the window manager tells, as x y width height.
work_area() {
  xprop -root _NET_WORKAREA | sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p'
}
area_is() {
  seen=$(work_area)
  [ "$seen" = "$1" ]
}

# The top-left corner of the game's frame, as x y, once the window manager tells the frame's size.
frame_corner() {
  local frame x y
  frame=$(frame_of "$window") || return 1
  read -r x y _ <<<"$frame"
  echo "$x $y"
}

# Whether the frame's top-left corner lies within the free area.
frame_in_area() {
  local fx fy ax ay aw ah
  read -r fx fy <<<"$(frame_corner)" || return 1
  [ -n "$fy" ] || return 1
  read -r ax ay aw ah <<<"$1"
  seen="the frame at $fx, $fy in a free area of $aw x $ah at $ax, $ay"
  [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] && [ "$fx" -lt $((ax + aw)) ] &&
    [ "$fy" -lt $((ay + ah)) ]
}

frame_at() {
  seen="the frame at $(frame_corner)"
  [ "$seen" = "the frame at $1" ]
}
frame_left() { ! frame_at "$1"; }

for top in 10 40; do
  window=
  start_x 320x240
  # The window manager's settings of this test alone: a strip of the screen kept at the top.
  cat >"$work/rc.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>$top</top><bottom>0</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
  openbox --sm-disable --config-file "$work/rc.xml" >"$work/wm.log" 2>&1 &
  pids+=($!)
  wm=1
  area="0 $top 320 $((240 - top))"
  wait_until "the window manager to keep $top pixels at the top" area_is "$area"
  start_game "ZELVO  уровень - 1    игра - 1"
  wait_until "the frame within the free area below $top pixels" frame_in_area "$area"
  import -window root "$out/screen-top-$top.png"
  # The player moves the frame: it stays where it was put, and is not placed again while the game
  # goes on taking events, the keys of a name and the requests of its read-back among them.
  read -r fx fy <<<"$(frame_corner)"
  xdotool windowmove "$window" 20 $((top + 30))
  wait_until "the frame to follow the player's move" frame_left "$fx $fy"
  moved=$(frame_corner)
  type_name "Иван"
  frame_at "$moved" || fail "the frame moved by itself from $moved: $seen"
  import -window root "$out/screen-top-$top-moved.png"
  kill "$game_pid"
done
echo "PASS: the frame's corner lies within the free area of the screen, and stays where the player moves it"
