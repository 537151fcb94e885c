// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/turn.h"

#include "game/board.h"
#include "game/series.h"

void PickLetter(BoardLetters& board, int cell) {
  board[kSpareCell] = board[cell];
}

bool SwapLetters(BoardLetters& board, int picked, int clicked) {
  // The clicked cell's letter must be copied before the next line overwrites it. When both indexes
  // are the same cell, the spare cell gives it back its own letter.
  board[picked] = board[clicked];
  board[clicked] = board[kSpareCell];
  return board[picked] == board[clicked];
}

MoveScore ScoreOf(qint16 inPlace, qint16 prevInPlace, bool sameLetters) {
  // A rise from 5 to 7 gives {1, 1}, a fall from 7 to 5 gives {0, 1}.
  return {inPlace > prevInPlace ? 1 : 0, sameLetters ? 0 : 1};
}

AfterSwap WhatFollows(qint16 inPlace, bool saveable, qint16 level, qint16 game) {
  if (inPlace != kCells) {
    return AfterSwap::Play;
  }
  return saveable && IsLastGame({level, game}) ? AfterSwap::FinishSeries : AfterSwap::AskNextGame;
}

namespace {

// In the hint mode every click asks, or cancels, and ends the mode.
Turned AskForAWord(const Play& before, int cell, const TurnSetting& setting) {
  Turned turn;
  turn.after = before;
  Play& play = turn.after;
  // Cell 0 gives its row only once Row is chosen; ColumnOrRow counts as its column here.
  const auto place = HintPlaceOf(cell, before.CellZero == Head::Row);
  if (place) {
    turn.kind = TurnKind::Hint;
    play.HintWord = WordAt(setting.puzzle, *place);
    turn.entry = FindWord(setting.words, play.HintWord);
    turn.place = *place;
    // Read before the next line sets the bit, or every word would seem asked before.
    turn.askedBefore = (play.Asked & AskedBit(*place)) != 0;
    play.Asked |= AskedBit(*place);
    // The hint costs the same whether or not the dictionary holds its word.
    turn.score = {0, kHintCost};
    // Only AllMoves grows, so a hint lowers the rating: 10 good moves of 20 become 10 of 22.
    play.AllMoves += kHintCost;
  } else {
    turn.kind = TurnKind::NoHint;
  }
  play.HintMode = kHintOff;
  return turn;
}

}  // namespace

Turned ClickCell(const Play& before, int cell, const TurnSetting& setting) {
  if (before.HintMode == kHintOn) {
    return AskForAWord(before, cell, setting);
  }
  Turned turn;
  turn.after = before;
  Play& play = turn.after;
  // A pick alone clears this, while a hint click has returned above and leaves it as it was.
  play.Unchanged = false;
  if (!play.Picked) {
    turn.kind = TurnKind::Pick;
    play.Picked = true;
    play.SelCell = qint16(cell);
    PickLetter(play.Board, cell);
    return turn;
  }
  turn.kind = TurnKind::Swap;
  play.Picked = false;
  play.SameLetters = SwapLetters(play.Board, play.SelCell, cell);
  play.InPlace = CountInPlace(play.Board, setting.puzzle);
  turn.score = ScoreOf(play.InPlace, play.PrevInPlace, play.SameLetters);
  play.GoodMoves += turn.score.good;
  play.AllMoves += turn.score.all;
  // Updated only after scoring, which needs the count from before this swap.
  play.PrevInPlace = play.InPlace;
  turn.next = WhatFollows(play.InPlace, setting.saveable, setting.game.level, setting.game.game);
  return turn;
}

Play ClickHintLabel(const Play& before) {
  Play play = before;
  // ClickCell tests the hint mode first, so entering it now would turn the awaited second click
  // into a hint.
  if (play.Picked) {
    return play;
  }
  if (play.HintMode == kHintOff) {
    play.HintMode = kHintOn;
    play.CellZero = Head::ColumnOrRow;
  } else {
    play.HintMode = kHintOff;
  }
  return play;
}

Play LayOut(const Play& before, const PuzzleText& puzzle) {
  // The move counters, InPlace and the hint mode carry over to the new board; InPlace stays old
  // until the next swap recounts it.
  Play play = before;
  play.Board = StartLayout(puzzle);
  play.PrevInPlace = CountInPlace(play.Board, puzzle);
  play.Picked = false;
  play.Asked = 0;
  return play;
}
