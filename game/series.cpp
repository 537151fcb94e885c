// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/series.h"

#include "content/tables.h"

// Works like an odometer: a game number past the level's last returns to 1 and carries into the
// level, so level 1, game 24 leads to level 2, game 1.
GameNumber NextGameOf(GameNumber current) {
  GameNumber next = current;
  next.game = qint16(next.game + 1);
  if (next.game > kGamesPerLevel) {
    next.game = 1;
    next.level = qint16(next.level + 1);
    if (next.level > kLevels) {
      next.level = 1;
      next.game = 1;
    }
  }
  return next;
}

bool IsLastGame(GameNumber current) {
  return current.level == kLevels && current.game == kGamesPerLevel;
}
