#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Orca follows every panel of the game, played by keys alone, with two saved games of other
# players in the file: the save panel; the selection panel, which says what is picked, which
# games cannot be chosen and why Выбрать does nothing, and whose game turns saving off, which
# Ctrl+S then tells; the load panel, Да before a pick, and a loaded game that says who plays now,
# its counters and its new board; the records, which Ctrl+H opens at their heading and Tab and
# the arrows walk, each cell read under its column's name, the current and the best game named;
# the rules; a game loaded with the focus on the board; the last game of the series, chosen and
# solved, after which the series begins again and says so; and the last game loaded and solved,
# whose save ends the program. Orca's flat review reads each panel as it shows
# (tests/e2e/orca_lib.sh).
source "$(dirname "$0")/orca_lib.sh"

save_record Anna 2 5 7 10 0.7
save_record Boris 3 1 12 20 0.6
start_reader
start_named
type_name "Иван"
step Return -- "Фокус в столбце 1: А. Выбрать букву. Имя игрока: Иван."

# The save panel is a dialog with its title and its question, then the control the focus is on.
step Tab -- "Выбрать $button"
step Tab -- "Сохранить $button"
step space -- "Запись $dialog Запись под именем - Иван Сохранить? Иван, уровень 1, игра 1, верных ходов 1, рейтинг 1" \
  "Да $button"
# Orca's flat review reads the shown panel line by line, its table of the game to be written
# among it.
step Insert+KP_7 -- "ЗАПИСЬ"
step KP_9 -- "Имя Игрока Уровень Игра Ходов Рейтинг"
step KP_9 -- "Иван 1 1 1 1"
leave_review
step space -- "Сохранить $button"
# A save says under which name and into which record it went, once the focus is back; Escape
# says that nothing was saved.
hears "$notice Игра сохранена под именем Иван, новой записью 3."
in_order "Сохранить $button" "$notice Игра сохранена"
wait_until "the save file to hold three records" test "$(stat -c %s "$work/dorvik.sav")" -eq 72
step space -- "Запись $dialog Запись с таким именем уже есть !" "Да $button"
step Escape -- "Сохранить $button" "$notice Игра не сохранена."

# The selection panel: what is picked is said after each pick. A game started from it says its
# title, its letters in place and that saving is now off, after the command the focus is back on.
step shift+Tab -- "Выбрать $button"
step space -- "Выбор игры $dialog Выбрано :  Уровень - 1,  Игра - 1" "Уровень 1." "$picked"
step Insert+KP_7 -- "ВЫБОР ИГРЫ"
step Insert+KP_9 -- "Отменить"
step KP_7 -- "Выбрано :  Уровень - 1,  Игра - 1"
step KP_7 -- "24"
leave_review
step Tab -- "Игра 1." "$picked"
step Right -- "Игра 2." "$unpicked"
step space -- "$notice Выбрано: уровень 1, игра 2."
step Tab -- "Выбрать $button"
step space -- "$notice ZELVO  уровень - 1    игра - 2. Новое поле: на своих местах $(start_in_place 1 2) из 16 букв. Сохранение выключено: игра выбрана не по порядку."
in_order "Выбрать $button" "$notice ZELVO  уровень - 1    игра - 2."
step ctrl+s -- "$notice Сохранить нельзя: игра выбрана не по порядку."
# S tells it too, after the counters.
step s -- "$notice Игрок Иван. Уровень 1, игра 2." "Сохранение выключено: игра выбрана не по порядку."

# Opened again on that game, the panel says it cannot be chosen again; the arrows say which games
# they pass over, a level which of its games were chosen, and Выбрать why it does nothing.
step space -- "Выбор игры $dialog Выбрано :  Уровень - 1,  Игра - 2. Эта игра уже выбиралась, выбрать ее снова нельзя" \
  "Уровень 1."
