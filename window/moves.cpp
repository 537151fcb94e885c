// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ModZelvo.h"
#include "game/board.h"
#include "game/scoring.h"
#include "window/F_Zelvo.h"
#include "window/texts.h"

using namespace ModZelvo;

// A click on a board cell: in the hint mode it asks for a word; otherwise the first click picks a
// letter and the second exchanges it with the letter of the cell clicked, through the spare cell.
void F_Zelvo::I_Slo_Click(int index) {
  if (HintMode == kHintOn) {
    GiveHint(index);
    return;
  }
  const int n = index;
  // A definition left by the last hint goes.
  LabPod->setCaption(texts::kHintCaption);
  Unchanged = false;
  // The first click: a pick, whose letter and picture wait in the spare cell.
  if (!Picked) {
    Picked = true;
    for (int i = 0; i < kCells; ++i) {
      I_Slo[i]->setToolTipText(texts::kSwapTip);
    }
    I_Slo[n]->setAppearance(ui::k3D);
    SelCell = qint16(n);
    PickLetter(Board, n);
    I_Slo[kSpareCell]->setPicture(I_Slo[n]->picture());
    ShowLetters();
    DescribeCells();
    return;
  }
  // The second click: a swap, each picture going with its letter.
  Picked = false;
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setToolTipText(texts::kPickTip);
  }
  I_Slo[SelCell]->setAppearance(ui::kFlat);
  I_Slo[SelCell]->setPicture(I_Slo[n]->picture());
  I_Slo[n]->setPicture(I_Slo[kSpareCell]->picture());
  SameLetters = SwapLetters(Board, SelCell, n);
  ShowLetters();
  ScoreMove();
}

// Recounts and repaints the board after a swap, scores it, and ends the game when it is solved.
void F_Zelvo::ScoreMove() {
  InPlace = CountInPlace(Board, CurPuzzle);
  PaintCells();
  const MoveScore score = ScoreOf(InPlace, PrevInPlace, SameLetters);
  GoodMoves += score.good;
  AllMoves += score.all;
  PrevInPlace = InPlace;
  ShowMoves();
  ShowRating();
  switch (WhatFollows(InPlace, L_Save->isEnabled(), CurLevel, CurGame)) {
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
// pick: the spare cell no longer holds the picked letter once the set-up's sort has used it.
void F_Zelvo::EndPick() {
  if (!Picked) {
    return;
  }
  Picked = false;
  I_Slo[SelCell]->setAppearance(ui::kFlat);
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setToolTipText(texts::kPickTip);
  }
}
