#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game in a Wayland session: weston, the reference compositor, on its X backend inside this
# test's Xvfb, with its XWayland server, and the game started as such a session starts a program
# that asks for Wayland (WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland, QT_QPA_PLATFORM=wayland, and
# DISPLAY naming the XWayland server). Weston leaves the title bars of Wayland windows to the
# programs, so the game takes X there: its window comes up on the XWayland server with the whole
# caption and no maximise button in what it asks of the window manager, and weston's own title
# bar draws it so. A click on a cell lands where it was made, and the exit question is transient
# for the game's window and stands over it, raised or not. What weston shows is kept in the
# output folder: wayland-board.png, wayland-question.png and wayland-raised.png.
source "$(dirname "$0")/lib.sh"
# The caption is Cyrillic: read back in a UTF-8 locale, whatever the caller's.
export LC_ALL=C.UTF-8
caption="ZELVO  уровень - 1    игра - 1"

# The compositor's screen is a little larger than the game's window with its title bar, so that
# wherever weston puts a new window, the message box lies partly over the game's window.
start_x
runtime=$work/runtime
mkdir -m 700 "$runtime"
printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'panel-position=none' 'locking=false' \
  'animation=none' 'startup-animation=none' >"$work/weston.ini"
socket=zelvo-wayland
XDG_RUNTIME_DIR=$runtime weston --config="$work/weston.ini" --backend=x11-backend.so \
  --width=400 --height=330 --socket="$socket" --xwayland --log="$work/weston.log" \
  >"$out/weston.out" 2>&1 &
pids+=($!)
weston_pid=$!
xwayland_ready() {
  kill -0 "$weston_pid" 2>/dev/null || fail "weston ended: $(cat "$work/weston.log")"
  xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null)
  [ -n "$xwayland" ]
}
wait_until "weston's XWayland server" xwayland_ready
compositor=$(timeout "$patience" xdotool search --sync --onlyvisible --classname weston) ||
  fail "weston shows no output window"
on_exit='cp "$work/weston.log" "$out/" 2>/dev/null || true'

(cd "$work" && exec env WAYLAND_DISPLAY="$socket" XDG_RUNTIME_DIR="$runtime" \
  XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=wayland DISPLAY="$xwayland" "$game") \
  >"$out/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
on_xwayland() { DISPLAY=$xwayland "$@"; }
window=$(on_xwayland wait_window "$caption") || fail "no window named '$caption' on XWayland"

