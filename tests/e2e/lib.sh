# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared steps of the tests that drive the built game in a real X server. Each test gets its own
# server on a free display, a fresh current folder for the game (where its save file lands), and
# an output folder for its screenshots; everything it started is stopped when it ends.
#
# A busy machine makes the game slow, never wrong. So no step sleeps for a fixed time and hopes:
# each one waits for what it must show (a caption, a pixel, a window, the save file's bytes) and
# fails only when that has not come after a generous time; a check that something did not happen
# waits first for the game to settle (settle). Typed letters are read back from the window and
# typed again when one went missing. The places clicked and looked at are found by the controls'
# names in tests/layout.tsv (place_of, centre, spot).
set -euo pipefail

game=$1
out=$2
mkdir -p "$out"
work=$(mktemp -d)
pids=()

# How long a step waits for what it must show before the test fails, in seconds.
patience=${ZELVO_E2E_PATIENCE:-90}

# A script that sources this file may leave more to clean up in on_exit.
# Only processes that still run are stopped: the number of one that has ended may already belong
# to another program on a busy machine.
cleanup() {
  local pid running
  running=" $(jobs -pr | tr '\n' ' ') "
  for pid in "${pids[@]}"; do
    case $running in
      *" $pid "*) kill "$pid" 2>/dev/null || true ;;
    esac
  done
  wait 2>/dev/null || true
  rm -rf "$work"
  eval "${on_exit:-}"
}
trap cleanup EXIT

# Fails the test; the logs of the X server and the window manager go to the output folder.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${x_pid:-}" ]; then
    kill -0 "$x_pid" 2>/dev/null || echo "(the X server has ended)" >&2
    cp "$work"/*.log "$out/" 2>/dev/null || true
  fi
  exit 1
}

# Runs a check until it succeeds and fails the test when it has not within the patience. A check
# may leave what it saw last in `seen`, for the failure's message.
wait_until() {
  local what=$1
  shift
  seen=
  within "$patience" "$@" || fail "waited ${patience} s for $what${seen:+; last seen: $seen}"
}

# Runs a check until it succeeds, for at most the given seconds; returns whether it did.
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

quietly() { "$@" >/dev/null 2>&1; }

# Starts Xvfb on the first free display, with a screen of 1024 x 768 pixels or of the size given
# (as 320x240), and points DISPLAY at it. The server must not reset when its last client leaves, as
# X servers do by default: while it resets, new clients are turned away, and the keyboard map set
# below is lost.
#
# The display is one whose socket no other server holds: a system beside this one on the same
# machine (a container) has a /tmp of its own, but shares the sockets of the abstract namespace,
# through which an X client reaches its server first; so a display is passed over while
# /proc/net/unix lists its abstract socket, and another one tried if Xvfb cannot take it.
start_x() {
  local n
  for n in $(seq 10 199); do
    ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null || continue
    [ ! -e "/tmp/.X$n-lock" ] || continue
    rm -f "$work/display"
    Xvfb ":$n" -displayfd 3 -noreset -screen 0 "${1:-1024x768}x24" -nolisten tcp \
      3>"$work/display" 2>"$work/xvfb.log" &
    x_pid=$!
    pids+=($x_pid)
    wait_until "Xvfb to start" xvfb_ready
    [ -s "$work/display" ] && break
  done
  [ -s "$work/display" ] || fail "no free display for Xvfb: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$work/display")"
  # A keyboard with Russian letters, so that typing Cyrillic never has to change the keyboard
  # map under the game's feet.
  setxkbmap -layout us,ru
}

# Whether Xvfb is ready; one that could not take its display has ended.
xvfb_ready() {
  [ -s "$work/display" ] || ! kill -0 "$x_pid" 2>/dev/null
}

# Starts a small window manager, so that close requests come as they do on a desktop. It takes
# over the windows already open one by one; a request through it must wait until the game's
# window is among them.
start_wm() {
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  pids+=($!)
  wm=1
  wait_until "the window manager to start" quietly wmctrl -m
  if [ -n "${window:-}" ]; then
    wait_until "the window manager to take the game's window over" managed "$window"
  fi
}

managed() { wmctrl -l | grep -qi "^$(printf '0x%08x' "$1") "; }

# Waits for a window with the given title and prints its id.
wait_window() {
  timeout "$patience" xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Whether a window is still on the screen.
showing() { xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"; }
gone() { ! showing "$1"; }

# Starts the game in the work folder and waits for its window with the given caption.
start_game() {
  local caption=$1
  (cd "$work" && exec "$game") >"$out/game.log" 2>&1 &
  game_pid=$!
  pids+=($game_pid)
  window=$(wait_window "$caption") || fail "no window named '$caption'"
}

# The window's caption as the window system holds it.
caption() { xdotool getwindowname "$window"; }

# Waits until the caption is the given one.
wait_caption() { wait_until "the caption '$1'" caption_is "$1"; }

caption_is() {
  seen=$(caption)
  [ "$seen" = "$1" ]
}

# Takes a screenshot of the window into the output folder.
shot() { import -window "$window" "$out/$1.png"; }

# Waits until the game has settled: whatever the keys and clicks sent so far were to do has been
# done and painted. A check that something did not happen comes after it, never after a pause.
# The game has settled when, after a round trip to the X server, which has by then handed the
# game every event sent before, no thread of the game has anything left to do (each one sleeps;
# none runs nor waits for the disk), and two screenshots of its window a moment apart agree.
settle() { wait_until "the game to settle" game_settled; }

game_settled() {
  game_idle || return 1
  import -window "$window" "$work/settle-1.png" || return 1
  sleep 0.1
  game_idle || return 1
  import -window "$window" "$work/settle-2.png" || return 1
  seen=$(compare -metric AE "$work/settle-1.png" "$work/settle-2.png" null: 2>&1 || true)
  [ "$seen" = 0 ] || { seen="$seen pixels changing" && return 1; }
}

game_idle() {
  local task state
  xdotool getmouselocation >/dev/null || return 1
  for task in /proc/"$game_pid"/task/*/stat; do
    # The state follows the command's name, which stands in brackets.
    state=$(sed 's/^.*) //' "$task" 2>/dev/null) || return 1
    case ${state%% *} in
      S | I) ;;
      *)
        seen="a thread of the game in state ${state%% *}"
        return 1
        ;;
    esac
  done
}

