// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The load panel: a saved game is picked from the list and resumed from the start layout of its
// puzzle.

#include "content/fixedtext.h"
#include "game/ModZelvo.h"
#include "game/rating.h"
#include "save/rules.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/panels/filestate.h"
#include "window/panels/paneltexts.h"

using namespace ModZelvo;

// Opens the panel over the board with the loadable games of the file listed. The file is read
// first: a file that fails gets its message with no panel shown.
void F_Zelvo::L_Load_Click() {
  if (!OpenAndReadRecords(false, savefile::kMostRecords)) {
    CloseFilePanel(Fr_Load);
    return;
  }
  design::ShowOverBoard(Fr_Load);
  // A record that no game could have written is left out of the list; each entry keeps the
  // number of its record.
  ListLoad->clearList();
  for (int n = 1; n <= RecCount; ++n) {
    if (savefile::Loadable(Recs[n])) {
      ListLoad->addItem(Recs[n].Name.text(), n,
                        paneltexts::kSavedGameWords.arg(TrimBlanks(Recs[n].Name.text()))
                            .arg(Recs[n].Level)
                            .arg(Recs[n].Game));
    }
  }
  LabChto->setCaption(paneltexts::kLoadQuestion);
  Fr_Load->setAccessibleDescription(paneltexts::kLoadQuestionWords +
                                    paneltexts::kSavedGamesCount.arg(ListLoad->listCount()));
  LoadPickHeld = false;
  // The file stays open until the player answers.
}

// A game picked in the list is named in the prompt.
void F_Zelvo::ListLoad_Click() {
  LabChto->setCaption(TrimBlanks(ListLoad->text()));
  // The record before the picked one, so that "Да" adds one.
  RecCount = qint16(ListLoad->itemData(ListLoad->listIndex()) - 1);
  LoadPickHeld = true;
}

void F_Zelvo::C_LoadYes_Click() {
  // Nothing picked yet: the panel waits, and a screen reader hears why.
  if (!LoadPickHeld) {
    ui::Announce(this,
                 ListLoad->listCount() == 0 ? paneltexts::kNothingToLoad : paneltexts::kPickToLoad);
    return;
  }
  LoadPickHeld = false;
  // The picked record becomes the current game, which starts again from its start layout.
  RecCount = qint16(RecCount + 1);
  const bool wasSaveable = Saveable;
  savefile::TakeOver(Recs[RecCount], State);
  CloseSaveFile();
  UstPole();
  SetupBoard();
  ShowTitle();
  // A screen reader hears who plays now, the counters, the new board and saving back on, with
  // the board's cell should the focus go back to one, or else at once.
  TellNews(paneltexts::kLoadedGame.arg(TitleWords(), TrimBlanks(PlayerName.text()))
               .arg(GoodMoves)
               .arg(RatingText(Rating)) +
           InPlaceWords() + (wasSaveable ? QString() : paneltexts::kSavingOn));
  Fr_Load->hide();
  L_Save->setEnabled(Saveable);
  Label_Comm();
  FlushNews();
}

// The list moves its pick with the arrows, Home, End and the page keys itself; a key that reaches
// the window from the list is one the list could not move with, at one of its ends, which a
// screen reader is told. False where the focus stands elsewhere.
bool F_Zelvo::LoadListEdge(const QWidget* focused, int, int) {
  if (!focused || (focused != ListLoad && !ListLoad->isAncestorOf(focused))) {
    return false;
  }
  ui::Announce(this, paneltexts::kListEdge);
  return true;
}

// Closes the panel and the file; the game in play goes on.
void F_Zelvo::C_LoadNo_Click() {
  CloseFilePanel(Fr_Load);
}
