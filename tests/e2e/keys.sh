#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole game by keys alone, in a real X server: solves level 1, game 1 with the arrows and
# Space, answers the solved question with Enter and finds level 1, game 2 in the caption, then
# opens and closes every panel and the hint mode with Tab, Space, Enter and Escape. No click.
source "$(dirname "$0")/lib.sh"

# Key presses to the game's window, which holds the X input focus; the game takes them in order.
keys() { xdotool key --delay 80 "$@"; }

# The focus starts on cell 0 once the name is accepted; go_to moves it with the arrows.
at=0
go_to() {
  local moves
  mapfile -t moves < <(arrows "$at" "$1")
  [ ${#moves[@]} -eq 0 ] || keys "${moves[@]}"
  at=$1
}

start_and_enter_name "Иван"
wait_open 01-named

# From АААА АГИП ППРР СТУЯ to ПАПА УГАР ПАРИ СТАЯ: the last swap places the sixteenth letter.
for swap in "0 9" "2 7" "4 14" "6 7" "7 11"; do
  read -r a b <<<"$swap"
  go_to "$a"
  keys space
  go_to "$b"
  keys space
done
wait_colour 02-solved "$(tile_x 0)" "$(tile_y 0)" red
answer_box " РЕШЕНО ВЕРНО !" Return 03-question
wait_caption "ZELVO  уровень - 1    игра - 2"
wait_open 04-next-game

# Back in the game's window, the focus still on the board: Tab goes down the commands, Space opens
# each, Escape (or Space on the records and the rules) closes it and gives the focus back.
focus
keys Tab space
wait_covered 05-selection
keys Escape
wait_open 06-selection-closed
keys Tab space
wait_covered 07-save
keys Escape
wait_open 08-save-closed
keys Tab space
wait_covered 09-load
keys Escape
wait_open 10-load-closed
keys Tab space
wait_covered 11-rules
keys space
wait_open 12-rules-closed
keys Tab space
wait_covered 13-records
keys Escape
wait_open 14-records-closed
# The hint mode, entered on the hint label and left by Escape: the label's look goes back.
keys Tab
settle
hint_label 15-hint-label
keys space
wait_until "Space on the hint label to start the hint mode" hint_label_is 15-hint-label 16-hint-mode !=
keys Escape
wait_until "Escape to leave the hint mode" hint_label_is 15-hint-label 17-hint-mode-left =
# Still level 1, game 2, and nothing was saved.
settle
[ "$(caption)" = "ZELVO  уровень - 1    игра - 2" ] || fail "the caption is $(caption)"
[ ! -s "$work/dorvik.sav" ] || fail "a key saved the game"
echo "PASS: level 1, game 1 solved by keys alone; every panel opened and closed by keys"