# What the window asks of the window manager: its whole caption, and neither a maximise button
# nor maximising among its functions (the Motif hints' flags, functions and decorations).
title=$(on_xwayland xprop -id "$window" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')
[ "$title" = "$caption" ] || fail "the window's title is '$title', not '$caption'"
read -r flags functions decorations _ <<<"$(on_xwayland xprop -id "$window" -notype \
  _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS = //p' | tr -d ',')"
[ -n "$flags" ] || fail "the window gives the window manager no Motif hints"
if ((flags & 1)) && ((functions & 0x11)); then
  fail "the window lets the window manager maximise it (functions $functions)"
fi
if ((flags & 2)) && ((decorations & 0x41)); then
  fail "the window asks for a maximise button (decorations $decorations)"
fi
echo "the window on XWayland $xwayland: _NET_WM_NAME \"$title\", _MOTIF_WM_HINTS $flags," \
  "$functions, $decorations"

# A control's place in the compositor's output window: the window's place on the XWayland screen,
# and the control's within the window. The XWayland screen need not start where weston's output
# window does: where it starts is read from where XWayland sees the pointer that was put over the
# middle of the window in the output.
read -r left top <<<"$(on_xwayland xwininfo -id "$window" |
  awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')"
xdotool mousemove --window "$compositor" $((left + 162)) $((top + 130))
pointer_over_window() {
  local x y
  read -r x y <<<"$(on_xwayland xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | tr '\n' ' ')"
  seen="the pointer at $x,$y on XWayland"
  [ -n "$y" ] && [ "$x" -ge "$left" ] && [ "$x" -lt $((left + 324)) ] && [ "$y" -ge "$top" ] &&
    [ "$y" -lt $((top + 261)) ] || return 1
  dx=$((x - left - 162))
  dy=$((y - top - 130))
}
wait_until "XWayland to see the pointer over the window" pointer_over_window
echo "the window's corner stands at $left,$top on XWayland, $((left - dx)),$((top - dy)) in" \
  "weston's output"
at() { echo "$((left - dx + $1)) $((top - dy + $2))"; }
# A click in the output: once XWayland sees the pointer where it was put, so that the press goes
# to what lies there. Weston draws the pointer into its output: after the click it rests at the
# left end of the window's title bar, clear of the cells, and still over the window (weston 14
# drops the presses of a pointer that left an XWayland window and came back).
click_composited() {
  xdotool mousemove --window "$compositor" "$1" "$2"
  wait_until "XWayland to see the pointer at $1,$2" pointer_at $(($1 + dx)) $(($2 + dy))
  xdotool click 1 mousemove --window "$compositor" $(at 4 -20)
}
pointer_at() {
  seen=$(on_xwayland xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | tr '\n' ' ')
  [ "$seen" = "$1 $2 " ]
}
composited() { import -window "$compositor" "$out/$1.png"; }
shows_composited() {
  composited "$1" || return 1
  seen=$(colour_of "$1" "$2" "$3")
  [ "$seen" = "$4" ]
}

# Weston's title bar over the window, kept as the player sees it: the caption whole beside the
# buttons the window asks for (weston 10 draws the close button alone, weston 14 minimise too).
composited wayland-start
convert "$out/wayland-start.png" -crop "324x$((top - dy))+$((left - dx))+0" "$out/wayland-title.png"

# The name, typed through the compositor, and a swap of two cells by clicks that land on them:
# cell 0 takes the П of cell 9, its letter, and turns red.
click_composited $(at $(centre T_Igr))
xdotool key w a y l a n d
xdotool key Return
wait_until "the board to show" shows_composited wayland-board $(at $(tile_x 1) $(tile_y 1)) red
[ "$(colour_of wayland-board $(at $(tile_x 0) $(tile_y 0)))" = blue ] ||
  fail "cell 0 is not blue at the start"
click_composited $(at $(cell_x 0) $(cell_y 0))
click_composited $(at $(cell_x 9) $(cell_y 9))
wait_until "cell 0 to turn red" shows_composited wayland-board $(at $(tile_x 0) $(tile_y 0)) red

# The exit question: transient for the game's window, and over it where the two meet, before
# and after the game's window is raised by a click on its title bar.
xdotool key ctrl+q
box=$(on_xwayland wait_window " ВНИМАНИЕ !") || fail "no exit question"
transient=$(on_xwayland xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ "$((transient))" = "$window" ] ||
  fail "the exit question is transient for '$transient', not for the game's window $window"
read -r box_left box_top box_width box_height <<<"$(on_xwayland xwininfo -id "$box" | awk '
  /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
  /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')"
# The pointer resting on the title bar reaches a few rows into the window: they are left out.
x0=$((box_left > left ? box_left : left))
y0=$((box_top > top + 16 ? box_top : top + 16))
x1=$((box_left + box_width < left + 324 ? box_left + box_width : left + 324))
y1=$((box_top + box_height < top + 261 ? box_top + box_height : top + 261))
[ $x0 -lt $x1 ] && [ $y0 -lt $y1 ] || fail "the exit question stands beside the game's window"
overlap="$((x1 - x0))x$((y1 - y0))+$((x0 - dx))+$((y0 - dy))"
box_drawn() {
  on_xwayland import -window "$box" "$work/box.png" 2>/dev/null || return 1
  convert "$work/box.png" -crop "$((x1 - x0))x$((y1 - y0))+$((x0 - box_left))+$((y0 - box_top))" \
    +repage "$work/box-part.png"
  composited "$1" || return 1
  convert "$out/$1.png" -crop "$overlap" +repage "$work/shown-part.png"
  seen=$(compare -metric AE "$work/box-part.png" "$work/shown-part.png" null: 2>&1 || true)
  [ "$seen" = 0 ] || { seen="$seen pixels of the box hidden" && return 1; }
}
wait_until "the exit question to stand over the window" box_drawn wayland-question
click_composited $(at 60 -10)
wait_until "the exit question to stay over the raised window" box_drawn wayland-raised

# No keeps the game; it goes on where it was.
xdotool key Escape
wait_until "the exit question to close" eval '! on_xwayland showing "$box"'
kill -0 "$game_pid" 2>/dev/null || fail "the game ended on No"
echo "PASS: under weston the game took XWayland, its caption whole and no maximise button;" \
  "clicks landed on the cells; the exit question is transient for the window and over it"
