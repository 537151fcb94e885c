// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/hints.h"
#include "game/ModZelvo.h"
#include "game/board.h"
#include "game/turn.h"
#include "ui/codes.h"
#include "window/F_Zelvo.h"
#include "window/texts.h"

using namespace ModZelvo;

namespace {

// The pointer that shows which of its words cell 0 asks for.
int CellZeroPointer(Head reading) {
  switch (reading) {
    case Head::Column:
      return ui::kNorthSouthPointer;
    case Head::Row:
      return ui::kWestEastPointer;
    default:
      return ui::kFourWayPointer;
  }
}

}  // namespace

// Enters the hint mode, or leaves it at no cost. No hint is asked while a letter is picked.
void F_Zelvo::LabPod_Click() {
  const qint16 before = HintMode;
  Played = ClickHintLabel(Played);
  if (HintMode == before) {
    return;
  }
  if (HintMode == kHintOn) {
    LabPod->setCaption(texts::kWhichWords);
    ui::SpeakTooltip(LabPod);
    LabPod->setToolTipText(texts::kCancelTip);
    LabPod->setAppearance(ui::k3D);
    // Each cell's pointer and tooltip tell what a click on it asks for.
    for (int i = 0; i < kCells; ++i) {
      switch (HeadOf(i)) {
        case Head::None:
          I_Slo[i]->setMousePointer(ui::kNoDropPointer);
          I_Slo[i]->setToolTipText(texts::kCancelTip);
          break;
        case Head::ColumnOrRow:
          I_Slo[i]->setMousePointer(CellZeroPointer(CellZero));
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
    ui::Announce(this, texts::kHintModeOn);
    return;
  }
  ui::Announce(this, texts::kHintCancelled);
  LabPod->setCaption(texts::kHintCaption);
  ui::SpeakTooltip(LabPod);
  LabPod->setToolTipText(texts::kAskTip);
  LabPod->setAppearance(ui::kFlat);
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setMousePointer(ui::kArrowPointer);
    I_Slo[i]->setToolTipText(texts::kPickTipAfterHint);
  }
}

// In the hint mode the pointer's place decides whether cell 0 asks for its column (left half) or
// its row (right half), wherever on the board the pointer moves; elsewhere it asks for either
// again, and its tooltip stays.
void F_Zelvo::I_Slo_MouseMove(int, const ui::MouseMove& move) {
  if (HintMode == kHintOff) {
    return;
  }
  CellZero = CellZeroReading(move.x);
  I_Slo[0]->setMousePointer(CellZeroPointer(CellZero));
  if (CellZero == Head::Column) {
    I_Slo[0]->setToolTipText(texts::kColumnTip);
  } else if (CellZero == Head::Row) {
    I_Slo[0]->setToolTipText(texts::kRowTip);
  }
}

// A board click in the hint mode, as the rules played it: a head cell shows the meaning of its
// word at the cost of two moves; any other cell cancels at no cost. Either way the hint mode ends.
void F_Zelvo::GiveHint(const Turned& turn) {
  LabPod->setToolTipText(texts::kAskTip);
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setToolTipText(texts::kPickTip);
  }
  if (turn.kind == TurnKind::Hint) {
    // A word the dictionary does not hold leaves the question in the label; it costs the same.
    if (turn.entry > 0) {
      LabPod->setCaption(Meanings[turn.entry]);
    }
    ShowMoves();
    ShowRating();
    // A screen reader hears the word's place and its meaning as soon as it shows, and what it
    // cost; the label keeps its command's name and says the meaning after it.
    const QString place =
        (turn.place.row ? texts::kRowPlace : texts::kColumnPlace).arg(turn.place.index + 1);
    const QString meaning = turn.entry > 0 && !Meanings[turn.entry].isEmpty()
                                ? Meanings[turn.entry] + QStringLiteral(". ")
                                : texts::kNoMeaning;
    ui::SpeakDescription(LabPod, place + meaning + texts::kAskTip.trimmed());
    ui::Announce(
        this, place + meaning + (turn.askedBefore ? texts::kAskedAgain : QString()) + TellScore());
  } else {
    ui::Announce(this, texts::kHintCancelled);
    // The tooltips are set again, as the design sets them twice; harmless and kept.
    LabPod->setToolTipText(texts::kAskTip);
    LabPod->setCaption(texts::kHintCaption);
    ui::SpeakTooltip(LabPod);
    for (int i = 0; i < kCells; ++i) {
      I_Slo[i]->setToolTipText(texts::kPickTip);
    }
  }
  LabPod->setAppearance(ui::kFlat);
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setMousePointer(ui::kArrowPointer);
  }
}
