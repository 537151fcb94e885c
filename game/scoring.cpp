// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/scoring.h"

#include "game/board.h"
#include "game/series.h"

// Keeps no state: the counts of letters in place before and after a swap decide its score, and the
// new count decides what follows.
MoveScore ScoreOf(qint16 inPlace, qint16 prevInPlace, bool sameLetters) {
  return {inPlace > prevInPlace ? 1 : 0, sameLetters ? 0 : 1};
}

AfterSwap WhatFollows(qint16 inPlace, bool saveable, qint16 level, qint16 game) {
  if (inPlace != kCells) {
    return AfterSwap::Play;
  }
  // The last game, once no longer saveable, asks for the next like the others.
  return saveable && IsLastGame({level, game}) ? AfterSwap::FinishSeries : AfterSwap::AskNextGame;
}
