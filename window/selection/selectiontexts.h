// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the selection panel, each shown exactly as written here, blanks included.

#include <QString>

namespace selectiontexts {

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

// What a screen reader hears the panel named.
inline const QString kSelectionPanelName = QStringLiteral("Выбор игры");
// What it hears of the pick after each, and when the panel opens on a game that cannot be chosen;
// which games the arrows passed over, or a level has had chosen; and why "Выбрать " did nothing.
inline const QString kPickedWords = QStringLiteral("Выбрано: уровень %1, игра %2.");
inline const QString kPickTaken =
    QStringLiteral(" Эта игра уже выбиралась, выбрать ее снова нельзя: выберите другую.");
inline const QString kGameSkipped = QStringLiteral("Пропущена игра %1: она уже выбиралась.");
inline const QString kGamesSkipped = QStringLiteral("Пропущены игры %1: они уже выбирались.");
inline const QString kLevelGamesTaken = QStringLiteral("На этом уровне уже выбирались игры: %1.");
// A key that reaches no number: the edge, and the games beyond the last number that cannot be
// picked.
inline const QString kNumbersEdge = QStringLiteral("Край номеров.");
inline const QString kEdgeBeyondChosenGame =
    QStringLiteral("Край номеров: дальше только игра %1, она уже выбиралась.");
inline const QString kEdgeBeyondChosenGames =
    QStringLiteral("Край номеров: дальше только игры %1, они уже выбирались.");
inline const QString kCannotChoose = QStringLiteral(
    "Игра %2 уровня %1 уже выбиралась, выбрать ее снова нельзя: выберите другую игру или уровень.");

}  // namespace selectiontexts
