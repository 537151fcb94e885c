#!/usr/bin/env bash
# A real screen reader's client on the desktop's accessibility bus, in a session bus of its own,
# in a real X server, with Qt's accessibility bridge on: it reads the focused cell's name after
# arrow keys and a swap, and the definition of a hint asked by keys (tests/e2e/reader.py).
if [ -z "${ZELVO_READER_SESSION:-}" ]; then
  export ZELVO_READER_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_x
start_game "ZELVO  уровень - 1    игра - 1"
type_name "Иван"
# Debian's own Python, which python3-pyatspi installs into, whatever python3 comes first.
/usr/bin/python3 "$(dirname "$0")/reader.py" | tee "$out/reader.log"
shot after-hint
