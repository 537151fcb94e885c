// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the save and load panels and of the records table, each shown exactly as written
// here, blanks included.

#include <QString>

namespace paneltexts {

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

// What a screen reader hears of the three panels: their names, their questions in plain words,
// a saved game, and the records table.
inline const QString kSavePanelName = QStringLiteral("Запись");
inline const QString kSaveQuestionWords = QStringLiteral("Сохранить?");
inline const QString kOverwriteQuestionWords = QStringLiteral("Переписать?");
inline const QString kRecordWords =
    QStringLiteral("%1, уровень %2, игра %3, верных ходов %4, рейтинг %5");
inline const QString kSavedNow = QStringLiteral("Записано: %1. Будет записано: %2.");
// After the last game of the series, what each answer does, said before it is given: the
// panel's own words, and those of each button.
inline const QString kSeriesEndAnswers = QStringLiteral(
    " Серия окончена: Да сохранит игру и закроет программу, Нет закроет программу без "
    "сохранения.");
inline const QString kYesEndsWords = QStringLiteral("Сохранить игру и закрыть программу");
inline const QString kNoEndsWords = QStringLiteral("Закрыть программу без сохранения");
// A save told once it is on the disk: under which name, and into which record, a new one or
// one written over; an answer that saves nothing; and after the last game of the series, that
// the program ends, in a message of that title.
inline const QString kSavedAsNew =
    QStringLiteral("Игра сохранена под именем %1, новой записью %2.");
inline const QString kSavedOver = QStringLiteral("Игра сохранена под именем %1 поверх записи %2.");
inline const QString kNotSaved = QStringLiteral("Игра не сохранена.");
inline const QString kProgramEnds = QStringLiteral(" Программа закрывается.");
inline const QString kSeriesEndTitle = QStringLiteral(" КОНЕЦ СЕРИИ");
inline const QString kLoadPanelName = QStringLiteral("Чтение");
inline const QString kLoadQuestionWords = QStringLiteral("Что загрузить?");
inline const QString kSavedGameWords = QStringLiteral("%1, уровень %2, игра %3");
inline const QString kSavedGamesCount = QStringLiteral(" Сохраненных игр: %1.");
// Every entry of the list while none is picked, as "Да" then loads nothing; and the list's ends.
inline const QString kNothingPickedWords =
    QStringLiteral("Ничего не выбрано: пробел выберет эту игру.");
inline const QString kListEdge = QStringLiteral("Край списка.");
inline const QString kRecordsPanelName = QStringLiteral("Рекорды");
inline const QString kRecordsQuestion =
    QStringLiteral("Текущая игра, затем сохраненные игры по числу верных ходов");
inline const QString kRecordsTableName = QStringLiteral("Таблица рекордов");
// A row of the records read whole: each cell under its column's name, the first row named as the
// current game and the second as the best saved one; and the edge the arrows cannot pass.
inline const QString kUnderHeader = QStringLiteral("%1: %2");
inline const QString kCurrentGameRow = QStringLiteral("Текущая игра. ");
inline const QString kBestGameRow = QStringLiteral("Лучшая сохраненная игра. ");
inline const QString kTableEdge = QStringLiteral("Край таблицы.");
// A loaded game: who plays now, under whose name the game is saved, the counters and the board
// begun anew; and "Да" before a game is picked.
inline const QString kLoadedGame = QStringLiteral(
    "%1. Играет %2, и игра сохранится под этим именем. Верных ходов %3, рейтинг %4. ");
inline const QString kNothingToLoad = QStringLiteral("Сохраненных игр нет, загружать нечего.");
inline const QString kPickToLoad = QStringLiteral("Игра не выбрана: выберите ее в списке.");

// What the player is told when the save file fails.
inline const QString kFileWontOpen =
    QStringLiteral("Файл записей dorvik.sav не удается открыть или создать.");
inline const QString kFileWontRead =
    QStringLiteral("Файл записей dorvik.sav не удается прочитать.");
inline const QString kFileBusy =
    QStringLiteral("Файл записей dorvik.sav занят: игра не сохранена.");
inline const QString kFileBusyToRead =
    QStringLiteral("Файл записей dorvik.sav занят: прочитать его пока не удается.");
inline const QString kFileWontLock =
    QStringLiteral("Файл записей dorvik.sav не удается заблокировать: игра не сохранена.");
inline const QString kFileWontReadAgain =
    QStringLiteral("Файл записей dorvik.sav не удается прочитать: игра не сохранена.");
inline const QString kFileFull =
    QStringLiteral("В файле записей уже 999 игр: новая запись не поместится.");
inline const QString kFileWontWrite =
    QStringLiteral("В файл записей dorvik.sav не удается записать: игра не сохранена.");
inline const QString kTooManyMoves =
    QStringLiteral("Ходов больше 32767: такую игру записать нельзя.");
// Ctrl+S while saving is off, and saving back on with a loaded game.
inline const QString kCannotSave = QStringLiteral(
    "Сохранить нельзя: игра выбрана не по порядку. Сохранить можно будет, загрузив сохраненную "
    "игру.");
inline const QString kSavingOn = QStringLiteral(" Сохранение снова включено.");

}  // namespace paneltexts
