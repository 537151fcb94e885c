#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The end of a desktop session, in a real X server under a real session manager of the test's
# own (session_manager.cpp, on the X session management library): a logout asks the question
# that closing the window asks, and No cancels the logout; a logout that comes in the middle of a
# save is asked once the save is done, and one that comes while the game waits for another
# program's lock is cancelled, as a close request is dropped then. A signal that ends the game
# (SIGTERM, SIGINT, SIGHUP) ends it at once between saves and, in the middle of a save's undo,
# once the undo has left the file as it was. The fault library (tests/faults) halts the game or
# sends it the signal at the very call of the save where it must come.
#   logout.sh <zelvo> <output folder> <libsyscall_faults.so> <session_manager>
source "$(dirname "$0")/lib.sh"

faults=${3:-}
manager=${4:-}
[ -x "$manager" ] || fail "no session manager was built: the X session management library is missing (libsm-dev)"
[ -f "$faults" ] || fail "no fault library at '$faults'"

# The session manager reads its commands from a pipe of the test's, and tells what happens in
# its log.
mkfifo "$work/manager-in"
"$manager" <"$work/manager-in" >"$work/manager.log" 2>&1 &
pids+=($!)
exec 7>"$work/manager-in"
on_exit='exec 7>&-'
wait_until "the session manager to listen" grep -q '^listening ' "$work/manager.log"
SESSION_MANAGER=$(sed -n 's/^listening //p' "$work/manager.log")
export SESSION_MANAGER

# How many lines of the session manager's log say this.
told() { grep -cx "$1" "$work/manager.log" || true; }
wait_told() { wait_until "the session manager to be told '$1' $2 times" told_times "$1" "$2"; }
told_times() {
  seen=$(told "$1")
  [ "$seen" -ge "$2" ]
}
logout() { echo logout >&7; }

# Whether the game's process is halted, as the fault library halts it.
halted() { [ "$(sed 's/^.*) //' "/proc/$game_pid/stat" | cut -d' ' -f1)" = T ]; }

# Waits for the game's end and whether it ended with the given exit status.
ended_with() {
  local status=0
  { wait "$game_pid"; } 2>/dev/null || status=$?
  seen=$status
  [ "$status" = "$1" ]
}

# Starts the game with the fault library preloaded, which stops it as ZELVO_STOP says (and fails
# a call as ZELVO_FAULT says, if given), enters the player's name and opens the save panel; the
# screenshots are kept under the given name.
game_at_the_save_panel() {
  local name=$1 shots=$2
  local -x ZELVO_STOP=$3 ZELVO_FAULT=${4:-} LD_PRELOAD=$faults
  local -x ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0
  start_game "ZELVO  уровень - 1    игра - 1"
  type_name "$name"
  press Return
  wait_colour "$shots-board" "$(tile_x 1)" "$(tile_y 1)" red
  click_on L_Save
  wait_colour "$shots-save-panel" "${over_board[@]}" "$panel"
}

start_x
start_wm

# A logout with play unsaved asks what closing the window asks, the same box to the pixel; No
# keeps the game and cancels the logout.
start_game "ZELVO  уровень - 1    игра - 1"
wait_told registered 1
type_name "Иван"
press Return
wait_colour 01-board "$(tile_x 1)" "$(tile_y 1)" red
click_at "$(cell_x 0)" "$(cell_y 0)"
click_at "$(cell_x 9)" "$(cell_y 9)"
wait_colour 02-swapped "$(tile_x 0)" "$(tile_y 0)" red
focus
press ctrl+q
answer_box " ВНИМАНИЕ !" Escape 03-closing
logout
answer_box " ВНИМАНИЕ !" Escape 04-logout
compare -metric AE "$out/03-closing.png" "$out/04-logout.png" null: 2>/dev/null ||
  fail "the logout's question is not the one closing the window asks"
wait_told "shutdown-cancelled" 1
showing "$window" || fail "No to the logout did not keep the game"
settle
kill -0 "$game_pid" || fail "the game ended after No"
kill -TERM "$game_pid"
ended_with 143 || fail "SIGTERM between saves did not end the game at once: $seen"

# A logout in the middle of a save: the game is halted right before its save's write, the
# logout comes, and the game is let go. The save is written, and only then is the question
# asked: the short one, as the game is saved; Yes ends the game and lets the logout go on.
game_at_the_save_panel "Анна" 05 "change:1:$(kill -l STOP)"
wait_told registered 2
click_on C_SaveYes
wait_until "the game to halt in its save" halted
logout
kill -CONT "$game_pid"
wait_saved c0edede0202020200100010001000100000000000000f03f
answer_box " ВНИМАНИЕ !" Return 06-logout-saved
wait_told "interact-done cancel=0" 1
wait_told die 1
ended_with 0 || fail "Yes to the logout did not end the game: $seen"

# A logout while the game waits for another program's lock: the game is halted right before its
# first try for the lock, which a program of the test holds, the logout comes, and the game is let
# go on waiting. The logout is cancelled unasked, and the wait ends as it does, in the message
# that the file is busy; nothing is written.
before=$(saved_bytes)
game_at_the_save_panel "Анна" 07 "lock:1:$(kill -l STOP)"
wait_told registered 3
(
  exec 8<"$work/dorvik.sav"
  flock -x 8
  echo held
  exec sleep 600
) >"$work/holder.log" &
holder=$!
pids+=($holder)
wait_until "another program to hold the lock" grep -q held "$work/holder.log"
click_on C_SaveYes
wait_until "the game to halt at the lock" halted
logout
kill -CONT "$game_pid"
wait_told "shutdown-cancelled" 2
answer_box " ВНИМАНИЕ !" Return 08-busy
kill "$holder"
settle
[ "$(saved_bytes)" = "$before" ] || fail "the save went on though the lock was held"
kill -0 "$game_pid" || fail "the game ended though the logout was cancelled"
kill -INT "$game_pid"
ended_with 130 || fail "SIGINT between saves did not end the game at once: $seen"

# A signal in the middle of a save's undo: the save's sync fails, and right before the undo's
# first step the game is sent SIGHUP. The undo runs to its end, and then the signal ends the
# game, before any message: the file is as it was.
game_at_the_save_panel "Петр" 09 "change:3:$(kill -l HUP)" fsync:1
click_on C_SaveYes
ended_with 129 || fail "SIGHUP in the save's undo did not end the game by it: $seen"
[ "$(saved_bytes)" = "$before" ] || fail "the game ended before the save's undo was done"
echo "PASS: a logout asks as a close does, and waits for a save; a signal ends the game between saves"
