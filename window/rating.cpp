// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/rating.h"
#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"
#include "window/design.h"

using namespace ModZelvo;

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

// Shows the state a loaded game brings, then recomputes the rating from its counters.
void F_Zelvo::UstPole() {
  LabPlayer->setCaption(PlayerName.text());
  L_Och->setCaption(QString::number(GoodMoves));
  L_NRay->setCaption(RatingText(Rating));
  ShowRating();
}
