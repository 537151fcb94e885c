// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ModZelvo.h"
#include "game/series.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/windowtexts.h"

using namespace ModZelvo;

// The puzzle is solved: offer the next game of the sequence. On No the solved board stays in play.
void F_Zelvo::AskNextGame() {
  Answer = design::Ask(this, windowtexts::kNextGameQuestion, ui::Buttons::YesNo,
                       ui::Icon::Information, windowtexts::kSolvedTitle);
  if (Answer == ui::kYes) {
    NextGame();
  } else {
    // The sighted see the board stay all red; a screen reader is told.
    TellNews(windowtexts::kStillSolved);
    FlushNews();
  }
}

// Advances to the next game of the sequence; the counters and the rating run on. A screen reader
// hears the new title as the window comes back, and then how many letters the new board has in
// place, and that the series has begun again after its last game.
void F_Zelvo::NextGame() {
  const bool wraps = IsLastGame({CurLevel, CurGame});
  ShowRating();
  AdvanceGame(State);
  SetupBoard();
  PaintBoard();
  ShowTitle();
  TellNews((wraps ? windowtexts::kSeriesWrapped : QString()) + InPlaceWords());
  FlushNews();
}

// The last game of the series is solved. The save panel opens, and the program ends once the
// player has answered it, so that the finished series can be saved.
void F_Zelvo::FinishGame() {
  Answer = design::Ask(this, windowtexts::kLastGameNotice, ui::Buttons::Ok, ui::Icon::Exclamation,
                       windowtexts::kCongratulationsTitle, windowtexts::kCongratulationsWords);
  if (Answer == ui::kOk) {
    FinishAfterSave = true;
    L_Save_Click();
  }
}