step Tab -- "Игра 1."
step Right -- "Игра 3." "Пропущена игра 2: она уже выбиралась."
step Left -- "Игра 1." "Пропущена игра 2: она уже выбиралась."
step Left -- "Уровень 3."
step Left -- "Уровень 2."
step Left -- "Уровень 1." "На этом уровне уже выбирались игры: 2."
# The edges are said as the board's are, and up from game 10 that only a game that cannot be
# chosen lies beyond.
step Left -- "$notice Край номеров."
step Up -- "$notice Край номеров."
step Tab -- "Игра 1."
step Down -- "Игра 9."
step Right -- "Игра 10."
step Up -- "$notice Край номеров: дальше только игра 2, она уже выбиралась."
step Tab -- "Выбрать $button"
step space -- "$notice Игра 2 уровня 1 уже выбиралась, выбрать ее снова нельзя"
step Escape -- "Выбрать $button"

# The load panel: Да before a pick says why nothing happens; the loaded game says who plays now,
# under whose name it will be saved, its counters, its new board and that saving is back on.
step Tab -- "Загрузить $button"
step space -- "Чтение $dialog Что загрузить? Сохраненных игр: 3." "Anna, уровень 2, игра 5"
# Until Space or an arrow picks a game, the entry the keys stand on says that nothing is picked,
# as "Да" then loads nothing; so does Orca's "where am I" there. The list's ends are said.
hears "Anna, уровень 2, игра 5. Ничего не выбрано: пробел выберет эту игру."
where_am_i "Anna, уровень 2, игра 5" "Ничего не выбрано: пробел выберет эту игру."
step Up -- "$notice Край списка."
step Insert+KP_7 -- "ЧТЕНИЕ"
step KP_9 -- "Anna, уровень 2, игра 5"
step KP_9 -- "Boris, уровень 3, игра 1"
leave_review
step Tab -- "Да $button"
step space -- "$notice Игра не выбрана: выберите ее в списке."
step shift+Tab -- "Anna, уровень 2, игра 5"
step Down -- "Boris, уровень 3, игра 1"
then_unsaid "Ничего не выбрано"
step Down -- "Иван, уровень 1, игра 1"
step Down -- "$notice Край списка."
step Up -- "Boris, уровень 3, игра 1"
step Up -- "Anna, уровень 2, игра 5"
step Tab -- "Да $button"
step space -- "$notice ZELVO  уровень - 2    игра - 5. Играет Anna, и игра сохранится под этим именем. Верных ходов 7, рейтинг $(r 0.7). Новое поле: на своих местах $(start_in_place 2 5) из 16 букв. Сохранение снова включено."
in_order "Загрузить $button" "$notice ZELVO  уровень - 2    игра - 5."

# The records: Ctrl+H puts the focus on their heading, and Tab walks them cell by cell. A row read
# whole says each cell under its column's name, the current game and the best saved one by name,
# then which cell the focus stands on; a cell read alone along its row says its column as Orca
# reads a table. The arrows go over the table, up to its edges.
step ctrl+h -- "Рекорды $dialog" "$(labelled "РЕКОРДЫ")"
step Insert+KP_7 -- "РЕКОРДЫ"
step KP_9 -- "Имя Игрока Уровень Игра Ходов Рейтинг"
step KP_9 -- "Anna 2 5 7 $(r 0.7)"
leave_review
step Tab -- "Текущая игра. Имя Игрока: Anna." "Уровень: 2." "Игра: 5." "Ходов: 7." \
  "Рейтинг: $(r 0.7)." "Фокус в столбце Имя Игрока: Anna."
step Tab -- "Уровень $header 2."
step Down -- "Лучшая сохраненная игра. Имя Игрока: Boris." "Уровень: 3." "Ходов: 12." \
  "Фокус в столбце Уровень: 3."
step Right -- "Игра $header 1."
step Down -- "Имя Игрока: Anna." "Игра: 5." "Фокус в столбце Игра: 5."
step Down -- "Имя Игрока: Иван." "Ходов: 1." "Фокус в столбце Игра: 1."
step Down -- "$notice Край таблицы."
# Home and End go to the ends of a row, PageUp and PageDown to the ends of a column, and say the
# edge where the focus stands there already.
step Home -- "Имя Игрока $header Иван."
step End -- "Рейтинг $header 1."
step Prior -- "Текущая игра. Имя Игрока: Anna." "Фокус в столбце Рейтинг: $(r 0.7)."
step Prior -- "$notice Край таблицы."
step Escape -- "Загрузить $button"

