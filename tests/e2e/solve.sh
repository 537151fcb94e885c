#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Solves level 1, game 1 with real mouse clicks. No to the question keeps the solved board, all
# red, in play; an exchange of its two equal П asks again, and Yes leads to the next game, which
# the caption names.
source "$(dirname "$0")/lib.sh"

start_and_enter_name "Иван"

# From АААА АГИП ППРР СТУЯ to ПАПА УГАР ПАРИ СТАЯ: the last swap places the sixteenth letter.
for pair in "0 9" "2 7" "4 14" "6 7" "7 11"; do
  read -r a b <<<"$pair"
  swap "$a" "$b"
done

answer_box " РЕШЕНО ВЕРНО !" Escape question
for i in $(seq 0 15); do
  wait_colour solved "$(tile_x "$i")" "$(tile_y "$i")" red
done
[ "$(caption)" = "ZELVO  уровень - 1    игра - 1" ] || fail "No left the game: $(caption)"

swap 0 2
answer_box " РЕШЕНО ВЕРНО !" Return question-again
wait_caption "ZELVO  уровень - 1    игра - 2"
wait_colour next-game "$(tile_x 0)" "$(tile_y 0)" blue
echo "PASS: level 1, game 1 solved by clicks; No keeps the solved board, Yes leads to game 2"
