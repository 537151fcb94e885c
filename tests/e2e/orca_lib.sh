# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the tests with Debian's screen reader, Orca, share: Orca, its speech server and the
# accessibility bus in a session bus of their own, with a home folder of their own, every one of
# them gone when the test ends; the game in its X server; and the steps that press keys and wait
# for what Orca says. What Orca says is every "SPEECH OUTPUT" line of its debug log; each step
# waits until Orca has said what the step must make it say, and fails with what it did say.
#
# A test runs in English, or with "ru" after the game and the output folder under a Russian
# locale built for the test alone: Orca's own words are then Russian, the game's texts the same,
# and the rating written with a decimal comma. The steps name Orca's words by the variables below.
#   bash tests/e2e/orca.sh path/to/zelvo output-folder [ru]
set -euo pipefail
language=${3:-en}
if [ -z "${ZELVO_ORCA_HOME:-}" ]; then
  ZELVO_ORCA_HOME=$(mktemp -d)
  export ZELVO_ORCA_HOME
  export HOME=$ZELVO_ORCA_HOME/home XDG_CONFIG_HOME=$ZELVO_ORCA_HOME/config
  export XDG_DATA_HOME=$ZELVO_ORCA_HOME/data XDG_CACHE_HOME=$ZELVO_ORCA_HOME/cache
  export XDG_RUNTIME_DIR=$ZELVO_ORCA_HOME/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  if [ "$language" = ru ]; then
    # The Russian locale, made from the system's locale sources into the test's own folder.
    mkdir -p "$ZELVO_ORCA_HOME/locale"
    localedef -i ru_RU -f UTF-8 "$ZELVO_ORCA_HOME/locale/ru_RU.UTF-8" ||
      { echo "FAIL: no Russian locale can be built" >&2; exit 1; }
    export LOCPATH=$ZELVO_ORCA_HOME/locale LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru
  fi
  status=0
  dbus-run-session -- bash "$0" "$@" || status=$?
  # What the session bus started for the screen reader ends with it; the test waits until it has.
  # One that has ended counts as gone while it waits to be reaped, as it may for long in a
  # container whose first process reaps nothing.
  running() {
    local state
    state=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
    [ "${state%% *}" != Z ]
  }
  left=()
  for pid in $(cat "$ZELVO_ORCA_HOME/started" 2>/dev/null); do
    for _ in $(seq 100); do
      running "$pid" || break
      sleep 0.1
    done
    if running "$pid"; then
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

# Orca's own words: the role of each kind of control, and what it says of a table, a list and a
# place in a table. From Orca 48 on, a push button is a plain button.
# Orca's version is read from its package: asked itself, Orca would start the accessibility bus
# and a speech server of its own before the test's.
orca_major=$(dpkg-query -W -f='${Version}' orca 2>/dev/null | grep -o '^[0-9]*')
if [ "$language" = ru ]; then
  reader_on="Чтение с экрана включено."
  frame="рамка" dialog="диалог" text="текст" label="метка" button="нажимаемая кнопка"
  notice="уведомление" alert="тревога" header="заголовок столбца" cell="ячейка таблицы"
  picked="выбрано радио-кнопка" unpicked="не выбрано радио-кнопка"
  board="таблица с 4 строками 4 столбца" one_game="Список с 1 элементом"
  place_4_3="столбец 4 из 4 строка 3 из 4"
  [ "${orca_major:-0}" -lt 48 ] || button="кнопка"
else
  reader_on="Screen reader on."
  frame="frame" dialog="dialog" text="text" label="label" button="push button"
  notice="notification" alert="alert" header="column header" cell="table cell"
  picked="selected radio button" unpicked="not selected radio button"
  board="table with 4 rows 4 columns" one_game="List with 1 item"
  place_4_3="column 4 of 4 row 3 of 4"
  [ "${orca_major:-0}" -lt 48 ] || button="button"
fi
# What Orca says as its flat review, which reads the screen line by line, is left; see
# leave_review.
if [ "$language" = ru ]; then
  review_off="Выйти из режима общего осмотра."
