// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"
#include "window/design.h"

using namespace ModZelvo;

// Start-up: runs once, before the window is first shown.
void F_Zelvo::Form_Load() {
  // The name entry covers the board until a name is accepted.
  design::ShowOverBoard(FrPlayer);
  T_Igr->setText(QString());
  T_Igr->setFocus();

  // Play starts at level 1, game 1, with one good move of one: a rating of 1. Nothing is played
  // yet, so leaving warns of nothing unsaved.
  CurGame = 1;
  CurLevel = 1;
  GoodMoves = 1;
  Rating = 1;
  AllMoves = 1;
  Unchanged = true;
  UstBaza();
  // The first game on the board; its letters in place are what the first move is scored against.
  SetupBoard();
  ShowTitle();
  // The player's name is still empty: none is entered yet.
  ShowPlayerAndScore();
  // The full bar of rating 1.
  for (ui::Label* segment : L_Ray) {
    segment->setBackColor(design::kRed);
  }
}

void F_Zelvo::UstBaza() {
  FillBase(Puzzles, Words, Meanings);
}
