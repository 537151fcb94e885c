#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game started as a launcher may start it, with its standard error closed and no
# XDG_RUNTIME_DIR, or with all three standard descriptors closed: its window comes whatever the
# toolkit writes to the standard error, each closed descriptor holds the null device, and a save
# goes into a file of its own, never one of the three.
source "$(dirname "$0")/lib.sh"

# Starts the game as start_game does, with the given descriptors closed and the toolkit's runtime
# folder unset; the toolkit makes one of its own then, in the temporary folder, which is the
# test's work folder here.
start_without() {
  case $1 in
    error) (cd "$work" && exec env -u XDG_RUNTIME_DIR TMPDIR="$work" "$game" 2>&-) >/dev/null & ;;
    all) (cd "$work" && exec env -u XDG_RUNTIME_DIR TMPDIR="$work" "$game" <&- >&- 2>&-) & ;;
  esac
  game_pid=$!
  pids+=($game_pid)
  window=$(wait_window "ZELVO  уровень - 1    игра - 1") ||
    fail "no window with the standard descriptors closed ($1)"
}

# What a descriptor of the game stands for.
standing() { readlink "/proc/$game_pid/fd/$1"; }

start_x
for closed in error all; do
  start_without "$closed"
  [ "$(standing 2)" = /dev/null ] || fail "the standard error ($closed closed) is $(standing 2)"
  if [ "$closed" = all ]; then
    for fd in 0 1; do
      [ "$(standing "$fd")" = /dev/null ] || fail "descriptor $fd is $(standing "$fd")"
    done
  fi
  type_name "Иван"
  press Return
  wait_colour "board-$closed" "$(tile_x 1)" "$(tile_y 1)" red
  click_on L_Save
  wait_colour "save-panel-$closed" "${over_board[@]}" "$panel"
  for fd in 0 1 2; do
    [ "$(standing "$fd")" = /dev/null ] || fail "the open save file took descriptor $fd"
  done
  click_on C_SaveYes
  wait_saved c8e2e0ed202020200100010001000100000000000000f03f
  rm -f "$work/dorvik.sav"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
done
echo "PASS: the game starts and saves whatever its standard descriptors are"
