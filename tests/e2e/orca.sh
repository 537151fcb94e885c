#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's screen reader, Orca, follows a whole game played by keys alone, as a blind player
# hears it: the name, refused when empty, a letter it cannot hold refused, cut when long; the
# board, its rows and which cell of a row the focus stands on, its edges; a pick, a pick
# cancelled and a swap, and what Space does as that changes; the counters on request; hints on a
# column, asked again, and on a row; the solved game kept in play and the next one; the load
# panel with nothing to load; Orca's "where am I", which says where the focus stands and what it
# can do, and not the news said once; flat review on the board, the hint mode entered where the
# focus stands, keys at key-repeat speed and held against the edge; the question on leaving,
# answered Нет; and the end of a loaded series, answered Нет, after which Orca's log must hold no
# error from the game's events (tests/e2e/orca_lib.sh). The panels are tests/e2e/orca_panels.sh's.
source "$(dirname "$0")/orca_lib.sh"

start_reader
start_named

# An empty name is refused, and the player is told why. A name of ten letters is warned of as it
# is typed and cut to eight at Enter, and the name the game took is told once the board is there.
step Return -- "$notice Имя не введено: наберите имя, не больше 8 знаков, и нажмите Enter."
mark
# A letter a name cannot hold, pasted, is refused in words that say what a name can hold. It is
# pasted rather than typed: typing a letter of no keyboard map goes through a change of the map
# that a busy game may read too late. The clipboard's holder ends with the X server.
printf '%s' "Ł" | xclip -selection clipboard -i
focus
press ctrl+v
hears "Только русские и латинские буквы, цифры и знаки!"
# A refusal says what the box holds after it: nothing, or what was kept of a paste.
hears "Только русские и латинские буквы, цифры и знаки! Поле имени пусто."
mark
printf '%s' "Łuk" | xclip -selection clipboard -i
press ctrl+v
hears "$notice Только русские и латинские буквы, цифры и знаки! В поле имени: uk."
mark
printf 'Ив\tан' | xclip -selection clipboard -i
press ctrl+a ctrl+v
hears "$notice Только русские и латинские буквы, цифры и знаки! В поле имени: Иван."
type_name "Константин"
hears "Только 8 знаков!"

# The board as a table. A row read whole says its row once and each cell's column, then which
# cell the focus stands on; what Space does there is said when the focus comes to the board.
step Return -- "${entering_board[@]}" "Строка 1, столбец 1: А, не на месте." \
  "столбец 2: А, на своем месте." "столбец 4: А, на своем месте." \
  "Фокус в столбце 1: А. Выбрать букву. Имя игрока: Констант, взяты первые 8 знаков."
then_unsaid "Строка 1, столбец 2"
# The first board says how many of its letters stand in place, as every later one does.
hears "Имя игрока: Констант, взяты первые 8 знаков. Новое поле: на своих местах $(start_in_place 1 1) из 16 букв."
# Along a row each cell is read alone, with its row, and what Space does is not said again.
step Right -- "Строка 1, столбец 2: А, на своем месте."
then_unsaid "Выбрать букву"
step Right -- "Строка 1, столбец 3: А, не на месте."
step Left -- "Строка 1, столбец 2: А, на своем месте."
step Left -- "Строка 1, столбец 1: А, не на месте."
then_unsaid "Выбрать букву"
# The board's edges.
step Left -- "$notice Край поля."
step Up -- "$notice Край поля."
# Home and End go to the ends of a row, PageDown and PageUp to the ends of a column; where the
# focus stands there already, they say the edge as the arrows do.
step Home -- "$notice Край поля."
step End -- "Строка 1, столбец 4: А, на своем месте."
step Next -- "Строка 4, столбец 1: С, на своем месте." "Фокус в столбце 4: Я."
step Next -- "$notice Край поля."
step Prior -- "Строка 1, столбец 1: А, не на месте." "Фокус в столбце 4: А."
step Home -- "Строка 1, столбец 1: А, не на месте."

# A pick; what Space does is said as it changes: a swap on the other cells, the pick's end on the
# picked one, where Space again cancels the pick and says so.
step space -- "$notice Выбрана буква А"
step Right -- "Строка 1, столбец 2: А, на своем месте." "Заменить букву."
step Right -- "Строка 1, столбец 3: А, не на месте."
then_unsaid "Заменить букву"
step Left -- "Строка 1, столбец 2: А, на своем месте."
step Left -- "Строка 1, столбец 1: А, не на месте, выбрана." "Отменить выбор."
step space -- "$notice Выбор буквы А отменен. На своих местах 8 из 16 букв. Верных ходов 1, рейтинг 1."

