// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a scored swap earns, and what follows it.

#include <QtGlobal>

// What a scored swap adds to the two counters: a good move when it raised the count of letters in
// place (by one or by two), a move unless it exchanged two equal letters.
struct MoveScore {
  int good = 0;
  int all = 0;

  bool operator==(const MoveScore&) const = default;
};
MoveScore ScoreOf(qint16 inPlace, qint16 prevInPlace, bool sameLetters);

// After a scored swap: play goes on, the solved puzzle offers the next game, or the solved last
// game of a series that can still be saved finishes it.
enum class AfterSwap { Play, AskNextGame, FinishSeries };
AfterSwap WhatFollows(qint16 inPlace, bool saveable, qint16 level, qint16 game);
