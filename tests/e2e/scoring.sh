#!/usr/bin/env bash
# Scoring against the board the player sees, through real clicks: right after start-up a pick put
# back on its own cell is no good move, and a swap that puts a letter in place is one. The
# counters are read from the records the game saves; the name in them is not looked at.
source "$(dirname "$0")/lib.sh"

# Waits until the saved record, past its name, holds level, game, both counters and rating as hex.
expect_saved() {
  local tries=0 got=
  while :; do
    got=$(saved_bytes 2>/dev/null || true)
    [ "${got:16}" = "$1" ] && return 0
    tries=$((tries + 1))
    [ $tries -le 50 ] || fail "$2: the saved record is '$got', not a name and '$1'"
    sleep 0.1
  done
}

# Whether the red tile of cell 5, which stays in place throughout, shows: "yes" on the board,
# "no" while the save panel covers it.
cell_5_shows() {
  import -window "$window" "$work/probe.png"
  if [ "$(colour_of_file "$work/probe.png" "$(tile_x 5)" "$(tile_y 5)")" = red ]; then
    echo yes
  else
    echo no
  fi
}

wait_cell_5() {
  local tries=0
  until [ "$(cell_5_shows)" = "$1" ]; do
    tries=$((tries + 1))
    [ $tries -le 50 ] || fail "$2"
    sleep 0.1
  done
}

# Saves through the panel, waiting for it to open before "Да" and to close after.
save_game() {
  click_at "${L_Save[@]}"
  wait_cell_5 no "the save panel did not open"
  shot "$1-save-panel"
  click_at "${C_SaveYes[@]}"
  wait_cell_5 yes "the save panel did not close"
}

start_and_enter_name "Иван"

# Cell 5 holds its own letter: picked and put back, it neither counts nor earns.
click_at "$(cell_x 5)" "$(cell_y 5)"
click_at "$(cell_x 5)" "$(cell_y 5)"
shot 01-put-back
save_game 02
# Level 1, game 1, one good move of one, rating 1.
expect_saved "0100010001000100000000000000f03f" "after a pick put back"

# Cells 7 and 11 exchanged: the Р of cell 11 falls into place at cell 7, one more letter in place.
click_at "$(cell_x 7)" "$(cell_y 7)"
click_at "$(cell_x 11)" "$(cell_y 11)"
shot 03-one-in
[ "$(colour_of 03-one-in "$(tile_x 7)" "$(tile_y 7)")" = red ] || fail "cell 7 did not turn red"
save_game 04
expect_saved "0100010002000200000000000000f03f" "after a swap that puts a letter in place"
echo "PASS: a pick put back after start-up is no good move; a letter put in place is one"