# The colour of one pixel of a picture file, as "r g b".
pixel_of_file() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- |
    sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# Names the colour of a pixel of a screenshot in the output folder: red, blue or other. The blue
# of a tile is far bluer than the window's own blue behind the board and the panels.
colour_of() { colour_of_file "$out/$1.png" "$2" "$3"; }

colour_of_file() {
  local r g b
  read -r r g b <<<"$(pixel_of_file "$@")"
  if [ "$r" -gt 150 ] && [ "$g" -lt 90 ] && [ "$b" -lt 90 ]; then
    echo red
  elif [ "$b" -gt 140 ] && [ "$r" -lt 80 ] && [ "$g" -lt 120 ] && [ $((b - g)) -gt 60 ]; then
    echo blue
  else
    echo "other($r,$g,$b)"
  fi
}

# Takes screenshots under the given name until a place of the window shows a colour: red or blue
# as colour_of names them, or an exact "r g b"; "!r g b" is any colour but that one.
wait_colour() { wait_until "$1 to show $4 at $2,$3" shows_colour "$@"; }

shows_colour() {
  shot "$1" || return 1
  case $4 in
    *" "*) seen=$(pixel_of_file "$out/$1.png" "$2" "$3") ;;
    *) seen=$(colour_of "$1" "$2" "$3") ;;
  esac
  case $4 in
    !*) [ "$seen" != "${4#!}" ] ;;
    *) [ "$seen" = "$4" ] ;;
  esac
}

# Clicks at a place of the window, in pixels from its top-left corner. The X server hands the
# pointer's moves and clicks to the game in the order they were made, so a click never overtakes
# the step before it, however slowly the game runs.
click_at() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
}

# Where every control stands: tests/layout.tsv, which the window test holds to the window, gives
# each control's place in twips within the control it stands in. Here each place is summed up
# through its parents into the window's pixels, each step turned to pixels as the controls turn
# it (15 twips to a pixel, a half away from zero). A panel hidden at start stands, once shown,
# where every panel is shown: at the corner of the board's frame, Frame1.
declare -A placed
while read -r name x y w h; do
  placed[$name]="$x $y $w $h"
