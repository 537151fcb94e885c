#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"

using namespace ModZelvo;

namespace {

QString CharAt(const PuzzleText& puzzle, int i) {
  return QString(QChar(puzzle.at(i)));
}

}  // namespace

// Lays the game CurLevel, CurGame out on the board, its letters in ascending order, red where a
// letter already stands in its place. The board then holds the sixteen letters of CurPuzzle, and
// PrevInPlace their count, so that a good move is always one that raised the count on the board
// the player sees.
void F_Zelvo::SetupBoard() {
  EndPick();
  // 1.
  CurPuzzle = Puzzles[CurLevel][CurGame];
  // 2.
  for (int i = 0; i <= 15; ++i) {
    I_Slo[i]->setTag(CharAt(CurPuzzle, i));
  }
  // 3.
  for (int i = 0; i <= 15; ++i) {
    GiveBlueTile(i);
  }
  // 4. The exchange sort through the spare cell: every ordered pair, letters first, then pictures.
  ui::Image* spare = I_Slo[16];
  for (int i = 0; i <= 15; ++i) {
    for (int j = 0; j <= 15; ++j) {
      if (I_Slo[i]->tag() < I_Slo[j]->tag()) {
        spare->setTag(I_Slo[i]->tag());
        I_Slo[i]->setTag(I_Slo[j]->tag());
        I_Slo[j]->setTag(spare->tag());
        spare->setPicture(I_Slo[i]->picture());
        I_Slo[i]->setPicture(I_Slo[j]->picture());
        I_Slo[j]->setPicture(spare->picture());
      }
    }
  }
  // 5. The letters already in place turn red, and they are what the first move on this board
  // is scored against.
  qint16 in_place = 0;
  for (int i = 0; i <= 15; ++i) {
    if (CharAt(CurPuzzle, i) == I_Slo[i]->tag()) {
      GiveRedTile(i);
      in_place = qint16(in_place + 1);
    }
  }
  PrevInPlace = in_place;
  DescribeCells();
}

// Counts the letters in place into PrevInPlace and repaints every cell.
void F_Zelvo::PaintBoard() {
  // 1, 2.
  PrevInPlace = RepaintBoard();
  // 3.
  ShowMoves();
}

// Gives every cell the red tile of its letter where the letter is in place, the blue one
// elsewhere, and counts the letters in place.
qint16 F_Zelvo::RepaintBoard() {
  qint16 in_place = 0;
  for (int i = 0; i <= 15; ++i) {
    if (CharAt(CurPuzzle, i) == I_Slo[i]->tag()) {
      in_place = qint16(in_place + 1);
      GiveRedTile(i);
    } else {
      GiveBlueTile(i);
    }
  }
  DescribeCells();
  return in_place;
}

// Tells a screen reader what each cell shows: its place, its letter, whether the letter stands
// in its place, and whether it is the picked one.
void F_Zelvo::DescribeCells() {
  for (int i = 0; i <= 15; ++i) {
    QString text =
        QStringLiteral("Строка %1, столбец %2: %3, %4")
            .arg(i / 4 + 1)
            .arg(i % 4 + 1)
            .arg(I_Slo[i]->tag())
            .arg(CharAt(CurPuzzle, i) == I_Slo[i]->tag() ? QStringLiteral("на своем месте")
                                                         : QStringLiteral("не на месте"));
    if (Picked && SelCell == i) {
      text += QStringLiteral(", выбрана");
    }
    I_Slo[i]->setAccessibleName(text);
  }
}

// The tile lookup: every tile whose Tag is the cell's letter gives the cell its picture; a letter
// without a tile leaves the picture as it was.
void F_Zelvo::GiveRedTile(int cell) {
  for (int k = 1; k <= 32; ++k) {
    if (I_Red[k]->tag() == I_Slo[cell]->tag()) {
      I_Slo[cell]->setPicture(I_Red[k]->picture());
    }
  }
}

void F_Zelvo::GiveBlueTile(int cell) {
  for (int k = 1; k <= 32; ++k) {
    if (I_Blu[k]->tag() == I_Slo[cell]->tag()) {
      I_Slo[cell]->setPicture(I_Blu[k]->picture());
    }
  }
}
