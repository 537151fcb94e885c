// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A turn on the board, as the rules play it: a click on a cell picks a letter, swaps it with
// another, or in the hint mode asks for a word's meaning; a click on the hint label enters or
// leaves the hint mode. Each takes the part of the game state that play changes and gives it back
// changed, with the turn's score and what follows it. The window only shows what they decide.

#include "content/tables.h"
#include "game/hints.h"
#include "game/play.h"
#include "game/series.h"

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

// The first click of a swap: the picked cell's letter waits in the spare cell.
void PickLetter(BoardLetters& board, int cell);

// The second click: the picked cell takes the clicked cell's letter and the clicked cell the one
// waiting in the spare cell. Tells whether the two cells now hold equal letters, as they do after
// an exchange of equal letters or a second click on the picked cell itself.
bool SwapLetters(BoardLetters& board, int picked, int clicked);

// What the turn is played on: the puzzle of the board, the dictionary, whether the series can
// still be saved, and the game in play.
struct TurnSetting {
  const PuzzleText& puzzle;
  const WordTable& words;
  bool saveable = true;
  GameNumber game;
};

// What a click on a cell turned out to be.
enum class TurnKind {
  Pick,    // the first click: a letter is picked
  Swap,    // the second click: the two letters are exchanged and scored
  Hint,    // in the hint mode, a head cell: its word's meaning, at the cost of two moves
  NoHint,  // in the hint mode, a cell that heads no word: the hint mode ends at no cost
};

struct Turned {
  Play after;
  TurnKind kind = TurnKind::Pick;
  // What the swap or the hint added to the two counters.
  MoveScore score;
  // A hint's word in the dictionary: its entry, 0 when the dictionary does not hold it; its place
  // on the board, and whether it was asked for on this board before.
  int entry = 0;
  WordPlace place;
  bool askedBefore = false;
  AfterSwap next = AfterSwap::Play;
};

// A click on a cell, 0..15.
Turned ClickCell(const Play& before, int cell, const TurnSetting& setting);

// A click on the hint label: the hint mode begins, asking cell 0 for either of its words, or ends
// at no cost; while a letter is picked nothing changes.
Play ClickHintLabel(const Play& before);

// A new board: the puzzle laid out in its start order, the letters already in place counted as
// what the first swap is scored against, no word asked for yet, and a pick still pending dropped,
// since the layout's sort has used the spare cell that held the picked letter.
Play LayOut(const Play& before, const PuzzleText& puzzle);
