# Shared steps of the tests that drive the built game in a real X server. Each test gets its own
# server on a free display, a fresh current folder for the game (where its save file lands), and
# an output folder for its screenshots; everything it started is stopped when it ends.
set -euo pipefail

game=$1
out=$2
mkdir -p "$out"
work=$(mktemp -d)
pids=()

# A script that sources this file may leave more to clean up in on_exit.
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
  eval "${on_exit:-}"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts Xvfb on the first free display and points DISPLAY at it.
start_x() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  local tries=0
  while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$work/display")"
  # A keyboard with Russian letters, so that typing Cyrillic never has to change the keyboard
  # map under the game's feet.
  setxkbmap -layout us,ru
}

# Starts a small window manager, so that close requests come as they do on a desktop.
start_wm() {
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  pids+=($!)
  wm=1
  local tries=0
  until wmctrl -m >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "the window manager did not start"
    sleep 0.1
  done
}

# Waits for a window with the given title and prints its id.
wait_window() {
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Starts the game in the work folder and waits for its window with the given caption.
start_game() {
  local caption=$1
  (cd "$work" && exec "$game") >"$out/game.log" 2>&1 &
  game_pid=$!
  pids+=($game_pid)
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1) ||
    fail "no window named '$caption'"
}

# The window's caption as the window system holds it.
caption() { xdotool getwindowname "$window"; }

# Waits until the caption is the given one.
wait_caption() {
  local tries=0
  while [ "$(caption)" != "$1" ]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "the caption is '$(caption)', not '$1'"
    sleep 0.1
  done
}

# Takes a screenshot of the window into the output folder.
shot() { import -window "$window" "$out/$1.png"; }

# The colour of one pixel of a picture file, as "r g b".
pixel_of_file() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- |
    sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# Names the colour of a pixel of a screenshot in the output folder: red, blue or other.
colour_of() { colour_of_file "$out/$1.png" "$2" "$3"; }

colour_of_file() {
  local r g b
  read -r r g b <<<"$(pixel_of_file "$@")"
  if [ "$r" -gt 150 ] && [ "$g" -lt 90 ] && [ "$b" -lt 90 ]; then
    echo red
  elif [ "$b" -gt 140 ] && [ "$r" -lt 80 ] && [ "$g" -lt 120 ]; then
    echo blue
  else
    echo "other($r,$g,$b)"
  fi
}

# Clicks at a place of the window, in pixels from its top-left corner.
click_at() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.15
  xdotool click 1
  sleep 0.1
}

# Window pixels of the controls the tests click: twips over 15, the panels standing at 60, 0.
L_Bybor=(276 106)
L_Save=(276 134)
L_Load=(276 162)
L_Rulez=(276 190)
L_Tabl=(276 218)
LabPod=(160 246)
ComVybYes=(112 212)
C_SaveYes=(96 220)
C_LoadYes=(96 224)
first_entry=(40 66)

# The centre of board cell i, in window pixels: the board panel stands at 4,0 and its cells at
# 8 + 52 * column, 16 + 52 * row, 48 pixels square.
cell_x() { echo $((4 + 8 + 52 * ($1 % 4) + 24)); }
cell_y() { echo $((16 + 52 * ($1 / 4) + 24)); }

# A place on cell i inside the tile's colour, clear of its letter.
tile_x() { echo $((4 + 8 + 52 * ($1 % 4) + 8)); }
tile_y() { echo $((16 + 52 * ($1 / 4) + 8)); }

# Types text into the window, Cyrillic included.
type_text() {
  xdotool type --window "$window" --delay 40 "$1"
}

# Types the player's name into the start-up panel, without Enter. Keys sent before the game has
# taken the focus are lost, so it first types letters until the warning of a name too long shows,
# which proves that they arrive, and clears the box again.
type_name() {
  if [ -n "${wm:-}" ]; then
    wmctrl -i -a "$window"
  else
    xdotool windowfocus --sync "$window"
  fi
  local tries=0
  until [ "$(warning_shown)" = yes ]; do
    tries=$((tries + 1))
    [ $tries -le 60 ] || fail "the name box takes no keys"
    xdotool type --window "$window" --delay 20 "ЖЖЖ"
  done
  xdotool key --window "$window" ctrl+a BackSpace
  until [ "$(warning_shown)" = no ]; do
    tries=$((tries + 1))
    [ $tries -le 60 ] || fail "the name box does not clear"
    sleep 0.1
  done
  type_text "$1"
}

# Whether the red warning under the name box shows.
warning_shown() {
  import -window "$window" "$work/probe.png"
  if [ "$(colour_of_file "$work/probe.png" 100 145)" = red ]; then echo yes; else echo no; fi
}

# Starts a server and the game, and enters the player's name at the start-up panel.
start_and_enter_name() {
  start_x
  start_game "ZELVO  уровень - 1    игра - 1"
  type_name "$1"
  xdotool key --window "$window" Return
  sleep 0.3
}

# The saved records in the work folder, as hex.
saved_bytes() { od -An -tx1 -v "$work/dorvik.sav" | tr -d ' \n'; }
