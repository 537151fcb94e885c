// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ModZelvo.h"
#include "game/board.h"
#include "game/rating.h"
#include "game/turn.h"
#include "window/F_Zelvo.h"
#include "window/windowtexts.h"

using namespace ModZelvo;

// A click on a board cell, played by the rules: in the hint mode it asks for a word; otherwise the
// first click picks a letter and the second exchanges it with the letter of the cell clicked,
// through the spare cell. The window shows what the turn did.
void F_Zelvo::I_Slo_Click(int index) {
  const int n = index;
  const qint16 picked = SelCell;
  const Turned turn = ClickCell(Played, n, {CurPuzzle, Words, Saveable, {CurLevel, CurGame}});
  Played = turn.after;
  if (turn.kind == TurnKind::Hint || turn.kind == TurnKind::NoHint) {
    GiveHint(turn);
    return;
  }
  // A definition left by the last hint goes.
  LabPod->setCaption(windowtexts::kHintCaption);
  ui::SpeakTooltip(LabPod);
  // The first click: a pick, whose picture waits in the spare cell with its letter.
  if (turn.kind == TurnKind::Pick) {
    SetCellTips(windowtexts::kSwapTip);
    I_Slo[n]->setAppearance(ui::k3D);
    I_Slo[kSpareCell]->setPicture(I_Slo[n]->picture());
    DescribeCells();
    ui::Announce(this, windowtexts::kPickedLetter.arg(QChar(Board[n])));
    return;
  }
  // The second click: a swap. The rules have exchanged the two letters; ScoreMove repaints every
  // cell from them, so that each picture goes with its letter.
  SetCellTips(windowtexts::kPickTip);
  I_Slo[picked]->setAppearance(ui::kFlat);
  // Space again on the picked cell ends the pick: nothing moves.
  if (picked == n) {
    TellPickCancelled(n);
  } else {
    TellSwap(picked, n);
  }
  ScoreMove(turn.next);
}

// Tells a screen reader, before a solved board asks anything, what the swap did: the two cells'
// new letters, how many of the sixteen stand in place, and the score.
void F_Zelvo::TellSwap(int first, int second) {
  ui::Announce(this, windowtexts::kSwapped.arg(CellWords(first), CellWords(second))
                             .arg(CountInPlace(Board, CurPuzzle)) +
                         TellScore());
}

void F_Zelvo::TellPickCancelled(int cell) {
  ui::Announce(
      this,
      windowtexts::kPickCancelled.arg(QChar(Board[cell])).arg(CountInPlace(Board, CurPuzzle)) +
          TellScore());
}

// The good moves and the rating as the rules count them now.
QString F_Zelvo::TellScore() const {
  return windowtexts::kScore.arg(GoodMoves).arg(RatingText(RatingOf(GoodMoves, AllMoves)));
}

// Shows a scored swap: the board recounted and repainted, the counters and the rating as the
// rules left them; then a solved board offers the next game, or ends the series.
void F_Zelvo::ScoreMove(AfterSwap next) {
  PaintCells();
  ShowMoves();
  ShowRating();
  switch (next) {
    case AfterSwap::FinishSeries:
      FinishGame();
      break;
    case AfterSwap::AskNextGame:
      AskNextGame();
      break;
    case AfterSwap::Play:
      break;
  }
}

void F_Zelvo::ShowMoves() {
  L_Och->setCaption(QString::number(GoodMoves));
}

// A pick still pending when a board is laid out is dropped, so that the next click starts a new
// pick: the picked cell turns flat again and the cells offer a pick.
void F_Zelvo::EndPick() {
  if (!Picked) {
    return;
  }
  I_Slo[SelCell]->setAppearance(ui::kFlat);
  SetCellTips(windowtexts::kPickTip);
}
