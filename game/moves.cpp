#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"

using namespace ModZelvo;

namespace {

const QString kPickTip = QStringLiteral(" Выбрать букву");
const QString kSwapTip = QStringLiteral(" Заменить букву");

}  // namespace

// A click on a board cell: in the hint mode it asks for a word; otherwise the first click picks a
// letter and the second exchanges it with the letter of the cell clicked, through the spare cell.
void F_Zelvo::I_Slo_Click(int index) {
  if (HintMode == -1) {
    GiveHint(index);
    return;
  }
  const int n = index;
  // 1. A definition left by the last hint goes.
  LabPod->setCaption(QStringLiteral("Подсказка"));
  // 2.
  Unchanged = false;
  // 3. The first click: a pick.
  if (!Picked) {
    Picked = true;
    for (int i = 0; i <= 15; ++i) {
      I_Slo[i]->setToolTipText(kSwapTip);
    }
    I_Slo[n]->setAppearance(ui::k3D);
    SelCell = qint16(n);
    I_Slo[16]->setPicture(I_Slo[n]->picture());
    I_Slo[16]->setTag(I_Slo[n]->tag());
    DescribeCells();
    return;
  }
  // 4. The second click: a swap.
  Picked = false;
  for (int i = 0; i <= 15; ++i) {
    I_Slo[i]->setToolTipText(kPickTip);
  }
  I_Slo[SelCell]->setAppearance(ui::kFlat);
  I_Slo[SelCell]->setPicture(I_Slo[n]->picture());
  I_Slo[SelCell]->setTag(I_Slo[n]->tag());
  I_Slo[n]->setPicture(I_Slo[16]->picture());
  I_Slo[n]->setTag(I_Slo[16]->tag());
  SameLetters = false;
  if (I_Slo[SelCell]->tag() == I_Slo[n]->tag()) {
    SameLetters = true;
  }
  ScoreMove();
}

// Recounts and repaints the board after a swap, scores it, and ends the game when it is solved.
void F_Zelvo::ScoreMove() {
  // 1, 2.
  InPlace = RepaintBoard();
  // 3.
  if (InPlace > PrevInPlace) {
    GoodMoves += 1;
  }
  // 4.
  if (!SameLetters) {
    AllMoves += 1;
  }
  // 5.
  PrevInPlace = InPlace;
  // 6, 7.
  ShowMoves();
  ShowRating();
  // 8.
  if (L_Save->isEnabled() && CurLevel == 9 && CurGame == 24 && InPlace == 16) {
    FinishGame();
  } else if (InPlace == 16) {
    AskNextGame();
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
  for (int i = 0; i <= 15; ++i) {
    I_Slo[i]->setToolTipText(kPickTip);
  }
}
