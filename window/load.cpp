#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"

#include "game/rating.h"
#include "window/design.h"

using namespace ModZelvo;

// Start-up: runs once, before the window is first shown.
void F_Zelvo::Form_Load() {
  // The name entry covers the board until a name is accepted.
  FrPlayer->moveTo(60, 0);
  FrPlayer->show();
  T_Igr->setText(QString());
  T_Igr->setFocus();

  // 1. The first game, the counters and the flags.
  CurGame = 1;
  CurLevel = 1;
  GoodMoves = 1;
  Rating = 1;
  AllMoves = 1;
  Unchanged = true;
  // 2. The content.
  UstBaza();
  // 3. Level 1, game 1 on the board; its letters in place are what the first move is scored
  // against.
  SetupBoard();
  // 4.
  ShowTitle();
  // 5. Still empty: no name is entered yet.
  LabPlayer->setCaption(PlayerName.text());
  // 6.
  L_Och->setCaption(QString::number(GoodMoves));
  L_NRay->setCaption(RatingText(Rating));
  // 7. The full bar of rating 1.
  for (ui::Label* segment : L_Ray) {
    segment->setBackColor(design::kRed);
  }
}

void F_Zelvo::UstBaza() {
  FillBase(Puzzles, Words, Meanings);
}