# Up and Down read the new row, then say the column of the focus.
step Down -- "Строка 2, столбец 1: А, не на месте." "столбец 2: Г, на своем месте." \
  "столбец 4: П, не на месте." "Фокус в столбце 1: А. Выбрать букву."
then_unsaid "Строка 2, столбец 2"
step Right -- "Строка 2, столбец 2: Г, на своем месте."
step Down -- "Строка 3, столбец 1: П, на своем месте." "столбец 2: П, не на месте." \
  "столбец 4: Р, не на месте." "Фокус в столбце 2: П."
then_unsaid "Выбрать букву"
step space -- "$notice Выбрана буква П"
# S tells the picked letter and its cell after the counters.
step s -- "$notice Игрок Констант. Уровень 1, игра 1. На своих местах 8 из 16 букв. Верных ходов 1, рейтинг 1. Выбрана буква П: строка 3, столбец 2."
at=9
go_to 0
step space -- "$notice Строка 3, столбец 2: А, на своем месте; Строка 1, столбец 1: П, на своем месте. На своих местах 10 из 16 букв. Верных ходов 2, рейтинг 1."
# The counters, which Tab never reaches, on a key of their own.
step s -- "$notice Игрок Констант. Уровень 1, игра 1. На своих местах 10 из 16 букв. Верных ходов 2, рейтинг 1."

# A hint on a column: the hint mode, cell 0 asking for its column, then, past its row, the head of
# the second column, its place and meaning; the hint label keeps its command's name and says the
# meaning after it.
step shift+Tab -- "Подсказка $button" "Подсказать значение слова"
step space -- "$notice В каких строках или столбцах?"
# S tells that the hint mode is on, and what its cells ask.
step s -- "рейтинг 1. Режим подсказки включен. Клетка верхней строки подскажет столбец, клетка левого столбца - строку; Escape отменит подсказку."
step Tab -- "Строка 1, столбец 1: П, на своем месте." "Фокус в столбце 1: П. Этот столбец ?"
then_said_once "Этот столбец ?"
step Right -- "$notice Эта строка ?"
step Right -- "Строка 1, столбец 2: А, на своем месте." "Этот столбец ?"
step space -- "$notice Столбец 2: камень. Верных ходов 2, рейтинг $(r 0.5)."
# Orca's flat review reads the meaning where the hint label shows it, at the bottom right of the
# window, and not the label's name.
step Insert+KP_9 -- "камень"
then_unsaid "Подсказка"
leave_review
step shift+Tab -- "Подсказка $button" "Столбец 2: камень."
unheard "камень $button"
# The same word again costs again, and is said to have been asked.
step space -- "$notice В каких строках или столбцах?"
step Tab -- "Фокус в столбце 2: А. Этот столбец ?"
step space -- "$notice Столбец 2: камень. Это слово уже подсказано в этой игре, подсказка снова стоит 2 хода. Верных ходов 2, рейтинг $(r 0.33)."

# A hint on a row: cell 0 reached from the right asks for its row, and says so once; Left and
# Right choose.
step shift+Tab space -- "$notice В каких строках или столбцах?"
step Tab -- "Фокус в столбце 2: А. Этот столбец ?"
step Left -- "Строка 1, столбец 1: П, на своем месте." "Эта строка ?"
then_said_once "Эта строка ?"
step Left -- "$notice Этот столбец ?"
step Right -- "$notice Эта строка ?"
step space -- "$notice Строка 1: родственник. Верных ходов 2, рейтинг $(r 0.25)."
at=0

# The rest of level 1, game 1, and the question a solved game asks. No keeps the solved board in
# play and says so; an exchange of its two П asks again, and Yes brings the next game, whose
# letters in place are said.
for swap in "2 7" "4 14" "6 7" "7 11"; do
  read -r a b <<<"$swap"
  go_to "$a"
  step space -- "$notice Выбрана буква"
  go_to "$b"
  step space -- "На своих местах"
