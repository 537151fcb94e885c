#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Opens the solved question, the exit question and the congratulation under a window manager and
# finds each title whole in the box's title bar: the same title, drawn by the window manager in a
# window wide enough for anything, must appear there pixel for pixel, as a cut title does not.
source "$(dirname "$0")/lib.sh"
content=$(dirname "$0")/../../content/base_data.cpp

# The title bar of a window as the screen shows it, into a picture file, once the window has the
# focus and the bar has stopped changing.
title_bar() {
  local id=$1 file=$2 x y width height top
  focus "$id"
  read -r x y width height top <<<"$(frame_of "$id")" || fail "window $id has no frame"
  local area="${width}x${top}+$x+$y"
  import -window root -crop "$area" +repage "$file.a.png"
  wait_until "the title bar of window $id to settle" settled "$area" "$file"
}

settled() {
  sleep 0.2
  import -window root -crop "$1" +repage "$2.b.png"
  if [ "$(compare -metric AE "$2.a.png" "$2.b.png" null: 2>&1)" = 0 ]; then
    mv "$2.b.png" "$2"
    rm -f "$2.a.png"
    return 0
  fi
  mv "$2.b.png" "$2.a.png"
  return 1
}

# Names the wide window.
name_wide() { xprop -id "$wide" -f _NET_WM_NAME 8u -set _NET_WM_NAME "$1"; }

# Checks the title bar of the box with the given title, and keeps the pictures compared.
title_whole() {
  local title=$1 name=$2 box
  box=$(wait_window "$title") || fail "no box '$title'"
  wait_until "the box '$title' to be drawn" drawn "$box" "$out/$name-box.png"
  title_bar "$box" "$out/$name-title.png"
  name_wide "$title"
  title_bar "$wide" "$work/wide-title.png"
  name_wide " "
  title_bar "$wide" "$work/blank-title.png"
  # What the title alone draws in the wide window's bar, and nothing else.
  local text width offset height found
  text=$(convert "$work/wide-title.png" "$work/blank-title.png" -compose difference -composite \
    -threshold 0 -format '%@' info:)
  width=${text%%x*}
  offset=${text#*+}
  offset=${offset%%+*}
  [ "$width" -gt 20 ] || fail "the window manager draws no title '$title' ($text)"
  height=$(identify -format '%h' "$work/wide-title.png")
  convert "$work/wide-title.png" -crop "${width}x${height}+${offset}+0" +repage "$out/$name-whole.png"
  found=$(compare -subimage-search -metric AE "$out/$name-title.png" "$out/$name-whole.png" \
    null: 2>&1 | cut -d' ' -f1) || true
  [ "$found" = 0 ] || fail "the title '$title' is cut in its box: see $name-title.png"
  focus "$box"
}

# Solves the board from its sorted layout, as the caption's game holds it in the puzzle base.
solve() {
  local puzzle letters i j partner
  puzzle=$(awk -v level="level $1" '$0 ~ level"$" {f=1} f && /game '"$2"',/ {print; exit}' "$content" |
    sed 's/.*u"\([^"]*\)".*/\1/')
  [ ${#puzzle} -eq 16 ] || fail "no puzzle for level $1, game $2"
  letters=$(grep -o . <<<"$puzzle" | LC_ALL=C sort | tr -d '\n')
  local -a have want
  for i in $(seq 0 15); do
    have[i]=${letters:i:1}
    want[i]=${puzzle:i:1}
  done
  # Cell by cell, a cell that holds the letter needed and is not in place itself; where one also
  # needs the letter given, the swap puts both in place.
  for i in $(seq 0 15); do
    [ "${have[i]}" != "${want[i]}" ] || continue
    partner=-1
    for j in $(seq $((i + 1)) 15); do
      if [ "${have[j]}" = "${want[i]}" ] && [ "${have[j]}" != "${want[j]}" ]; then
        if [ $partner -lt 0 ] || [ "${have[i]}" = "${want[j]}" ]; then partner=$j; fi
      fi
    done
    swap "$i" "$partner"
    local keep=${have[i]}
    have[i]=${have[partner]}
    have[partner]=$keep
  done
}

start_x
start_wm
# A window wide enough for any title, which the window manager decorates as it does the boxes.
convert -size 700x40 xc:grey "$work/wide.png"
display -title zelvo-wide -geometry +0+400 "$work/wide.png" 2>/dev/null &
pids+=($!)
wide=$(wait_window zelvo-wide) || fail "no wide window"
start_game "ZELVO  уровень - 1    игра - 1"
type_name "Иван"
press Return
wait_colour board "$(tile_x 1)" "$(tile_y 1)" red

solve 1 1
title_whole " РЕШЕНО ВЕРНО !" solved
press Escape

wmctrl -i -c "$window"
title_whole " ВНИМАНИЕ !" exit
press Escape

# A prepared file: Анна at level 9, game 24; a loaded game may finish the sequence.
printf '\xc0\xed\xed\xe0\x20\x20\x20\x20\x18\x00\x09\x00\x01\x00\x02\x00\x00\x00\x00\x00\x00\x00\xe0\x3f' \
  >"$work/dorvik.sav"
load_first "ZELVO  уровень - 9    игра - 24"
solve 9 24
title_whole " П О З Д Р А В Л Я Ю !" last
press Return
echo "PASS: the solved question, the exit question and the congratulation show their whole titles"