done < <(awk -F'\t' '
  function px(t) { return t >= 0 ? int((t + 7) / 15) : -int((-t + 7) / 15) }
  /^#/ || $1 == "name" || NF != 7 { next }
  { names[++n] = $1; parent[$1] = $2; left[$1] = $3; top[$1] = $4; width[$1] = $5
    height[$1] = $6; shown[$1] = $7; children[$2]++ }
  END {
    for (k = 1; k <= n; k++) {
      x = 0; y = 0
      for (c = names[k]; c in parent; c = parent[c]) {
        at = c
        if (parent[c] == "F_Zelvo" && shown[c] == 0 && children[c]) at = "Frame1"
        x += px(left[at]); y += px(top[at])
      }
      print names[k], x, y, px(width[names[k]]), px(height[names[k]])
    }
  }' "$(dirname "${BASH_SOURCE[0]}")/../layout.tsv")

# A control's place in the window's pixels, by its name, as x y width height. A name the layout
# does not hold ends the test, from inside a command's substitution as well.
place_of() {
  if [ -z "${placed[$1]:-}" ]; then
    echo "FAIL: tests/layout.tsv names no control $1" >&2
    kill -s TERM $$
    return 1
  fi
  echo "${placed[$1]}"
}

# A point of a control, in the window's pixels: its centre, or the point that many pixels right
# and down from its top-left corner.
centre() {
  local x y w h
  read -r x y w h <<<"$(place_of "$1")"
  echo "$((x + w / 2)) $((y + h / 2))"
}
spot() {
  local x y w h
  read -r x y w h <<<"$(place_of "$1")"
  echo "$((x + $2)) $((y + $3))"
}

# A control's place as ImageMagick crops it, width x height + left + top.
crop_of() {
  local x y w h
  read -r x y w h <<<"$(place_of "$1")"
  echo "${w}x$h+$x+$y"
}

# Clicks at the centre of a control, or at a point of it given as for spot.
click_on() {
  local at
  if [ $# -eq 3 ]; then read -r -a at <<<"$(spot "$@")"; else read -r -a at <<<"$(centre "$1")"; fi
  click_at "${at[@]}"
}

# A place of the window's own bare background, left of the board's frame.
read -r -a bare <<<"$(spot Frame1 -3 100)"
# A place on cell 12 that every panel covers with its background, of this colour, and the rules
# with white.
read -r -a over_board <<<"$(spot "I_Slo(12)" 8 28)"
panel="40 116 164"
white="255 255 255"
# Places on the load list's first entry, which stands at the list's top left, and on the entry
# below it; a chosen entry shows in colour on white.
read -r -a first_entry <<<"$(spot ListLoad 88 10)"
read -r -a second_entry <<<"$(spot ListLoad 88 28)"

# The centre of board cell i, in window pixels, and a place on it inside the tile's colour, clear
# of its letter.
cell_x() { point_x "$(centre "I_Slo($1)")"; }
cell_y() { point_y "$(centre "I_Slo($1)")"; }
tile_x() { point_x "$(spot "I_Slo($1)" 8 8)"; }
tile_y() { point_y "$(spot "I_Slo($1)" 8 8)"; }
point_x() { echo "${1%% *}"; }
point_y() { echo "${1#* }"; }

# A pick on one cell and a click on another, as two clicks of the mouse: the swap of their letters,
# or the pick put back where both are the same cell.
swap() {
  click_at "$(cell_x "$1")" "$(cell_y "$1")"
  click_at "$(cell_x "$2")" "$(cell_y "$2")"
}

# The pointer on the window's bare background, where it lights no command and shows no tooltip.
park_pointer() { xdotool mousemove --window "$window" "${bare[@]}"; }

# The number of pixels in which two screenshots of the output folder differ.
differing() { compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 || true; }

# Whether no room covers the board, in a screenshot taken under the given name: the first and the
# last cell of its left column show their tiles, where a panel, or the cover below the shorter
# save panel, shows its own colour. Waited for, both ways.
board_open() { board_shows open "$1"; }
board_covered() { board_shows covered "$1"; }
wait_open() { wait_until "the board to show again" board_open "$1"; }
wait_covered() { wait_until "a room to cover the board" board_covered "$1"; }
board_shows() {
  shot "$2" || return 1
  local cell shows=
  for cell in 0 12; do
    case "$(colour_of "$2" "$(tile_x $cell)" "$(tile_y $cell)")" in
      red | blue) shows="$shows open" ;;
      *) shows="$shows covered" ;;
    esac
  done
  seen="cells 0 and 12:$shows"
  [ "$shows" = " $1 $1" ]
}

# The hint label alone, in a screenshot under the given name; and whether it shows as it did in
# an earlier one (=) or otherwise (!=).
hint_label() { import -window "$window" -crop "$(crop_of LabPod)" +repage "$out/$1.png"; }
hint_label_is() {
  hint_label "$2"
  seen="$(differing "$1" "$2") pixels differing"
  case $3 in
    =) [ "${seen%% *}" = 0 ] ;;
    !=) [ "${seen%% *}" != 0 ] ;;
    *) fail "hint_label_is compares by = or !=, not $3" ;;
  esac
}

# Whether the game has ended, its program gone.
ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# The frame a window manager gave a window, once it tells the frame's size: its left and top on
# the screen, its width and height, and the height of its title bar, as x y width height top.
frame_of() {
  local info x y w h left right top bottom
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  IFS=', ' read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS |
    sed -n 's/.*= //p')"
  [[ "$bottom" =~ ^[0-9]+$ ]] || return 1
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom)) $top"
}