done
hears "На своих местах 16 из 16 букв." "РЕШЕНО ВЕРНО !" "Следующая Игра ?" "Да $button"
step Escape -- "$(named_again "ZELVO  уровень - 1    игра - 1")" "Фокус в столбце 4: И." \
  "Поле решено: все 16 букв на своих местах. Обмены засчитываются и дальше"
go_to 0
step space -- "$notice Выбрана буква П"
go_to 2
step space -- "На своих местах 16 из 16 букв." "РЕШЕНО ВЕРНО !" "Да $button"
step Return -- "$(named_again "ZELVO  уровень - 1    игра - 2")" "Фокус в столбце 3: В." \
  "Новое поле: на своих местах $(start_in_place 1 2) из 16 букв."
wait_caption "ZELVO  уровень - 1    игра - 2"

# Да in a load panel with nothing to load says why nothing happens.
step ctrl+o -- "Чтение $dialog Что загрузить? Сохраненных игр: 0."
step Tab -- "Да $button"
step space -- "$notice Сохраненных игр нет, загружать нечего."
step Escape -- "Фокус в столбце 3"

# Orca's "where am I" on the board tells the cell's place in the table. Last of all, since a key
# that Orca takes can reach the game as well when Orca answers late, on a busy machine: an Enter
# on a cell, a pick that changes nothing the steps after this one look at.
where_am_i "$cell" "$(place 3 1)"

# The hint mode entered with H where the focus stands: what Space will ask there is part of what
# the focused cell says, at once and to "where am I" as it changes; cell 0 asks for its column
# until Right turns it to its row, a cell that heads no word ends the hint mode, and after the
# hint Space picks again.
go_to 0
step h -- "$notice В каких строках или столбцах?" "Escape отменит подсказку. Этот столбец ?"
where_am_i "$(place 1 1)" "Этот столбец ?" -- "Выбрать букву"
step Right -- "$notice Эта строка ?"
where_am_i "$(place 1 1)" "Эта строка ?" -- "Этот столбец"
step Right -- "Строка 1, столбец 2:" "Этот столбец ?"
step Down -- "Строка 2, столбец 1:" "Фокус в столбце 2:" "Отменить подсказку."
where_am_i "$(place 2 2)" "Отменить подсказку."
step Up -- "Строка 1, столбец 1:" "Фокус в столбце 2:" "Этот столбец ?"
step space -- "$notice Столбец 2:"
where_am_i "$(place 2 1)" "Выбрать букву." -- "Этот столбец"
at=1

# Keys at the speed of a held key's repeat: whatever Orca passed over, its last words name the
# cell the focus stands on. Held against the board's edge, a key says so once.
repeat_keys "^(Строка 3, )?столбец 3: |^Фокус в столбце 3: " Down Down Right
repeat_keys "Край поля[.]" Down Down Down Down
edges=$(said_since | grep -cF "Край поля." || true)
[ "$edges" -eq 1 ] || fail "Orca said \"Край поля.\" $edges times for a key held at the edge"

# The question on leaving; Нет keeps the game in play.
mark
wmctrl -i -c "$window"
hears "ВНИМАНИЕ !" "Выйти из игры"
step Escape -- "$(named_again "ZELVO  уровень - 1    игра - 2")"

# The last game of the series, loaded, so that saving is on, and solved: the congratulation's
# title is said as its word, by Orca's title command too, and the save panel says before it is
# answered what each answer does; Нет says that nothing was saved before the program ends. The
# game loaded lays out a new board, which ends the pick that a late "where am I" may have left.
save_record Vera 9 24 5 10 0.5
before=$(saved_bytes)
step ctrl+o -- "Чтение $dialog Что загрузить? Сохраненных игр: 1." "Vera, уровень 9, игра 24"
step space --
step Tab -- "Да $button"
step space -- "ZELVO  уровень - 9    игра - 24."
finish_series
hears "Запись $dialog Запись с таким именем уже есть ! Переписать? Записано: Vera, уровень 9, игра 24, верных ходов 5, рейтинг $(r 0.5). Будет записано: Vera, уровень 9, игра 24" \
  "Серия окончена: Да сохранит игру и закроет программу, Нет закроет программу без сохранения." \
  "Да $button"
step Escape -- "$alert  КОНЕЦ СЕРИИ" "Игра не сохранена. Программа закрывается." "OK $button"
step Return --
game_ended
[ "$(saved_bytes)" = "$before" ] || fail "the finished series was saved on Нет"
echo "PASS: Orca follows the whole game by keys"
