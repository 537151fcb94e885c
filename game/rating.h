#pragma once

#include <QString>

// A rating as the game shows it: the user's decimal separator, no grouping, no trailing zeros,
// a whole value without decimals (1 shows as 1, 0.57 as 0,57 under Russian settings).
QString RatingText(double rating);

// The rating of the two move counters: good moves over all moves, cut to two decimals. The
// quotient is formed first and only then scaled, so 29 good moves of 50 give 0.57.
double RatingOf(int goodMoves, int allMoves);

// How many bar segments, counted from the left, a rating lights: one per full 0.05, at most 20.
int LitSegments(double rating);
