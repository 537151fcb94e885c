#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The keys a desktop's games share, in a real X server with real keys: F1 shows the rules,
# Ctrl+S, Ctrl+O and Ctrl+H open the save panel, the load panel and the records as a click on
# their commands does, H enters the hint mode and leaves it; none of them acts while a panel
# covers its command; Ctrl+Q asks the exit question, whose No keeps the game and Yes ends it.
source "$(dirname "$0")/lib.sh"

# The panels' titles, ЗАПИСЬ, ЧТЕНИЕ and РЕКОРДЫ, stand in one place; they are compared inside the
# focus mark that РЕКОРДЫ shows when the keys opened the records, two pixels in from its edge and
# above the column headings, as wide as the narrowest title.
read -r title_x title_y title_w _ <<<"$(place_of Label8)"
headings_y=$(point_y "$(spot "Label2(9)" 0 0)")
title_area="$((title_w - 4))x$((headings_y - title_y - 4))+$((title_x + 2))+$((title_y + 2))"

title_of() { convert "$out/$1.png" -crop "$title_area" +repage "$out/$1-title.png"; }
# Whether a screenshot shows the title of the panel that a click opened.
shows_title() {
  shot "$1" || return 1
  title_of "$1"
  seen=$(differing "$2-title" "$1-title")
  [ "$seen" = 0 ]
}

start_and_enter_name "Иван"
park_pointer
hint_label 00-hint-label

# What a click on each command shows, and then its key.
for panel_of in "L_Save ctrl+s save" "L_Load ctrl+o load" "L_Tabl ctrl+h records"; do
  read -r command key name <<<"$panel_of"
  click_on "$command"
  wait_colour "$name-clicked" "${over_board[@]}" "$panel"
  title_of "$name-clicked"
  press Escape
  wait_open "$name-closed"
  press "$key"
  wait_until "$key to open the $name panel" shows_title "$name-by-key" "$name-clicked"
  press Escape
  wait_open "$name-by-key-closed"
done
press F1
wait_colour rules-by-key "${over_board[@]}" "$white"
press Escape
wait_open rules-closed
press h
wait_until "H to enter the hint mode" hint_label_is 00-hint-label 01-hint-mode !=
press h
wait_until "H to leave the hint mode" hint_label_is 00-hint-label 02-hint-mode-left =

# Under the selection panel none of the keys acts: one Escape uncovers the board, and the hint
# label is as it was.
click_on L_Bybor
wait_colour selection "${over_board[@]}" "$panel"
press ctrl+s ctrl+o ctrl+h F1 h Escape
wait_open selection-closed
hint_label_is 00-hint-label 03-hint-label-after = || fail "H acted under the selection panel"

# Ctrl+Q: No keeps the game, Yes ends it.
press ctrl+q
answer_box " ВНИМАНИЕ !" Escape 04-exit-question
kill -0 "$game_pid" 2>/dev/null && showing "$window" || fail "No did not keep the window"
focus
press ctrl+q
answer_box " ВНИМАНИЕ !" Return 05-exit-question-again
wait_until "Yes to end the game" ended
echo "PASS: F1, Ctrl+S, Ctrl+O, Ctrl+H, H and Ctrl+Q act as their commands and the close do"
