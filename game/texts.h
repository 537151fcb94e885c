// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts that come with the state of play itself, shown exactly as written here, blanks
// included. Every caption of the window and its panels lives with the room that shows it.

#include <QString>

namespace texts {

// The window's title names the game in play: the level, then the game.
inline const QString kTitleLevel = QStringLiteral("ZELVO  уровень - ");
inline const QString kTitleGame = QStringLiteral("    игра - ");

}  // namespace texts
