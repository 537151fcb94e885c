// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text the window shows outside its rooms: the captions, tooltips, questions and the names
// a screen reader hears of the board, the status beside it, the commands and the message boxes,
// with the answers that every room's buttons share. Each is shown exactly as written here, blanks
// included: texts that differ only in a blank, such as kPickTip and kPickTipAfterHint, differ on
// purpose. Each room keeps its own texts in its folder, in a namespace of its own.

#include <QString>

namespace windowtexts {

// The window's caption before the first game is named in it.
inline const QString kWindowCaption = QStringLiteral(" ZELVO");

// The player's name, the move count and the rating beside the board.
inline const QString kPlayerCaption = QStringLiteral("ИГРОК");
inline const QString kPlayerTip = QStringLiteral(" Имя Игрока");
inline const QString kMovesCaption = QStringLiteral("0");
inline const QString kMovesTip = QStringLiteral(" Количество Ходов ");
inline const QString kRatingCaption = QStringLiteral("1,0");
inline const QString kRatingTip = QStringLiteral(" Рейтинг ");
// The hidden label whose text color the command labels take back.
inline const QString kForeColorCaption = QStringLiteral("X");

// The command labels, each with its tooltip.
inline const QString kChooseCommand = QStringLiteral("Выбрать");
inline const QString kChooseTip = QStringLiteral(" Выбрать Уровень и Игру");
inline const QString kSaveCommand = QStringLiteral(" Сохранить");
inline const QString kSaveTip = QStringLiteral(" Отложить Игру");
inline const QString kLoadCommand = QStringLiteral("Загрузить");
inline const QString kLoadTip = QStringLiteral(" Доиграть Игру");
inline const QString kRulesCommand = QStringLiteral(" Правила ");
inline const QString kRulesTip = QStringLiteral(" Правила Игры ");
inline const QString kRecordsCommand = QStringLiteral(" Рекорды");
inline const QString kRecordsTip = QStringLiteral(" Таблица Рекордов");

// The hint label: its caption, its tooltip out of the hint mode and in it, and its question.
inline const QString kHintCaption = QStringLiteral("Подсказка");
inline const QString kHintTip = QStringLiteral(" Подсказать значение слова");
inline const QString kAskTip = QStringLiteral(" Подсказать значение слова ");
inline const QString kCancelTip = QStringLiteral(" Отменить подсказку ");
inline const QString kWhichWords = QStringLiteral("В каких строках или столбцах?");

// The board's tooltips: a cell to pick, a cell to swap with, and in the hint mode the head cells.
// When a second click on the hint label leaves the hint mode, the cells say kPickTipAfterHint,
// with its blank at the end; everywhere else kPickTip.
inline const QString kPickTip = QStringLiteral(" Выбрать букву");
inline const QString kPickTipAfterHint = QStringLiteral(" Выбрать букву ");
inline const QString kSwapTip = QStringLiteral(" Заменить букву");
inline const QString kColumnTip = QStringLiteral(" Этот столбец ?");
inline const QString kRowTip = QStringLiteral(" Эта строка ?");
inline const QString kColumnOrRowTip = QStringLiteral(" Эти строка или столбец ?");

// What a screen reader hears of a cell: its row, its column, its letter, whether the letter is in
// its place, and whether it is the picked one.
inline const QString kCellName = QStringLiteral("Строка %1, столбец %2: %3");
inline const QString kLetterSeparator = QStringLiteral(", ");
inline const QString kInPlace = QStringLiteral("на своем месте");
inline const QString kNotInPlace = QStringLiteral("не на месте");
inline const QString kPickedCell = QStringLiteral(", выбрана");
// A cell of a row read whole says its column alone; the first says its row as well, as read alone.
inline const QString kCellInRow = QStringLiteral("столбец %1: %2");
// After a row read whole, the cell the focus stands on.
inline const QString kFocusInColumn = QStringLiteral("Фокус в столбце %1: %2.");
// What Space does on a cell, said when it is not what was said last on the board: a pick, a swap,
// or on the picked cell itself the end of the pick.
inline const QString kPickWords = QStringLiteral("Выбрать букву");
inline const QString kSwapWords = QStringLiteral("Заменить букву");
inline const QString kUnpickWords = QStringLiteral("Отменить выбор");

// What a screen reader hears beyond the shown texts: the board's name, what the numbers beside it
// mean, and what the game tells after a pick, a swap and in the hint mode.
inline const QString kBoardName = QStringLiteral("Поле");
inline const QString kPlayerMeaning = QStringLiteral("Игрок");
inline const QString kMovesMeaning = QStringLiteral("Верных ходов");
inline const QString kRatingMeaning = QStringLiteral("Рейтинг");
inline const QString kPickedLetter = QStringLiteral("Выбрана буква %1");
inline const QString kSwapped = QStringLiteral("%1; %2. На своих местах %3 из 16 букв. ");
inline const QString kScore = QStringLiteral("Верных ходов %1, рейтинг %2.");
// What the cells ask in the hint mode, said as it comes on and again on request.
inline const QString kHintHowTo = QStringLiteral(
    "Клетка верхней строки подскажет столбец, клетка левого столбца - строку; Escape отменит "
    "подсказку.");
inline const QString kHintModeOn = kWhichWords + QLatin1Char(' ') + kHintHowTo;
inline const QString kHintCancelled = QStringLiteral("Подсказка отменена.");
inline const QString kNoMeaning = QStringLiteral("Значения этого слова в словаре нет. ");
// A pick ended by Space on the picked cell again, a move the arrows cannot make, and the board's
// state on request (the key S).
inline const QString kPickCancelled =
    QStringLiteral("Выбор буквы %1 отменен. На своих местах %2 из 16 букв. ");
inline const QString kBoardEdge = QStringLiteral("Край поля.");
inline const QString kStatus =
    QStringLiteral("Игрок %1. Уровень %2, игра %3. На своих местах %4 из 16 букв. ");
// What else the state of play on request tells, as the sighted see it: a letter picked and its
// cell, the hint mode on, and saving off from a game chosen out of the series' order until a
// saved game is loaded.
inline const QString kStatusPicked = QStringLiteral(" Выбрана буква %1: строка %2, столбец %3.");
inline const QString kStatusHintMode = QStringLiteral(" Режим подсказки включен. ") + kHintHowTo;
inline const QString kSavingOff = QStringLiteral(
    "Сохранение выключено: игра выбрана не по порядку. Сохранить можно будет, загрузив "
    "сохраненную игру.");
// The place of a hint's word, said before its meaning, and a word asked for again on one board.
inline const QString kRowPlace = QStringLiteral("Строка %1: ");
inline const QString kColumnPlace = QStringLiteral("Столбец %1: ");
inline const QString kAskedAgain =
    QStringLiteral("Это слово уже подсказано в этой игре, подсказка снова стоит 2 хода. ");
// A new board, as the next game, a chosen one or a loaded one; the wrap of the series to its
// first game; a solved board kept in play.
inline const QString kNewBoard = QStringLiteral("Новое поле: на своих местах %1 из 16 букв.");
inline const QString kSeriesWrapped =
    QStringLiteral("Это была последняя игра серии, дальше снова уровень 1, игра 1. ");
inline const QString kStillSolved = QStringLiteral(
    "Поле решено: все 16 букв на своих местах. Обмены засчитываются и дальше, и решенное поле "
    "снова спросит о следующей игре.");

// The message boxes of play and of leaving the game.
inline const QString kNextGameQuestion = QStringLiteral("Следующая Игра ?");
inline const QString kSolvedTitle = QStringLiteral(" РЕШЕНО ВЕРНО !");
inline const QString kLastGameNotice = QStringLiteral("Это была последняя Игра !");
inline const QString kCongratulationsTitle = QStringLiteral(" П О З Д Р А В Л Я Ю !");
// The congratulation's title, spaced out letter by letter, as a screen reader says it.
inline const QString kCongratulationsWords = QStringLiteral("Поздравляю!");
inline const QString kExitQuestion = QStringLiteral("Выйти из игры ");
inline const QString kExitUnsaved = QStringLiteral(" БЕЗ   СОХРАНЕНИЯ ");
inline const QString kExitQuestionMark = QStringLiteral("?");
inline const QString kWarningTitle = QStringLiteral(" ВНИМАНИЕ !");
// The answers of a message box and of the panels' buttons, as they say them.
inline const QString kYesButton = QStringLiteral("Да");
inline const QString kNoButton = QStringLiteral("Нет");
inline const QString kOkButton = QStringLiteral("OK");

}  // namespace windowtexts
