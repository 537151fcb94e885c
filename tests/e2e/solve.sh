#!/usr/bin/env bash
# Solves level 1, game 1 with real mouse clicks, answers the question with Yes, and finds the
# next game in the window's caption.
source "$(dirname "$0")/lib.sh"

start_and_enter_name "Иван"

# From АААА АГИП ППРР СТУЯ to ПАПА УГАР ПАРИ СТАЯ: the last swap places the sixteenth letter.
for swap in "0 9" "2 7" "4 14" "6 7" "7 11"; do
  read -r a b <<<"$swap"
  click_at "$(cell_x "$a")" "$(cell_y "$a")"
  click_at "$(cell_x "$b")" "$(cell_y "$b")"
done
shot solved

question=$(timeout 10 xdotool search --sync --onlyvisible --name "^ РЕШЕНО ВЕРНО !\$" | head -n 1) ||
  fail "the solved question did not come"
import -window "$question" "$out/question.png"
xdotool windowfocus --sync "$question"
xdotool key Return
wait_caption "ZELVO  уровень - 1    игра - 2"
shot next-game
echo "PASS: level 1, game 1 solved by clicks; Yes leads to level 1, game 2"
