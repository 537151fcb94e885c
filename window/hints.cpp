#include "game/hints.h"
#include "game/ModZelvo.h"
#include "game/board.h"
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

}  // namespace

// Enters the hint mode, or leaves it at no cost. No hint is asked while a letter is picked.
void F_Zelvo::LabPod_Click() {
  if (Picked) {
    return;
  }
  if (HintMode == kHintOff) {
    LabPod->setCaption(QStringLiteral("В каких строках или столбцах?"));
    LabPod->setToolTipText(kCancelTip);
    HintMode = kHintOn;
    LabPod->setAppearance(ui::k3D);
    // Each cell's pointer and tooltip tell what a click on it asks for.
    for (int i = 0; i < kCells; ++i) {
      switch (HeadOf(i)) {
        case Head::None:
          I_Slo[i]->setMousePointer(kNoDrop);
          I_Slo[i]->setToolTipText(kCancelTip);
          break;
        case Head::ColumnOrRow:
          I_Slo[i]->setMousePointer(kFourWay);
          I_Slo[i]->setToolTipText(QStringLiteral(" Эти строка или столбец ?"));
          break;
        case Head::Column:
          I_Slo[i]->setMousePointer(kNorthSouth);
          I_Slo[i]->setToolTipText(kColumnTip);
          break;
        case Head::Row:
          I_Slo[i]->setMousePointer(kWestEast);
          I_Slo[i]->setToolTipText(kRowTip);
          break;
      }
    }
    return;
  }
  LabPod->setCaption(QStringLiteral("Подсказка"));
  LabPod->setToolTipText(kAskTip);
  LabPod->setAppearance(ui::kFlat);
  HintMode = kHintOff;
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setMousePointer(kArrow);
    I_Slo[i]->setToolTipText(QStringLiteral(" Выбрать букву "));
  }
}

// In the hint mode the pointer's place decides whether cell 0 asks for its column (left half) or
// its row (right half), wherever on the board the pointer moves.
void F_Zelvo::I_Slo_MouseMove(int, const ui::MouseMove& move) {
  if (HintMode == kHintOff) {
    return;
  }
  switch (CellZeroReading(move.x)) {
    case Head::Column:
      I_Slo[0]->setMousePointer(kNorthSouth);
      I_Slo[0]->setToolTipText(kColumnTip);
      break;
    case Head::Row:
      I_Slo[0]->setMousePointer(kWestEast);
      I_Slo[0]->setToolTipText(kRowTip);
      break;
    default:
      I_Slo[0]->setMousePointer(kFourWay);
      break;
  }
}

// A board click in the hint mode: a head cell shows the meaning of its word at the cost of two
// moves; any other cell cancels at no cost. Either way the hint mode ends.
void F_Zelvo::GiveHint(int index) {
  const int n = index;
  LabPod->setToolTipText(kAskTip);
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setToolTipText(QStringLiteral(" Выбрать букву"));
  }
  const auto word = HintWordOf(CurPuzzle, n, I_Slo[0]->mousePointer() == kWestEast);
  if (word) {
    HintWord = *word;
    // A word the dictionary does not hold leaves the question in the label; it costs the same.
    const int entry = FindWord(Words, HintWord);
    if (entry > 0) {
      LabPod->setCaption(Meanings[entry]);
    }
    AllMoves += kHintCost;
    ShowMoves();
    ShowRating();
  } else {
    LabPod->setToolTipText(kAskTip);
    LabPod->setCaption(QStringLiteral("Подсказка"));
    for (int i = 0; i < kCells; ++i) {
      I_Slo[i]->setToolTipText(QStringLiteral(" Выбрать букву"));
    }
  }
  HintMode = kHintOff;
  LabPod->setAppearance(ui::kFlat);
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setMousePointer(kArrow);
  }
}
