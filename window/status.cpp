// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status beside the board: the player's name, the good moves, and the rating as its number
// and as its bar of twenty segments.

#include "game/ModZelvo.h"
#include "game/rating.h"
#include "window/F_Zelvo.h"
#include "window/design.h"

using namespace ModZelvo;

// Shows the state a loaded game brings, then recomputes the rating from its counters. The loaded
// rating shows first, as the design has it, though ShowRating writes the recomputed one over it
// at once: harmless and kept.
void F_Zelvo::UstPole() {
  ShowPlayerAndScore();
  ShowRating();
}

// The player's name with all its 8 characters, the good moves and the rating as they stand, as
// start-up, a chosen game and a loaded one show them.
void F_Zelvo::ShowPlayerAndScore() {
  LabPlayer->setCaption(PlayerName.text());
  L_Och->setCaption(QString::number(GoodMoves));
  L_NRay->setCaption(RatingText(Rating));
}

// Recomputes the rating from the two counters and shows it, as the bar and as its number.
void F_Zelvo::ShowRating() {
  Rating = RatingOf(GoodMoves, AllMoves);
  PaintBar(Rating);
  L_NRay->setCaption(RatingText(Rating));
}

// All twenty segments dark blue, then the lit ones red, from the left.
void F_Zelvo::PaintBar(double rating) {
  for (ui::Label* segment : L_Ray) {
    segment->setBackColor(design::kDarkBlue);
  }
  const int lit = LitSegments(HundredthsIn(rating));
  for (int i = 0; i < lit; ++i) {
    L_Ray[i]->setBackColor(design::kRed);
  }
}
