// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fixed series of games: level 1 games 1 to 24, then level 2, and so on to level 9, game 24.

#include <QtGlobal>

struct GameNumber {
  qint16 level = 1;
  qint16 game = 1;

  bool operator==(const GameNumber&) const = default;
};

// The game after this one; after the last game of the series the first comes again.
GameNumber NextGameOf(GameNumber current);

bool IsLastGame(GameNumber current);