# The arrow keys that move the focus over the board from one cell to another, rows first.
arrows() {
  local row=$(($2 / 4 - $1 / 4)) column=$(($2 % 4 - $1 % 4))
  while [ $row -gt 0 ]; do echo Down; row=$((row - 1)); done
  while [ $row -lt 0 ]; do echo Up; row=$((row + 1)); done
  while [ $column -gt 0 ]; do echo Right; column=$((column - 1)); done
  while [ $column -lt 0 ]; do echo Left; column=$((column + 1)); done
}

# Gives the keyboard to the game's window, or to another window given by its id.
focus() {
  local id=${1:-$window}
  if [ -n "${wm:-}" ]; then
    wmctrl -i -a "$id"
  fi
  timeout "$patience" xdotool windowfocus --sync "$id" || fail "window $id takes no focus"
}

# Presses keys on the window that has the keyboard. Keys of the keyboard map, such as Return,
# Escape or the arrows, reach the focused window in order and are not lost.
press() { xdotool key "$@"; }

# Types text into the game's window, Cyrillic included. Letters may go missing on a busy machine
# (each one is typed through a change of the keyboard's state that the game may read late): where
# it matters, type_name reads them back.
type_text() {
  focus
  xdotool type --delay 40 "$1"
}

# The text of the focused text box, as selecting all of it hands it to the X selection; empty
# when the box sends nothing. A marker of the test's own holds the selection first, so that an
# answer is never left over from before; its holder ends as soon as the box takes the selection
# over, or else with the X server.
box_text() {
  local marker="zelvo-probe-$RANDOM$RANDOM"
  printf '%s' "$marker" | xclip -quiet -selection primary -i >/dev/null 2>&1 &
  local deadline=$((SECONDS + 10)) text=
  until [ "$(xclip -o -selection primary 2>/dev/null)" = "$marker" ]; do
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.05
  done
  press ctrl+a
  deadline=$((SECONDS + 10))
  while :; do
    text=$(xclip -o -selection primary 2>/dev/null) || text=$marker
    [ "$text" = "$marker" ] || break
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.05
  done
  [ "$text" = "$marker" ] || printf '%s' "$text"
}

# Types the player's name into the start-up panel, without Enter, and reads it back from the box;
# a name that did not arrive whole is cleared and typed again.
type_name() {
  local tries=0 got
  while :; do
    focus
    press ctrl+a BackSpace
    xdotool type --delay 40 "$1"
    got=$(box_text)
    [ "$got" = "$1" ] && break
    tries=$((tries + 1))
    echo "the name box holds '$got' instead of '$1'; typing it again" >&2
    [ $tries -lt 20 ] || fail "the name box does not take '$1'"
  done
  # The read-back selected the name; the cursor goes back to its end as after typing.
  press End
}

# Whether the red warning under the name box shows.
warning_shown() {
  import -window "$window" "$work/probe.png"
  local at
  read -r -a at <<<"$(spot Lab8zn 8 5)"
  if [ "$(colour_of_file "$work/probe.png" "${at[@]}")" = red ]; then echo yes; else echo no; fi
}

# Starts a server and the game, and enters the player's name at the start-up panel; returns once
# the panel has gone and the board of level 1, game 1 shows its red tile on cell 1.
start_and_enter_name() {
  start_x
  start_game "ZELVO  уровень - 1    игра - 1"
  type_name "$1"
  press Return
  wait_colour board "$(tile_x 1)" "$(tile_y 1)" red
}

# The saved records in the work folder, as hex.
saved_bytes() { od -An -tx1 -v "$work/dorvik.sav" 2>/dev/null | tr -d ' \n'; }

# Waits until the save file holds exactly the given bytes, as hex.
wait_saved() { wait_until "the save file to hold $1" saved_is "$1"; }

saved_is() {
  seen=$(saved_bytes)
  [ "$seen" = "$1" ]
}

# Loads the first game of the load list by clicks, once it shows picked, and waits for the caption
# of the game it loads.
load_first() {
  click_on L_Load
  click_at "${first_entry[@]}"
  wait_colour load-panel "${first_entry[@]}" "!255 255 255"
  click_on C_LoadYes
  wait_caption "$1"
}

# Waits for the message box of the given title, keeps its screenshot under the given name once it
# is drawn, answers it with a key and waits until it has gone.
answer_box() {
  local box
  box=$(wait_window "$1") || fail "no message box '$1'"
  wait_until "the box '$1' to be drawn" drawn "$box" "$out/$3.png"
  focus "$box"
  press "$2"
  wait_until "the box '$1' to close" gone "$box"
}

# Whether a window's screenshot shows more than a plain background.
drawn() {
  import -window "$1" "$2" 2>/dev/null || return 1
  [ "$(identify -format '%k' "$2")" -gt 16 ]
}