else
  review_off="Leaving flat review."
fi
# What Orca says of the board as the focus comes into it: the table's name and size. Orca 48
# builds them for the row it reads there and leaves them out of what it says.
entering_board=("Поле." "$board")
[ "${orca_major:-0}" -lt 48 ] || entering_board=()
# Orca's "where am I" on a cell names its role before its place; Orca 48's names none (an empty
# phrase is heard at once).
[ "${orca_major:-0}" -lt 48 ] || cell=""
# A label with the focus, said with its role, which Orca 48 leaves out; and the window named again
# as the focus comes back to it from a message box, which Orca 48 does not do (an empty phrase is
# heard at once).
labelled() { if [ "${orca_major:-0}" -lt 48 ]; then echo "$1 $label"; else echo "$1"; fi; }
named_again() { [ "${orca_major:-0}" -ge 48 ] || echo "$1 $frame"; }
# A rating as the locale writes it: r 0.5 is 0,5 in Russian; and a cell's place in a table as
# Orca's "where am I" tells it, by column and row.
r() { if [ "$language" = ru ]; then echo "${1/./,}"; else echo "$1"; fi; }
place() {
  if [ "$language" = ru ]; then
    echo "столбец $1 из 4 строка $2 из 4"
  else
    echo "column $1 of 4 row $2 of 4"
  fi
}

# The game's puzzles, read from the built-in base: a puzzle's solution, the number of letters
# its start layout has in place, and swaps (pairs of cells) that solve it from there, each
# putting at least one more letter in its place.
puzzle() {
  sed -n "/\/\/ level $1\$/,\$p" "$(dirname "$0")/../../content/base_data.cpp" |
    grep -m 1 "// game $2," | sed 's/^[^"]*"\([^"]*\)".*/\1/'
}
start_in_place() {
  python3 -c 'import sys
t = sys.argv[1]
print(sum(a == b for a, b in zip(sorted(t), t)))' "$(puzzle "$1" "$2")"
}
solving_swaps() {
  python3 -c 'import sys
target = sys.argv[1]
board = sorted(target)
for i in range(16):
    if board[i] != target[i]:
        wanted = [j for j in range(i + 1, 16) if board[j] == target[i] and board[j] != target[j]]
        j = ([j for j in wanted if target[j] == board[i]] or wanted)[0]
        board[i], board[j] = board[j], board[i]
        print(i, j)' "$(puzzle "$1" "$2")"
}

# A record of the save file in the work folder, appended: a name of plain letters, level, game,
# good moves, all moves and rating.
save_record() {
  python3 -c 'import struct, sys
name, level, game, good, moves, rating = sys.argv[2:]
record = name.ljust(8).encode("cp1251") + struct.pack(
    "<hhhhd", int(game), int(level), int(good), int(moves), float(rating))
open(sys.argv[1], "ab").write(record)' "$work/dorvik.sav" "$@"
}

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

