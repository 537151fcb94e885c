#!/usr/bin/env bash
# A whole session as a player has it, in a real X server, through real mouse and keyboard events
# only, ending with a close request from a window manager; it looks only at the screen and at the
# save file. Screenshots of each panel go to the output folder.
source "$(dirname "$0")/lib.sh"

# Window pixels of the places only this session clicks, beside those of tests/e2e/lib.sh.
level_3=(78 66)
game_5=(218 66)
rules_text=(164 186)
records=(160 130)

swap() {
  click_at "$(cell_x "$1")" "$(cell_y "$1")"
  click_at "$(cell_x "$2")" "$(cell_y "$2")"
}

expect_cell() {
  local got
  got=$(colour_of "$1" "$(tile_x "$2")" "$(tile_y "$2")")
  [ "$got" = "$3" ] || fail "$1: cell $2 shows $got, not $3"
}

# Answers the message box of the given title with a key.
answer_box() {
  local box
  box=$(wait_window "$1") || fail "no message box '$1'"
  import -window "$box" "$out/$3.png"
  xdotool windowfocus --sync "$box"
  xdotool key "$2"
}

start_x
start_game "ZELVO  уровень - 1    игра - 1"
type_name "Сергей"
shot 01-name-panel
xdotool key --window "$window" Return
sleep 0.3

# Picks and swaps on АААА АГИП ППРР СТУЯ: cells 0 and 9 both fall into place; then the А in
# place at cell 1 goes out and comes back.
swap 0 9
shot 02-two-in-place
expect_cell 02-two-in-place 0 red
expect_cell 02-two-in-place 9 red
expect_cell 02-two-in-place 2 blue
swap 1 7
shot 03-one-out
expect_cell 03-one-out 1 blue
swap 1 7
shot 04-back-in
expect_cell 04-back-in 1 red

# A hint on the column of cell 0, asked over its left half: two moves more.
click_at "${LabPod[@]}"
click_at $(($(tile_x 0) - 2)) "$(cell_y 0)"
shot 05-hint

# Saved: Сергей, level 1, game 1, 3 good moves of 6, rating 0.5.
click_at "${L_Save[@]}"
shot 06-save-panel
click_at "${C_SaveYes[@]}"
want="d1e5f0e3e5e920200100010003000600000000000000e03f"
[ "$(saved_bytes)" = "$want" ] || fail "the saved record is $(saved_bytes), not $want"

# The rest of the solution; the last swap asks for the next game.
swap 2 7
swap 4 14
swap 6 7
swap 7 11
shot 07-solved
answer_box " РЕШЕНО ВЕРНО !" Return 08-solved-question
wait_caption "ZELVO  уровень - 1    игра - 2"
shot 09-next-game

# Level 3, game 5 chosen in the selection panel.
click_at "${L_Bybor[@]}"
click_at "${level_3[@]}"
click_at "${game_5[@]}"
shot 10-selection-panel
click_at "${ComVybYes[@]}"
wait_caption "ZELVO  уровень - 3    игра - 5"

# A prepared file: Анна at level 4, game 9, and Петр at level 7, game 3 with 5 good moves of 10.
printf '%b' '\xc0\xed\xed\xe0\x20\x20\x20\x20\x09\x00\x04\x00\x1d\x00\x32\x00\x8f\xc2\xf5\x28\x5c\x8f\xe2\x3f' \
  '\xcf\xe5\xf2\xf0\x20\x20\x20\x20\x03\x00\x07\x00\x05\x00\x0a\x00\x00\x00\x00\x00\x00\x00\xe0\x3f' \
  >"$work/dorvik.sav"
click_at "${L_Load[@]}"
click_at "${first_entry[@]}"
xdotool key Down
shot 11-load-panel
click_at "${C_LoadYes[@]}"
wait_caption "ZELVO  уровень - 7    игра - 3"
shot 12-loaded
# Rating 0,5: the left half of the bar is lit, the right half is not.
[ "$(colour_of 12-loaded 240 67)" = red ] || fail "the bar's left end is $(colour_of 12-loaded 240 67)"
[ "$(colour_of 12-loaded 312 67)" = blue ] || fail "the bar's right end is $(colour_of 12-loaded 312 67)"

click_at "${L_Tabl[@]}"
shot 13-records
click_at "${records[@]}"
shot 14-records-closed
expect_cell 14-records-closed 15 "$(colour_of 12-loaded "$(tile_x 15)" "$(tile_y 15)")"

click_at "${L_Rulez[@]}"
shot 15-rules
click_at "${rules_text[@]}"

# A close request from a window manager, which takes the game's window over as a desktop's would:
# No keeps the game, Yes ends it.
start_wm
wmctrl -i -c "$window"
answer_box " ВНИМАНИЕ !" Escape 16-exit-question
sleep 0.5
xdotool getwindowname "$window" >/dev/null 2>&1 || fail "No did not keep the window"
shot 17-still-playing
wmctrl -i -c "$window"
answer_box " ВНИМАНИЕ !" Return 18-exit-question-again
for _ in $(seq 1 50); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "Yes did not end the game"
echo "PASS: a whole session, from the name to the close request"
