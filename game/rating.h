// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/shapes.h"

#include <QString>

// A rating as the game shows it: Western digits as in the move count, the user's decimal
// separator, no grouping, no trailing zeros, a whole value without decimals (1 shows as 1, 0.57 as
// 0,57 under Russian settings and as 0٫57 under Arabic ones).
QString RatingText(double rating);

// The rating of the two move counters in whole hundredths: the exact number of whole hundredths
// in 100 × good moves ÷ all moves, so 29 good moves of 50 give 58.
int RatingHundredths(int goodMoves, int allMoves);

// The rating as the game keeps it: its whole hundredths over 100.
double RatingOf(int goodMoves, int allMoves);

// The whole hundredths a kept rating holds: the nearest, none for a rating not above 0, and at
// most 2000.
int HundredthsIn(double rating);

// How many bar segments, counted from the left, k hundredths light: one per full 5, at most 20.
int LitSegments(int hundredths);
