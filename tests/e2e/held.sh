#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A mouse button pressed on the board or on a command and held while the keys open a panel over
# it, in a real X server: its release picks no letter, swaps none and opens no other panel; the
# board stays as it was and no save file is made.
source "$(dirname "$0")/lib.sh"

# The board's letters alone, from the corner of its frame to the far corner of cell 15, with the
# pointer parked on the window's bare background.
read -r board_x board_y _ _ <<<"$(place_of Frame1)"
read -r last_x last_y last_w last_h <<<"$(place_of "I_Slo(15)")"
board_crop="$((last_x + last_w - board_x))x$((last_y + last_h - board_y))+$board_x+$board_y"
board_shot() {
  park_pointer
  import -window "$window" -crop "$board_crop" +repage "$out/$1.png"
}
board_as_before() {
  board_shot "$1"
  seen=$(differing board-before "$1")
  [ "$seen" = 0 ]
}

# No black pixel of the focus mark on cell 0.
read -r zero_x zero_y zero_w zero_h <<<"$(place_of "I_Slo(0)")"
cell_0="${zero_w}x$zero_h+$((zero_x - board_x))+$((zero_y - board_y))"
unmarked() {
  board_shot board-before
  seen=$(convert "$out/board-before.png" -crop "$cell_0" +repage txt:- | grep -c '#000000' || true)
  [ "$seen" = 0 ]
}

# Presses the button at a place of the window, gives keys and waits for the selection panel to
# cover the board, then lets the button go.
hold_through() {
  local x=$1 y=$2 name=$3
  shift 3
  xdotool mousemove --window "$window" "$x" "$y" mousedown 1
  press "$@"
  wait_colour "$name-panel" "${over_board[@]}" "$panel"
  xdotool mouseup 1
}

start_and_enter_name "Иван"
# A click on the bare background puts the focus mark of cell 0 away, as any click does.
click_at "${bare[@]}"
wait_until "the focus mark of cell 0 to go" unmarked

# Cell 5 held through Tab and Space on Выбрать, then cell 8: neither is picked, nothing swaps.
# Escape closes the panel after each release, which the game takes in order.
hold_through "$(cell_x 5)" "$(cell_y 5)" cell-5 Tab space
press Escape
wait_open cell-5-released
hold_through "$(cell_x 8)" "$(cell_y 8)" cell-8 Tab space
press Escape
wait_open cell-8-released
wait_until "the board to show as it was" board_as_before board-after

# Сохранить held through Shift+Tab and Space: the selection panel opens, the save panel does not,
# so one Escape uncovers the board.
read -r -a save <<<"$(centre L_Save)"
hold_through "${save[@]}" save Shift+Tab space
press Escape
wait_open save-released
[ ! -e "$work/dorvik.sav" ] || fail "the release opened the save panel: dorvik.sav is there"
echo "PASS: a press held while a panel opens picks, swaps and opens nothing"