# The rules, read whole as they open and a line at a time with Tab.
step Tab -- "Правила $button"
step space -- "Правила игры $dialog" "$(labelled "Игра  ZELVO")"
step Tab -- "Версия 1.02"
step Escape -- "Правила $button"

# A game loaded while the focus was on the board: the news comes after the board's row, with the
# cell the focus stands on.
step Tab -- "Рекорды $button"
step Tab -- "Подсказка $button"
step Tab -- "Фокус в столбце 1"
step ctrl+o -- "Чтение $dialog" "Anna, уровень 2, игра 5"
step Down -- "Boris, уровень 3, игра 1"
step Tab -- "Да $button"
step space -- "Строка 1, столбец 1:" \
  "Выбрать букву. ZELVO  уровень - 3    игра - 1. Играет Boris, и игра сохранится под этим именем."
# The news is said once: once a key has reached the game, Orca's "where am I" says where the focus
# stands and what Space does there, and not the news. (An Enter that a late answer lets through
# picks a letter, which the game chosen next ends.)
step shift -- "shift"
where_am_i "$cell" "$(place 1 1)" "Выбрать букву." -- "Играет Boris"

# The last game of the series, chosen from the panel, so that solving it leads on: Yes begins the
# series again at level 1, game 1, which is said with the new board.
step Tab -- "Выбрать $button"
step space -- "Уровень 3."
step Down -- "Уровень 6."
step Down -- "Уровень 9."
step space -- "$notice Выбрано: уровень 9, игра 1."
step Tab -- "Игра 1."
for key in Down Down Right Right Right Right Right Right Right; do
  step "$key" -- "Игра"
done
step Right -- "$notice Край номеров."
step Down -- "$notice Край номеров."
step space -- "$notice Выбрано: уровень 9, игра 24."
step Tab -- "Выбрать $button"
step space -- "$notice ZELVO  уровень - 9    игра - 24. Новое поле: на своих местах $(start_in_place 9 24) из 16 букв."
mark
while read -r a b; do
  click_at "$(cell_x "$a")" "$(cell_y "$a")"
  click_at "$(cell_x "$b")" "$(cell_y "$b")"
done < <(solving_swaps 9 24)
# Clicked fast, the swaps outrun Orca, which drops what it has not said yet once the question
# comes up: only the question is waited for.
hears "РЕШЕНО ВЕРНО !" "Да $button"
step Return -- "$(named_again "ZELVO  уровень - 1    игра - 1")" \
  "Это была последняя игра серии, дальше снова уровень 1, игра 1. Новое поле: на своих местах $(start_in_place 1 1) из 16 букв."

# The last game of the series, loaded, so that saving is on again, and solved: the save panel
# says before it is answered what each answer does, every button too; Да saves the finished
# series and says so, under which name and into which record, before the program ends.
save_record Vera 9 24 5 10 0.5
step ctrl+o -- "Чтение $dialog Что загрузить? Сохраненных игр: 4."
step End -- "Vera, уровень 9, игра 24"
step Tab -- "Да $button"
step space -- "ZELVO  уровень - 9    игра - 24."
finish_series
hears "Запись $dialog Запись с таким именем уже есть ! Переписать? Записано: Vera, уровень 9, игра 24, верных ходов 5, рейтинг $(r 0.5)." \
  "Серия окончена: Да сохранит игру и закроет программу, Нет закроет программу без сохранения." \
  "Да $button"
step Tab -- "Нет $button" "Закрыть программу без сохранения."
step shift+Tab -- "Да $button" "Сохранить игру и закрыть программу."
step space -- "$alert  КОНЕЦ СЕРИИ" \
  "Игра сохранена под именем Vera поверх записи 4. Программа закрывается." "OK $button"
step Return --
game_ended
fourth=$(saved_bytes | cut -c 145-192)
[ "${fourth:16:8}" = 18000900 ] && [ "${fourth:24:4}" != 0500 ] ||
  fail "the finished series is not in Vera's record: $fourth"
echo "PASS: Orca follows every panel by keys"
