#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole session as a player has it, in a real X server, through real mouse and keyboard events
# only, ending with a close request from a window manager; it looks only at the screen and at the
# save file. Screenshots of each panel go to the output folder.
source "$(dirname "$0")/lib.sh"

# A chosen entry of the load list is marked in colour on white.
chosen="!255 255 255"

# Waits until cell i shows a tile of the given colour, red or blue.
expect_cell() { wait_colour "$1" "$(tile_x "$2")" "$(tile_y "$2")" "$3"; }

# A place on the rating bar that is lit at 0,75 and dark at 0,5: segment 14 of 20, above the
# rating's digits.
read -r -a bar_14 <<<"$(spot "L_Ray(13)" 2 2)"

start_x
start_game "ZELVO  уровень - 1    игра - 1"
type_name "Сергей"
shot 01-name-panel
press Return
expect_cell 01-board 1 red

# Picks and swaps on АААА АГИП ППРР СТУЯ: cells 0 and 9 both fall into place; then the А in
# place at cell 1 goes out and comes back.
swap 0 9
expect_cell 02-two-in-place 0 red
expect_cell 02-two-in-place 9 red
expect_cell 02-two-in-place 2 blue
swap 1 7
expect_cell 03-one-out 1 blue
swap 1 7
expect_cell 04-back-in 1 red

# A hint on the column of cell 0, asked over its left half: two moves more.
# The rating falls from 3 of 4 to 3 of 6.
wait_colour 04-back-in "${bar_14[@]}" red
click_on LabPod
click_on "I_Slo(0)" 6 24
wait_colour 05-hint "${bar_14[@]}" blue

# Saved: Сергей, level 1, game 1, 3 good moves of 6, rating 0.5.
click_on L_Save
wait_colour 06-save-panel "${over_board[@]}" "$panel"
click_on C_SaveYes
wait_saved d1e5f0e3e5e920200100010003000600000000000000e03f

# The rest of the solution; the last swap asks for the next game.
swap 2 7
swap 4 14
swap 6 7
swap 7 11
answer_box " РЕШЕНО ВЕРНО !" Return 08-solved-question
wait_caption "ZELVO  уровень - 1    игра - 2"
expect_cell 09-next-game 3 red

# Level 3, game 5 chosen in the selection panel.
click_on L_Bybor
click_on "LabUrov(2)"
click_on "LabGame(4)"
wait_colour 10-selection-panel "${over_board[@]}" "$panel"
click_on ComVybYes
wait_caption "ZELVO  уровень - 3    игра - 5"

# A prepared file: Анна at level 4, game 9, and Петр at level 7, game 3 with 5 good moves of 10.
printf '%b' '\xc0\xed\xed\xe0\x20\x20\x20\x20\x09\x00\x04\x00\x1d\x00\x32\x00\x8f\xc2\xf5\x28\x5c\x8f\xe2\x3f' \
  '\xcf\xe5\xf2\xf0\x20\x20\x20\x20\x03\x00\x07\x00\x05\x00\x0a\x00\x00\x00\x00\x00\x00\x00\xe0\x3f' \
  >"$work/dorvik.sav"
click_on L_Load
click_at "${first_entry[@]}"
wait_colour 11-load-panel "${first_entry[@]}" "$chosen"
# Down moves the choice to Петр, the last entry, where a second Down keeps it: a press the game
# has not acted on after a while is made again.
tries=0
until press Down && within 10 shows_colour 11-load-panel "${second_entry[@]}" "$chosen"; do
  tries=$((tries + 1))
  [ $tries -lt 10 ] || fail "Down does not move the choice to the second entry"
done
click_on C_LoadYes
wait_caption "ZELVO  уровень - 7    игра - 3"
# Rating 0,5: the left half of the bar is lit, the right half is not.
read -r -a bar_first <<<"$(spot "L_Ray(0)" 2 3)"
read -r -a bar_last <<<"$(spot "L_Ray(19)" 2 3)"
wait_colour 12-loaded "${bar_first[@]}" red
wait_colour 12-loaded "${bar_last[@]}" blue

click_on L_Tabl
wait_colour 13-records "${over_board[@]}" "$panel"
click_on Fr_Tabl
expect_cell 14-records-closed 15 "$(colour_of 12-loaded "$(tile_x 15)" "$(tile_y 15)")"

click_on L_Rulez
wait_colour 15-rules "${over_board[@]}" "$white"
click_on "Label6(4)"

# A close request from a window manager, which takes the game's window over as a desktop's would:
# No keeps the game, Yes ends it.
start_wm
wmctrl -i -c "$window"
answer_box " ВНИМАНИЕ !" Escape 16-exit-question
kill -0 "$game_pid" 2>/dev/null && showing "$window" || fail "No did not keep the window"
expect_cell 17-still-playing 15 "$(colour_of 12-loaded "$(tile_x 15)" "$(tile_y 15)")"
wmctrl -i -c "$window"
answer_box " ВНИМАНИЕ !" Return 18-exit-question-again
wait_until "Yes to end the game" ended
echo "PASS: a whole session, from the name to the close request"
