#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's screen reader, Orca, follows a whole game played by keys alone, as a blind player
# hears it: the name, the board, a pick and a swap, a hint on a column and on a row, the solved
# game and its question, every panel opened and closed, the saved games and the records read,
# and the question on leaving. What Orca says is every "SPEECH OUTPUT" line of its debug log; each
# step waits until Orca has said what the step must make it say, and fails with what it did say.
#
# Orca, its speech server and the accessibility bus run in a session bus of their own, with a
# home folder of their own, and every one of them is gone when the test ends.
set -euo pipefail
if [ -z "${ZELVO_ORCA_HOME:-}" ]; then
  ZELVO_ORCA_HOME=$(mktemp -d)
  export ZELVO_ORCA_HOME
  export HOME=$ZELVO_ORCA_HOME/home XDG_CONFIG_HOME=$ZELVO_ORCA_HOME/config
  export XDG_DATA_HOME=$ZELVO_ORCA_HOME/data XDG_CACHE_HOME=$ZELVO_ORCA_HOME/cache
  export XDG_RUNTIME_DIR=$ZELVO_ORCA_HOME/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  status=0
  dbus-run-session -- bash "$0" "$@" || status=$?
  # What the session bus started for the screen reader ends with it; the test waits until it has.
  left=()
  for pid in $(cat "$ZELVO_ORCA_HOME/started" 2>/dev/null); do
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      left+=("$pid $(cat "/proc/$pid/comm" 2>/dev/null)")
      kill "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$ZELVO_ORCA_HOME"
  if [ ${#left[@]} -gt 0 ]; then
    echo "FAIL: still running after the test: ${left[*]}" >&2
    exit 1
  fi
  exit "$status"
fi
source "$(dirname "$0")/lib.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
log=$out/orca-debug.log
rm -f "$log"

# The processes of the accessibility bus, which the session bus started on demand, by the names
# they own on it; the outer shell checks that they end with the session.
bus_pid() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null | awk '{print $2}'
}

# Stops Orca and the speech server it started, and keeps the last of the log.
stop_reader() {
  if [ -n "${orca_pid:-}" ] && kill -0 "$orca_pid" 2>/dev/null; then
    kill "$orca_pid" 2>/dev/null || true
    within 20 quietly_gone "$orca_pid" || kill -9 "$orca_pid" 2>/dev/null || true
  fi
  local speechd
  speechd=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
  if [ -n "$speechd" ]; then
    echo "$speechd" >>"$ZELVO_ORCA_HOME/started"
    kill "$speechd" 2>/dev/null || true
    within 20 quietly_gone "$speechd" || kill -9 "$speechd" 2>/dev/null || true
  fi
}
quietly_gone() { ! kill -0 "$1" 2>/dev/null; }
on_exit=stop_reader

# Every phrase Orca has said, one a line, and those said since the last mark.
said() { grep -a "SPEECH OUTPUT: '" "$log" 2>/dev/null | sed "s/^.*SPEECH OUTPUT: '//; s/'[^']*\$//"; }
mark() { mark=$(said | wc -l); }
said_since() { said | tail -n +$((mark + 1)); }

# Waits until Orca has said each phrase given, since the mark, each somewhere in one line.
hears() {
  local phrase
  for phrase in "$@"; do
    wait_until "Orca to say \"$phrase\"" heard "$phrase"
  done
}
heard() {
  seen=$(said_since | tr '\n' '|')
  said_since | grep -qF -- "$1"
}

# Presses keys one by one, each once Orca has spoken the one before, and then waits for the
# phrases given after "--".
step() {
  local keys=() key
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    keys+=("$1")
    shift
  done
  [ $# -eq 0 ] || shift
  mark
  for key in "${keys[@]}"; do
    press "$key"
  done
  hears "$@"
  echo "after ${keys[*]}: $(said_since | tr '\n' '|')"
}

# The focus walks over the board with the arrows; at is the cell it stands on.
at=0
go_to() {
  local moves
  mapfile -t moves < <(arrows "$at" "$1")
  at=$1
  [ ${#moves[@]} -eq 0 ] || step "${moves[@]}" -- "$2"
}

start_x
start_wm
# The speech server Orca speaks through, with the module that speaks into no sound device.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf '%s\n' 'AudioOutputMethod "libao"' 'AddModule "dummy" "sd_dummy" "dummy.conf"' \
  'DefaultModule dummy' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo default_driver=null >"$HOME/.libao"
speech-dispatcher --spawn --communication-method unix_socket >"$out/speechd.out" 2>&1 ||
  fail "the speech server does not start: $(cat "$out/speechd.out")"
# Orca writes its debug log a line at a time, so that each step reads what it has just said.
mkdir -p "$ZELVO_ORCA_HOME/orca"
printf '%s\n' 'import orca.debug' 'orca.debug.debugFile.reconfigure(line_buffering=True)' \
  >"$ZELVO_ORCA_HOME/orca/orca-customizations.py"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null
# Orca's launcher will not start beside another Orca of the same user, and its --replace would
# end every one of them: a player's own screen reader, or that of another run of this test. It
# asks pgrep for them; the pgrep it finds first names only the Orcas of this test, by the home
# folder they were given, so that this Orca starts beside any other and ends none.
mkdir -p "$ZELVO_ORCA_HOME/bin"
# A bystander of the same user named orca, from outside this test, stands for such a screen
# reader: it must outlive the test.
mkdir -p "$ZELVO_ORCA_HOME/bystander"
cp "$(command -v sleep)" "$ZELVO_ORCA_HOME/bystander/orca"
env -u ZELVO_ORCA_HOME "$ZELVO_ORCA_HOME/bystander/orca" 600 &
bystander=$!
pids+=($bystander)
cat >"$ZELVO_ORCA_HOME/bin/pgrep" <<EOF
#!/bin/sh
for pid in \$(/usr/bin/pgrep "\$@"); do
  tr '\\0' '\\n' <"/proc/\$pid/environ" 2>/dev/null | grep -qxF "ZELVO_ORCA_HOME=$ZELVO_ORCA_HOME" &&
    echo "\$pid"
done
exit 0
EOF
chmod +x "$ZELVO_ORCA_HOME/bin/pgrep"
PATH=$ZELVO_ORCA_HOME/bin:$PATH orca -u "$ZELVO_ORCA_HOME/orca" --debug-file="$log" \
  >"$out/orca.out" 2>&1 &
orca_pid=$!
pids+=($orca_pid)
mark=0
hears "Screen reader on."
bus_pid org.a11y.Bus >>"$ZELVO_ORCA_HOME/started"

# The window, the name panel as a dialog and its name box.
mark
start_game "ZELVO  уровень - 1    игра - 1"
hears "ZELVO  уровень - 1    игра - 1 frame" \
  "Имя игрока dialog Введите имя, не больше 8 знаков, и нажмите Enter" "Имя Игрока text"
# A letter a name cannot hold, pasted, is refused in words that say what a name can hold. It is
# pasted rather than typed: typing a letter of no keyboard map goes through a change of the map
# that a busy game may read too late. The clipboard's holder ends with the X server.
mark
printf '%s' "Ł" | xclip -selection clipboard -i
focus
press ctrl+v
hears "Только русские и латинские буквы, цифры и знаки!"
type_name "Иван"

# The board as a table; a cell says its place, its letter and its tooltip.
step Return -- "Строка 1, столбец 1: А, не на месте" "Выбрать букву"
step Right -- "Строка 1, столбец 2: А, на своем месте."
step Left space -- "notification Выбрана буква А"
at=0
go_to 9 "Строка 3, столбец 2: П, не на месте."
step space -- "notification Строка 1, столбец 1: П, на своем месте; Строка 3, столбец 2: А, на своем месте. На своих местах 10 из 16 букв. Верных ходов 2, рейтинг 1."

# A hint on a column: the hint mode, the head of the second column, its meaning.
step shift+Tab -- "Подсказка push button" "Подсказать значение слова"
step space -- "notification В каких строках или столбцах?"
step Tab -- "Строка 3, столбец 2: А, на своем месте."
at=9
go_to 1 "Этот столбец ?"
step space -- "notification камень. Верных ходов 2, рейтинг"

# A hint on a row: cell 0 reached from the right asks for its row; Left and Right choose.
step shift+Tab space -- "notification В каких строках или столбцах?"
step Tab Left -- "notification Эта строка ?"
step Left -- "notification Этот столбец ?"
step Right -- "notification Эта строка ?"
step space -- "notification родственник. Верных ходов 2, рейтинг"
at=0

# The rest of level 1, game 1, and the question a solved game asks.
for swap in "2 7" "4 14" "6 7"; do
  read -r a b <<<"$swap"
  go_to "$a" "Строка"
  step space -- "notification Выбрана буква"
  go_to "$b" "Строка"
  step space -- "На своих местах"
done
go_to 7 "Строка 2, столбец 4"
step space -- "notification Выбрана буква"
go_to 11 "Строка 3, столбец 4"
step space -- "На своих местах 16 из 16 букв." "РЕШЕНО ВЕРНО !" "Следующая Игра ?" "Да push button"
step Return -- "ZELVO  уровень - 1    игра - 2"
wait_caption "ZELVO  уровень - 1    игра - 2"

# Every panel is a dialog with its title and its question, then the control the focus is on.
step Tab -- "Выбрать push button"
step space -- "Выбор игры dialog" "Уровень 1." "selected radio button"
step Tab -- "Игра 2." "selected radio button"
step Left -- "Игра 1." "not selected radio button"
step Escape -- "Выбрать push button"

step Tab -- "Сохранить push button"
step space -- "Запись dialog Запись под именем - Иван Сохранить? Иван, уровень 1, игра 2, верных ходов" \
  "Да push button"
step space -- "Сохранить push button"
wait_until "the save file to hold a record" test -s "$work/dorvik.sav"

step Tab -- "Загрузить push button"
step space -- "Чтение dialog Что загрузить? Сохраненных игр: 1." "Иван, уровень 1, игра 2"
step Escape -- "Загрузить push button"

step Tab -- "Правила push button"
step space -- "Правила игры dialog" "Игра  ZELVO label"
step Tab -- "Версия 1.02"
step Escape -- "Правила push button"

step Tab -- "Рекорды push button"
step space -- "Рекорды dialog"
step Tab -- "Таблица рекордов" "Иван"
step Tab -- "Уровень"
step Escape -- "Рекорды push button"

# Orca's "where am I" on the board tells the cell's place in the table. Last of all, since a key
# that Orca takes can reach the game as well when Orca answers late, on a busy machine: an Enter
# on a cell, a pick that changes nothing the steps after this one look at.
step Tab -- "Подсказка push button"
step Tab -- "Строка 3, столбец 4"
step KP_Enter -- "table cell" "column 4 of 4 row 3 of 4"

# Leaving: the window manager's close request asks first.
mark
wmctrl -i -c "$window"
hears "ВНИМАНИЕ !" "Выйти из игры"
step Return --
wait_until "the game to end" quietly_gone "$game_pid"
kill -0 "$bystander" 2>/dev/null || fail "the test ended another program named orca"
echo "PASS: Orca follows the whole game by keys"
