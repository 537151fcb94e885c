#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"

using namespace ModZelvo;

namespace {

const QString kCancelTip = QStringLiteral(" Отменить подсказку ");
const QString kColumnTip = QStringLiteral(" Этот столбец ?");
const QString kRowTip = QStringLiteral(" Эта строка ?");
const QString kAskTip = QStringLiteral(" Подсказать значение слова ");

constexpr int kArrow = 1;
constexpr int kFourWay = 5;
constexpr int kNorthSouth = 7;
constexpr int kWestEast = 9;
constexpr int kNoDrop = 12;

// The characters of CurPuzzle that a head cell asks for: the rows' heads in the first column, the
// columns' heads in the first row, and cell 0 for either.
const int kRowOf[4][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}};
const int kColumnOf[4][4] = {{0, 4, 8, 12}, {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}};

}  // namespace

// Enters the hint mode, or leaves it at no cost.
void F_Zelvo::LabPod_Click() {
  // 1.
  if (Picked) {
    return;
  }
  // 2.
  if (HintMode == 0) {
    LabPod->setCaption(QStringLiteral("В каких строках или столбцах?"));
    LabPod->setToolTipText(kCancelTip);
    HintMode = -1;
    LabPod->setAppearance(ui::k3D);
    for (int i = 0; i <= 15; ++i) {
      I_Slo[i]->setMousePointer(kNoDrop);
      I_Slo[i]->setToolTipText(kCancelTip);
    }
    I_Slo[0]->setMousePointer(kFourWay);
    I_Slo[0]->setToolTipText(QStringLiteral(" Эти строка или столбец ?"));
    for (int i : {1, 2, 3}) {
      I_Slo[i]->setMousePointer(kNorthSouth);
      I_Slo[i]->setToolTipText(kColumnTip);
    }
    for (int i : {4, 8, 12}) {
      I_Slo[i]->setMousePointer(kWestEast);
      I_Slo[i]->setToolTipText(kRowTip);
    }
    return;
  }
  // 3.
  LabPod->setCaption(QStringLiteral("Подсказка"));
  LabPod->setToolTipText(kAskTip);
  LabPod->setAppearance(ui::kFlat);
  HintMode = 0;
  for (int i = 0; i <= 15; ++i) {
    I_Slo[i]->setMousePointer(kArrow);
    I_Slo[i]->setToolTipText(QStringLiteral(" Выбрать букву "));
  }
}

// In the hint mode the pointer's place decides whether cell 0 asks for its column (left half) or
// its row (right half), wherever on the board the pointer moves.
void F_Zelvo::I_Slo_MouseMove(int, const ui::MouseMove& move) {
  if (HintMode == 0) {
    return;
  }
  if (move.x >= 0 && move.x <= 360) {
    I_Slo[0]->setMousePointer(kNorthSouth);
    I_Slo[0]->setToolTipText(kColumnTip);
  } else if (move.x >= 361 && move.x <= 720) {
    I_Slo[0]->setMousePointer(kWestEast);
    I_Slo[0]->setToolTipText(kRowTip);
  } else {
    I_Slo[0]->setMousePointer(kFourWay);
  }
}

// A board click in the hint mode: a head cell shows the meaning of its word at the cost of two
// moves; any other cell cancels at no cost. Either way the hint mode ends.
void F_Zelvo::GiveHint(int index) {
  const int n = index;
  // 1, 2.
  LabPod->setToolTipText(kAskTip);
  for (int i = 0; i <= 15; ++i) {
    I_Slo[i]->setToolTipText(QStringLiteral(" Выбрать букву"));
  }
  const int* characters = nullptr;
  if (n == 0) {
    characters = I_Slo[0]->mousePointer() == kWestEast ? kRowOf[0] : kColumnOf[0];
  } else if (n == 1 || n == 2 || n == 3) {
    characters = kColumnOf[n];
  } else if (n == 4 || n == 8 || n == 12) {
    characters = kRowOf[n / 4];
  }
  if (characters) {
    // 3.1.
    for (int k = 0; k < 4; ++k) {
      HintWord.at(k) = CurPuzzle.at(characters[k]);
    }
    // 3.2. Every entry is compared; the words are unique, so at most one matches.
    for (int i = 1; i <= 519; ++i) {
      if (Words[i] == HintWord) {
        LabPod->setCaption(Meanings[i]);
      }
    }
    // 3.3, 3.4.
    AllMoves += 2;
    ShowMoves();
    ShowRating();
  } else {
    // 4.
    LabPod->setToolTipText(kAskTip);
    LabPod->setCaption(QStringLiteral("Подсказка"));
    for (int i = 0; i <= 15; ++i) {
      I_Slo[i]->setToolTipText(QStringLiteral(" Выбрать букву"));
    }
  }
  // 5.
  HintMode = 0;
  LabPod->setAppearance(ui::kFlat);
  for (int i = 0; i <= 15; ++i) {
    I_Slo[i]->setMousePointer(kArrow);
  }
}
