#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A real screen reader's client on the desktop's accessibility bus, in a session bus of its own,
# in a real X server, with Qt's accessibility bridge on: it reads the focused cell's name after
# arrow keys and a swap, counts the events a swap sends, and reads the definition of a hint asked
# by keys, and finds the save panel's column headers offered as text with nothing to press
# (tests/e2e/reader.py). What Orca itself says is tests/e2e/orca.sh's.
if [ -z "${ZELVO_READER_SESSION:-}" ]; then
  export ZELVO_READER_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_x
# Debian's own Python, which python3-pyatspi installs into, whatever python3 comes first. The
# reader listens before the game starts, and goes on once the name is typed.
/usr/bin/python3 "$(dirname "$0")/reader.py" "$work/listening" "$work/named" >"$out/reader.log" &
reader=$!
pids+=($reader)
tries=0
until [ -e "$work/listening" ]; do
  tries=$((tries + 1))
  [ $tries -le 300 ] || fail "the reader does not listen"
  kill -0 "$reader" 2>/dev/null || fail "the reader stopped: $(cat "$out/reader.log")"
  sleep 0.1
done
start_game "ZELVO  уровень - 1    игра - 1"
type_name "Иван"
touch "$work/named"
wait "$reader" || fail "the reader missed something; it heard: $(cat "$out/reader.log")"
cat "$out/reader.log"
shot after-hint
