#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Saves a game through real clicks and finds the record's bytes in the file, then loads a game
# from a prepared file and finds its level and game in the caption.
source "$(dirname "$0")/lib.sh"

start_and_enter_name "Иван"
# Cells 0 and 9 trade letters and both fall into place: 2 good moves of 2.
swap 0 9
click_on L_Save
wait_colour save-panel "${over_board[@]}" "$panel"
click_on C_SaveYes
wait_saved c8e2e0ed202020200100010002000200000000000000f03f

# A prepared file: Анна, level 4, game 9, 29 good moves of 50, rating 0.58.
printf '\xc0\xed\xed\xe0\x20\x20\x20\x20\x09\x00\x04\x00\x1d\x00\x32\x00\x8f\xc2\xf5\x28\x5c\x8f\xe2\x3f' \
  >"$work/dorvik.sav"
load_first "ZELVO  уровень - 4    игра - 9"
shot loaded
echo "PASS: a game saved by clicks is in the file byte for byte; a prepared game loads"
