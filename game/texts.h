// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text the game shows: captions, tooltips, questions and the names a screen reader hears.
// Each is shown exactly as written here, blanks included: texts that differ only in a blank, such
// as kPickTip and kPickTipAfterHint, differ on purpose. Kept below the toolkit layer, so that every
// folder that shows a text may include it.

#include <QString>

namespace texts {

// The window and its title.
inline const QString kWindowCaption = QStringLiteral(" ZELVO");
inline const QString kTitleLevel = QStringLiteral("ZELVO  уровень - ");
inline const QString kTitleGame = QStringLiteral("    игра - ");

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
inline const QString kCellName = QStringLiteral("Строка %1, столбец %2: %3, %4");
inline const QString kInPlace = QStringLiteral("на своем месте");
inline const QString kNotInPlace = QStringLiteral("не на месте");
inline const QString kPickedCell = QStringLiteral(", выбрана");

// The message boxes of play and of leaving the game.
inline const QString kNextGameQuestion = QStringLiteral("Следующая Игра ?");
inline const QString kSolvedTitle = QStringLiteral(" РЕШЕНО ВЕРНО !");
inline const QString kLastGameNotice = QStringLiteral("Это была последняя Игра !");
inline const QString kCongratulationsTitle = QStringLiteral(" П О З Д Р А В Л Я Ю !");
inline const QString kExitQuestion = QStringLiteral("Выйти из игры ");
inline const QString kExitUnsaved = QStringLiteral(" БЕЗ   СОХРАНЕНИЯ ");
inline const QString kExitQuestionMark = QStringLiteral("?");
inline const QString kWarningTitle = QStringLiteral(" ВНИМАНИЕ !");
// The answers of a message box, as its buttons say them.
inline const QString kYesButton = QStringLiteral("Да");
inline const QString kNoButton = QStringLiteral("Нет");

// The selection panel.
inline const QString kSelectionTitle = QStringLiteral("ВЫБОР ИГРЫ");
inline const QString kLevelsFrame = QStringLiteral(" Уровень ");
inline const QString kGamesFrame = QStringLiteral(" Игра ");
inline const QString kLevelName = QStringLiteral("Уровень %1");
inline const QString kGameName = QStringLiteral("Игра %1");
inline const QString kNothingPicked = QStringLiteral("Выбрано:  Уровень - ... , Игра - ...");
inline const QString kPickedLevel = QStringLiteral("Выбрано :  Уровень - ");
inline const QString kPickedGame = QStringLiteral(",  Игра - ");
inline const QString kChooseButton = QStringLiteral("Выбрать ");
inline const QString kCancelButton = QStringLiteral("Отменить ");

// The records table and the save panel: their titles, the column headers (name, level, game,
// moves, rating) and the placeholder of a cell not yet filled.
inline const QString kRecordsTitle = QStringLiteral("РЕКОРДЫ");
inline const QString kSaveTitle = QStringLiteral("ЗАПИСЬ");
inline const QString kNameHeader = QStringLiteral("Имя Игрока");
inline const QString kLevelHeaderShort = QStringLiteral("Уров");
inline const QString kLevelHeader = QStringLiteral("Уровень");
inline const QString kGameHeader = QStringLiteral("Игра");
inline const QString kMovesHeader = QStringLiteral("Ходов");
inline const QString kRatingHeader = QStringLiteral("Рейтинг");
inline const QString kCellPlaceholder = QStringLiteral("ИМЯ");

// The save panel's notes and questions.
inline const QString kNameTakenAtStart = QStringLiteral("Запись под таким именем уже есть !");
inline const QString kNameTaken = QStringLiteral("Запись с таким именем уже есть !");
inline const QString kSavedUnder = QStringLiteral("Запись под именем - ");
inline const QString kSaveQuestion = QStringLiteral("С о х р а н и т ь ?");
inline const QString kOverwriteQuestion = QStringLiteral("П е р е п и с а т ь ?");

// The load panel.
inline const QString kLoadTitle = QStringLiteral("ЧТЕНИЕ");
inline const QString kSavedGames = QStringLiteral("Сохраненные игры");
inline const QString kLoadQuestion = QStringLiteral("Ч т о   з а г р у з и т ь ?");

// What the player is told when the save file fails.
inline const QString kFileWontOpen =
    QStringLiteral("Файл записей dorvik.sav не удается открыть или создать.");
inline const QString kFileWontRead =
    QStringLiteral("Файл записей dorvik.sav не удается прочитать.");
inline const QString kFileBusy =
    QStringLiteral("Файл записей dorvik.sav занят: игра не сохранена.");
inline const QString kFileWontReadAgain =
    QStringLiteral("Файл записей dorvik.sav не удается прочитать: игра не сохранена.");
inline const QString kFileFull =
    QStringLiteral("В файле записей уже 999 игр: новая запись не поместится.");
inline const QString kFileWontWrite =
    QStringLiteral("В файл записей dorvik.sav не удается записать: игра не сохранена.");
inline const QString kTooManyMoves =
    QStringLiteral("Ходов больше 32767: такую игру записать нельзя.");

// The name panel.
inline const QString kNameBoxTip = QStringLiteral(" Имя Игрока ");
inline const QString kNameBoxName = QStringLiteral("Имя Игрока");
inline const QString kNameBoxText = QStringLiteral("ИГРОК");
inline const QString kNameBoxPrompt = QStringLiteral("Имя игрока");
inline const QString kOkButton = QStringLiteral("OK");
inline const QString kNameTooLong = QStringLiteral("Только  8 знаков !");

// The rules panel: the game's name, its version, where to write, and the rules.
inline const QString kAboutName = QStringLiteral("Игра  ZELVO ");
inline const QString kAboutVersion = QStringLiteral("Версия 1.02 \u2014 головоломка из слов");
inline const QString kAboutWrite = QStringLiteral("Пишите нам на странице проекта");
inline const QString kRulesTitle = QStringLiteral("ПРАВИЛА ИГРЫ");
inline const QString kRules = QStringLiteral(
    "  На поле 4 на 4 клетки разбросаны буквы 8-ми 4-хбуквенных слов (как в кроссворде - 4-е по "
    "вертикали и 4-е по горизонтали). Переставляя буквы, надо составить загаданные слова.  Те "
    "буквы, что уже находятся на своем месте, выделены красным цветом.  Рейтинг игры зависит от "
    "количества верных и всех сделанных ходов. Цена каждой Подсказки - 2 хода.");

}  // namespace texts
