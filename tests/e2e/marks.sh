#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The focus mark on screen, in a real X server with real keys: on the level number 7, the game
# number 18 and the records table's heading РЕКОРДЫ it lies on the control's edge, a white line
# with a black one inside it, and every pixel inside it, the digits and letters with their
# background, is as it is without the focus.
source "$(dirname "$0")/lib.sh"

# The controls looked at, as x y width height in the window's pixels. The records table's column
# headings lie over the bottom row of its heading: the heading's mark lies on the rows above them.
read -r -a level_1 <<<"$(place_of "LabUrov(0)")"
read -r -a level_7 <<<"$(place_of "LabUrov(6)")"
read -r -a game_18 <<<"$(place_of "LabGame(17)")"
read -r -a records_title <<<"$(place_of Label10)"
records_title[3]=$(($(point_y "$(spot "Label2(9)" 0 0)") - records_title[1]))

# Whether a control's place in a screenshot shows the mark: its edge all white, the ring inside
# the edge all black.
marked() {
  local file=$1 x=$2 y=$3 w=$4 h=$5
  seen=$(convert "$file" -crop "${w}x${h}+$x+$y" +repage -depth 8 txt:- |
    awk -F'[,: ]+' -v w="$w" -v h="$h" '
    NR > 1 {
      edge = $1 == 0 || $2 == 0 || $1 == w - 1 || $2 == h - 1
      inner = !edge && ($1 == 1 || $2 == 1 || $1 == w - 2 || $2 == h - 2)
      if (edge && $0 !~ /#FFFFFF/) wrong++
      if (inner && $0 !~ /#000000/) wrong++
    }
    END { print wrong + 0 }')
  [ "$seen" = 0 ]
}
shows_mark() { shot "$1" && marked "$out/$1.png" "${@:2}"; }
shows_no_mark() { shot "$1" && ! marked "$out/$1.png" "${@:2}"; }

# The pixels inside the mark's two lines of a control, in two screenshots, are the same.
same_inside() {
  local what=$1 x=$4 y=$5 w=$6 h=$7 area
  area="$((w - 4))x$((h - 4))+$((x + 2))+$((y + 2))"
  convert "$out/$2.png" -crop "$area" +repage "$work/a.png"
  convert "$out/$3.png" -crop "$area" +repage "$work/b.png"
  seen=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)
  [ "$seen" = 0 ] || fail "$what: $seen pixels inside the focus mark differ from the unfocused look"
}

start_and_enter_name "Иван"

# The selection panel opens with the focus on level 1; 7 and 18 show unfocused.
press Tab space
wait_until "the selection panel with level 1 marked" shows_mark 01-selection "${level_1[@]}"
# Down Down: level 7.
press Down Down
wait_until "the mark on level 7" shows_mark 02-level-7 "${level_7[@]}"
same_inside "level 7" 01-selection 02-level-7 "${level_7[@]}"
# Right four times: over levels 8 and 9 and game 17 to game 18.
press Right Right Right Right
wait_until "the mark on game 18" shows_mark 03-game-18 "${game_18[@]}"
same_inside "game 18" 01-selection 03-game-18 "${game_18[@]}"
press Escape

# The records table opens with the focus on its heading; Tab takes the focus on to the first row.
press Tab Tab Tab Tab space
wait_until "the mark on РЕКОРДЫ" shows_mark 04-records "${records_title[@]}"
press Tab
wait_until "the mark to leave РЕКОРДЫ" shows_no_mark 05-records-row "${records_title[@]}"
same_inside РЕКОРДЫ 05-records-row 04-records "${records_title[@]}"
echo "PASS: the focus mark lies on the edge of the numbers and of РЕКОРДЫ, clear of their text"
