// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's cells: laid out and painted from the letters of the game state, their tooltips, and
// what a screen reader hears of each.

#include "game/ModZelvo.h"
#include "game/board.h"
#include "window/F_Zelvo.h"
#include "window/windowtexts.h"

using namespace ModZelvo;

namespace {

QString LetterText(char16_t letter) {
  return letter == 0 ? QString() : QString(QChar(letter));
}

}  // namespace

// Lays the game CurLevel, CurGame out on the board, its letters in ascending order, red where a
// letter already stands in its place. The board then holds the sixteen letters of CurPuzzle, and
// PrevInPlace their count, so that a good move is always one that raised the count on the board
// the player sees.
void F_Zelvo::SetupBoard() {
  EndPick();
  NewBoard(State);
  // The spare cell shows the blue tile of the letter the sort left in it, as every cell did
  // before the letters in place turned red.
  GiveBlueTile(kSpareCell);
  PaintCells();
}

// Counts the letters in place into PrevInPlace, repaints every cell and shows the good moves. The
// next game calls it right after SetupBoard, which has counted and painted the same board: the
// design's advance counts and paints it again, harmless and kept.
void F_Zelvo::PaintBoard() {
  PrevInPlace = CountInPlace(Board, CurPuzzle);
  PaintCells();
  ShowMoves();
}

// Gives every cell the red tile of its letter where the letter is in place, the blue one
// elsewhere.
void F_Zelvo::PaintCells() {
  for (int i = 0; i < kCells; ++i) {
    if (StandsInPlace(Board, CurPuzzle, i)) {
      GiveRedTile(i);
    } else {
      GiveBlueTile(i);
    }
  }
  DescribeCells();
}

// The tooltip of the sixteen cells, which tells what a click there does.
void F_Zelvo::SetCellTips(const QString& tip) {
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setToolTipText(tip);
  }
}

// Tells a screen reader what each cell shows, read alone and with its row, where that has
// changed: a swap renames two cells, not sixteen.
void F_Zelvo::DescribeCells() {
  for (int i = 0; i < kCells; ++i) {
    const QString words = CellWords(i);
    if (I_Slo[i]->accessibleName() != words) {
      I_Slo[i]->setAccessibleName(words);
    }
    ui::SpeakInRowAs(I_Slo[i], RowWords(i));
  }
  SayLanding();
}

// A cell's place, its letter, whether the letter stands in its place, and whether it is the
// picked one.
QString F_Zelvo::CellWords(int cell) const {
  return windowtexts::kCellName.arg(cell / kSide + 1).arg(cell % kSide + 1).arg(LetterWords(cell));
}

// A cell in a row read whole: its column is enough, the row is said with the first cell.
QString F_Zelvo::RowWords(int cell) const {
  return cell % kSide == 0 ? CellWords(cell)
                           : windowtexts::kCellInRow.arg(cell % kSide + 1).arg(LetterWords(cell));
}

QString F_Zelvo::LetterWords(int cell) const {
  QString words =
      LetterText(Board[cell]) + windowtexts::kLetterSeparator +
      (StandsInPlace(Board, CurPuzzle, cell) ? windowtexts::kInPlace : windowtexts::kNotInPlace);
  if (Picked && SelCell == cell) {
    words += windowtexts::kPickedCell;
  }
  return words;
}

// The tile lookup, in the red tiles or in the blue ones: every tile whose Tag is the cell's letter
// on the board gives the cell its picture; a letter without a tile leaves the picture as it was.
void F_Zelvo::GiveRedTile(int cell) {
  GiveTileOf(I_Red, cell);
}

void F_Zelvo::GiveBlueTile(int cell) {
  GiveTileOf(I_Blu, cell);
}

void F_Zelvo::GiveTileOf(const Tiles& tiles, int cell) {
  for (int k = 1; k <= kLetters; ++k) {
    if (tiles[k].tag() == LetterText(Board[cell])) {
      I_Slo[cell]->setPicture(tiles[k].picture());
    }
  }
}
