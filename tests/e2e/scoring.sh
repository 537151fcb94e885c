#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Scoring against the board the player sees, through real clicks: right after start-up a pick put
# back on its own cell is no good move, and a swap that puts a letter in place is one. The
# counters are read from the records the game saves; the name in them is not looked at.
source "$(dirname "$0")/lib.sh"

# Waits until the saved record, past its name, holds level, game, both counters and rating as hex.
expect_saved() { wait_until "$2: the saved record past its name to be $1" saved_past_name "$1"; }

saved_past_name() {
  seen=$(saved_bytes)
  [ "${seen:16}" = "$1" ]
}

# Saves through the panel, waiting for it to cover the red tile of cell 5, which stays in place
# throughout, before "Да" and to show it again after.
save_game() {
  click_on L_Save
  wait_colour "$1-save-panel" "$(tile_x 5)" "$(tile_y 5)" "!red"
  click_on C_SaveYes
  wait_colour "$1-saved" "$(tile_x 5)" "$(tile_y 5)" red
}

start_and_enter_name "Иван"

# Cell 5 holds its own letter: picked and put back, it neither counts nor earns.
swap 5 5
shot 01-put-back
save_game 02
# Level 1, game 1, one good move of one, rating 1.
expect_saved "0100010001000100000000000000f03f" "after a pick put back"

# Cells 7 and 11 exchanged: the Р of cell 11 falls into place at cell 7, one more letter in place.
swap 7 11
wait_colour 03-one-in "$(tile_x 7)" "$(tile_y 7)" red
save_game 04
expect_saved "0100010002000200000000000000f03f" "after a swap that puts a letter in place"
echo "PASS: a pick put back after start-up is no good move; a letter put in place is one"
