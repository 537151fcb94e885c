// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint mode on the hint label and the board: entered and left, the pointer and tooltip of
// each cell telling what a click there asks for, and the meaning shown.

#include "game/ModZelvo.h"
#include "game/board.h"
#include "game/hints.h"
#include "game/turn.h"
#include "ui/codes.h"
#include "window/F_Zelvo.h"
#include "window/windowtexts.h"

using namespace ModZelvo;

namespace {

// How a cell looks in the hint mode, which tells what a click there asks for: its pointer and its
// tooltip, for a column, a row, either of them (cell 0, until the pointer chooses one of its
// halves), or nothing, which cancels.
struct HeadLook {
  int pointer;
  const QString& tip;
};

HeadLook LookOf(Head head) {
  switch (head) {
    case Head::Column:
      return {ui::kNorthSouthPointer, windowtexts::kColumnTip};
    case Head::Row:
      return {ui::kWestEastPointer, windowtexts::kRowTip};
    case Head::ColumnOrRow:
      return {ui::kFourWayPointer, windowtexts::kColumnOrRowTip};
    case Head::None:
      break;
  }
  return {ui::kNoDropPointer, windowtexts::kCancelTip};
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
    LabPod->setCaption(windowtexts::kWhichWords);
    ui::SpeakTooltip(LabPod);
    LabPod->setToolTipText(windowtexts::kCancelTip);
    LabPod->setAppearance(ui::k3D);
    // Each cell's pointer and tooltip tell what a click on it asks for; cell 0's pointer shows
    // the word it asks for now, its tooltip either.
    for (int i = 0; i < kCells; ++i) {
      const Head head = HeadOf(i);
      I_Slo[i]->setMousePointer(LookOf(head == Head::ColumnOrRow ? CellZero : head).pointer);
      I_Slo[i]->setToolTipText(LookOf(head).tip);
    }
    // With the focus on cell 0, as after H there, its tooltip shows the word Space will ask for,
    // as the keys' Left and Right show it; the focused cell says what Space does there now.
    if (I_Slo[0]->hasFocus()) {
      AskCellZeroFor(CellZero == Head::Row);
    }
    ui::Announce(this, windowtexts::kHintModeOn + TellFocusedAction());
    SayLanding();
    return;
  }
  ui::Announce(this, windowtexts::kHintCancelled);
  LabPod->setCaption(windowtexts::kHintCaption);
  ui::SpeakTooltip(LabPod);
  LabPod->setToolTipText(windowtexts::kAskTip);
  LabPod->setAppearance(ui::kFlat);
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setMousePointer(ui::kArrowPointer);
  }
  SetCellTips(windowtexts::kPickTipAfterHint);
  SayLanding();
}

// In the hint mode the pointer's place decides whether cell 0 asks for its column (left half) or
// its row (right half), wherever on the board the pointer moves; elsewhere it asks for either
// again, and its tooltip stays.
void F_Zelvo::I_Slo_MouseMove(int, const ui::MouseMove& move) {
  if (HintMode == kHintOff) {
    return;
  }
  CellZero = CellZeroReading(move.x);
  I_Slo[0]->setMousePointer(LookOf(CellZero).pointer);
  if (CellZero != Head::ColumnOrRow) {
    I_Slo[0]->setToolTipText(LookOf(CellZero).tip);
  }
  SayLanding();
}

// A board click in the hint mode, as the rules played it: a head cell shows the meaning of its
// word at the cost of two moves; any other cell cancels at no cost. Either way the hint mode ends.
void F_Zelvo::GiveHint(const Turned& turn) {
  LabPod->setToolTipText(windowtexts::kAskTip);
  SetCellTips(windowtexts::kPickTip);
  if (turn.kind == TurnKind::Hint) {
    // A word the dictionary does not hold leaves the question in the label; it costs the same.
    if (turn.entry > 0) {
      LabPod->setCaption(Meanings[turn.entry]);
    }
    ShowMoves();
    ShowRating();
    // A screen reader hears the word's place and its meaning as soon as it shows, and what it
    // cost; the label keeps its command's name and says the meaning after it.
    const QString place = (turn.place.row ? windowtexts::kRowPlace : windowtexts::kColumnPlace)
                              .arg(turn.place.index + 1);
    const QString meaning = turn.entry > 0 && !Meanings[turn.entry].isEmpty()
                                ? Meanings[turn.entry] + QStringLiteral(". ")
                                : windowtexts::kNoMeaning;
    ui::SpeakDescription(LabPod, place + meaning + windowtexts::kAskTip.trimmed());
    ui::Announce(this, place + meaning + (turn.askedBefore ? windowtexts::kAskedAgain : QString()) +
                           TellScore());
  } else {
    ui::Announce(this, windowtexts::kHintCancelled);
    // The tooltips are set again, as the design sets them twice; harmless and kept.
    LabPod->setToolTipText(windowtexts::kAskTip);
    LabPod->setCaption(windowtexts::kHintCaption);
    ui::SpeakTooltip(LabPod);
    SetCellTips(windowtexts::kPickTip);
  }
  LabPod->setAppearance(ui::kFlat);
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setMousePointer(ui::kArrowPointer);
  }
  SayLanding();
}