# Every phrase Orca has said, one a line, and those said since the last mark. The log gives each
# phrase in quotes with the voice it was said in after it. Orca 48 words two things otherwise than
# Orca 43, which are read here as Orca 43 says them: the role of a notification is a phrase of its
# own before the notification's text, and a radio button's name is one phrase with its state and
# role ("Игра 2 not selected radio button." for "Игра 2." and "not selected radio button").
said() {
  grep -a "SPEECH OUTPUT: '" "$log" 2>/dev/null |
    sed "s/^.*SPEECH OUTPUT: '//; s/' *{.*\$//; s/'\$//" |
    awk -v role="$notice" -v picked="$picked" -v unpicked="$unpicked" '
      function state_at_end(line, state) {
        return length(line) > length(state) + 2 &&
          substr(line, length(line) - length(state) - 1) == " " state "."
      }
      $0 == role { held = $0 " "; next }
      state_at_end($0, unpicked) || state_at_end($0, picked) {
        state = state_at_end($0, unpicked) ? unpicked : picked
        print held substr($0, 1, length($0) - length(state) - 2) "."
        print state
        held = ""
        next
      }
      { print held $0; held = "" }'
}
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
# phrases given after "--". What a step said is whole once the next one has been heard: the
# checks then_unsaid and then_said_once ask for after a step are made then.
pending_unsaid=()
pending_once=()
step() {
  local keys=() key from=${this_step:-0}
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    keys+=("$1")
    shift
  done
  [ $# -eq 0 ] || shift
  mark
  this_step=$mark
  [ "${orca_major:-0}" -lt 48 ] || within 10 lets_go "$(wc -l <"$log")" || true
  for key in "${keys[@]}"; do
    press "$key"
  done
  hears "$@"
  echo "after ${keys[*]}: $(said_since | tr '\n' '|')"
  check_step "$from" "$this_step"
}

# Orca 48 keeps what it has made of an object (its description, the text of a dialog) and says
# that again for two seconds, however the object has changed meanwhile: a panel opened anew within
# them is read as it was. Its log tells when it lets go of what it kept, and a step of Orca 48
# presses its keys only after that, as a player's keys after a moment's pause would; an Orca busy
# for longer (it waits for an answer of a program that has ended) gets the keys after ten seconds,
# as it would from a player.
lets_go() { tail -n +"$(($1 + 1))" "$log" | grep -aq 'GENERATOR: Clearing cache'; }

# Fails, once the next step has been heard, when Orca said a phrase in the step just taken, or
# did not say one exactly once.
then_unsaid() { pending_unsaid+=("$@"); }
then_said_once() { pending_once+=("$@"); }
check_step() {
  local lines phrase times
  lines=$(said | sed -n "$(($1 + 1)),$2p")
  for phrase in "${pending_unsaid[@]}"; do
    if grep -qF -- "$phrase" <<<"$lines"; then
      fail "Orca said \"$phrase\": $(tr '\n' '|' <<<"$lines")"
    fi
  done
  for phrase in "${pending_once[@]}"; do
    times=$(grep -cF -- "$phrase" <<<"$lines" || true)
    [ "$times" -eq 1 ] || fail "Orca said \"$phrase\" $times times: $(tr '\n' '|' <<<"$lines")"
  done
  pending_unsaid=()
  pending_once=()
}

# Fails when Orca has said a phrase in this step so far: one that would have come before what the
# step has heard.
unheard() {
  local phrase
  for phrase in "$@"; do
    if said_since | grep -qF -- "$phrase"; then
      fail "Orca said \"$phrase\": $(said_since | tr '\n' '|')"
    fi
  done
}

# Fails unless Orca said the first phrase before the second in this step: news said after the
# focus has moved is not cut short by what Orca says of the focus.
in_order() {
  local first second
  first=$(said_since | grep -nF -- "$1" | head -n 1 | cut -d: -f1)
  second=$(said_since | grep -nF -- "$2" | tail -n 1 | cut -d: -f1)
  [ -n "$first" ] && [ -n "$second" ] && [ "$first" -lt "$second" ] ||
    fail "Orca did not say \"$1\" before \"$2\": $(said_since | tr '\n' '|')"
}

# Waits until Orca has caught up with what the game told it: its log stands still for a moment.
# A key of Orca's own, as its "where am I", is then answered at once; answered late, the toolkit
# hands it on to the game as well.
orca_caught_up() { wait_until "Orca to catch up" orca_still; }
orca_still() {
  local before
  before=$(stat -c %s "$log")
  sleep 0.3
  [ "$(stat -c %s "$log")" = "$before" ]
}

# Orca's "where am I" (KP_Enter) on the focused control: it says each phrase given, and none of
# those after "--".
where_am_i() {
  local wanted=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    wanted+=("$1")
    shift
  done
  [ $# -eq 0 ] || shift
  orca_caught_up
  step KP_Enter -- "${wanted[@]}"
  [ $# -eq 0 ] || unheard "$@"
  [ $# -eq 0 ] || then_unsaid "$@"
}

# Keys pressed at the speed of a held key's repeat, 50 ms apart, after which Orca's last words,
# once it has caught up with them all, must match the extended regular expression given first.
repeat_keys() {
  local phrase=$1
  shift
  mark
  xdotool key --delay 50 "$@"
  wait_until "Orca's last words to be \"$phrase\"" last_words_hold "$phrase"
  orca_caught_up
  last_words_hold "$phrase" || fail "after $* Orca's last words were \"$last_words\", not \"$phrase\""
  echo "after $* at repeat speed: $(said_since | tr '\n' '|')"
}
last_words_hold() {
  last_words=$(said_since | grep -v "' {" | tail -n 1)
  seen=$last_words
  grep -qE -- "$1" <<<"$last_words"
}

# Leaves Orca's flat review, and puts Num Lock off again: xdotool turns it on or off to press the
# keypad's digits that flat review takes, and may leave it on, which makes KP_Insert, Orca's key,
# a digit.
leave_review() {
  step KP_Subtract -- "$review_off"
  python3 -c 'import ctypes
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x.XOpenDisplay(None))
x.XkbLockModifiers(display, 0x100, 16, 0)
x.XCloseDisplay(display)'
}

# Fails when Orca's log holds an error raised by what the game told it: an event Orca could not
# process, or words handed to its speech that were not words.
no_orca_errors() {
  local errors
  errors=$(grep -a -E "ERROR: Could not process|bad content sent to speak" "$log" | sort | uniq -c |
    head -n 5 || true)
  [ -z "$errors" ] || fail "Orca's log holds errors from the game's events: $errors"
}

# The focus walks over the board with the arrows, a key at a time; at is the cell it stands on.
at=0
go_to() {
  local move
  for move in $(arrows "$at" "$1"); do
    step "$move" -- "столбец"
  done
  at=$1
}

# Starts the X server, the speech server and Orca, ready for the game.
start_reader() {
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
  hears "$reader_on"
  bus_pid org.a11y.Bus >>"$ZELVO_ORCA_HOME/started"
}

# Starts the game, waits for Orca to read its window and the name panel, and types a name
# without Enter.
start_named() {
  mark
  start_game "ZELVO  уровень - 1    игра - 1"
  hears "ZELVO  уровень - 1    игра - 1 $frame" \
    "Имя игрока $dialog Введите имя, не больше 8 знаков, и нажмите Enter" "Имя Игрока $text"
}

# Leaving: the window manager's close request asks first; no other Orca was ended.
leave() {
  mark
  wmctrl -i -c "$window"
  hears "ВНИМАНИЕ !" "Выйти из игры"
  step Return --
  game_ended
}
game_ended() {
  wait_until "the game to end" quietly_gone "$game_pid"
  kill -0 "$bystander" 2>/dev/null || fail "the test ended another program named orca"
  no_orca_errors
}

# Solves the last game of the series, loaded, by clicks, and answers the congratulation: its
# title, spaced out letter by letter on the screen, is said as its word, by Orca's title command
# too. Clicked fast, the swaps outrun Orca, which drops what it has not said yet once the message
# comes up: only the message is waited for. The save panel is left open.
finish_series() {
  mark
  while read -r a b; do
    click_at "$(cell_x "$a")" "$(cell_y "$a")"
    click_at "$(cell_x "$b")" "$(cell_y "$b")"
  done < <(solving_swaps 9 24)
  hears "$alert Поздравляю!" "Это была последняя Игра !" "OK $button"
  then_unsaid "П О З Д Р А В Л Я Ю"
  local box
  box=$(wait_window " П О З Д Р А В Л Я Ю !") || fail "no congratulation"
  step KP_Insert+KP_Enter -- "Поздравляю!"
  then_unsaid "П О З Д Р А В Л Я Ю"
  # Orca's own keys can reach the game too when Orca answers late, on a busy machine: a leaked
  # Enter has answered the message already.
  if showing "$box"; then
    step Return -- "Запись $dialog"
  else
    echo "Orca's title command reached the game and answered the congratulation" >&2
    step -- "Запись $dialog"
  fi
}
