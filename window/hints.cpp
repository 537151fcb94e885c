// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/hints.h"
#include "game/ModZelvo.h"
#include "game/board.h"
#include "ui/codes.h"
#include "window/F_Zelvo.h"
#include "window/texts.h"

using namespace ModZelvo;

// Enters the hint mode, or leaves it at no cost. No hint is asked while a letter is picked.
void F_Zelvo::LabPod_Click() {
  if (Picked) {
    return;
  }
  if (HintMode == kHintOff) {
    LabPod->setCaption(texts::kWhichWords);
    LabPod->setToolTipText(texts::kCancelTip);
    HintMode = kHintOn;
    LabPod->setAppearance(ui::k3D);
    // Each cell's pointer and tooltip tell what a click on it asks for.
    for (int i = 0; i < kCells; ++i) {
      switch (HeadOf(i)) {
        case Head::None:
          I_Slo[i]->setMousePointer(ui::kNoDropPointer);
          I_Slo[i]->setToolTipText(texts::kCancelTip);
          break;
        case Head::ColumnOrRow:
          I_Slo[i]->setMousePointer(ui::kFourWayPointer);
          I_Slo[i]->setToolTipText(texts::kColumnOrRowTip);
          break;
        case Head::Column:
          I_Slo[i]->setMousePointer(ui::kNorthSouthPointer);
          I_Slo[i]->setToolTipText(texts::kColumnTip);
          break;
        case Head::Row:
          I_Slo[i]->setMousePointer(ui::kWestEastPointer);
          I_Slo[i]->setToolTipText(texts::kRowTip);
          break;
      }
    }
    return;
  }
  LabPod->setCaption(texts::kHintCaption);
  LabPod->setToolTipText(texts::kAskTip);
  LabPod->setAppearance(ui::kFlat);
  HintMode = kHintOff;
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setMousePointer(ui::kArrowPointer);
    I_Slo[i]->setToolTipText(texts::kPickTipAfterHint);
  }
}

// In the hint mode the pointer's place decides whether cell 0 asks for its column (left half) or
// its row (right half), wherever on the board the pointer moves.
void F_Zelvo::I_Slo_MouseMove(int, const ui::MouseMove& move) {
  if (HintMode == kHintOff) {
    return;
  }
  // The row is asked for while cell 0 shows the west-east pointer; GiveHint reads it there.
  switch (CellZeroReading(move.x)) {
    case Head::Column:
      I_Slo[0]->setMousePointer(ui::kNorthSouthPointer);
      I_Slo[0]->setToolTipText(texts::kColumnTip);
      break;
    case Head::Row:
      I_Slo[0]->setMousePointer(ui::kWestEastPointer);
      I_Slo[0]->setToolTipText(texts::kRowTip);
      break;
    default:
      I_Slo[0]->setMousePointer(ui::kFourWayPointer);
      break;
  }
}

// A board click in the hint mode: a head cell shows the meaning of its word at the cost of two
// moves; any other cell cancels at no cost. Either way the hint mode ends.
void F_Zelvo::GiveHint(int index) {
  const int n = index;
  LabPod->setToolTipText(texts::kAskTip);
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setToolTipText(texts::kPickTip);
  }
  const auto word = HintWordOf(CurPuzzle, n, I_Slo[0]->mousePointer() == ui::kWestEastPointer);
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
    // The tooltips are set again, as the design sets them twice; harmless and kept.
    LabPod->setToolTipText(texts::kAskTip);
    LabPod->setCaption(texts::kHintCaption);
    for (int i = 0; i < kCells; ++i) {
      I_Slo[i]->setToolTipText(texts::kPickTip);
    }
  }
  HintMode = kHintOff;
  LabPod->setAppearance(ui::kFlat);
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setMousePointer(ui::kArrowPointer);
  }
}
