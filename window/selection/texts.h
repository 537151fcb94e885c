// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the selection panel, each shown exactly as written here, blanks included.

#include <QString>

namespace texts {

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

}  // namespace texts
