// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/rating.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

QString RatingText(double rating) {
  // The digits as the move count shows them, whatever digits the user's settings write; only the
  // decimal separator is theirs. A rating read from a file may need an exponent.
  QString text = QString::number(rating, 'g', 15);
  text.replace(u'e', u'E');
  text.replace(u'.', QLocale().decimalPoint());
  return text;
}

int RatingHundredths(int goodMoves, int allMoves) {
  // A game in play never has fewer than one move; keep the bar empty rather than divide by zero.
  if (allMoves < 1) {
    return 0;
  }
  // Whole hundredths, rounded down, in integers: no hundredth is lost to floating point. Good
  // moves are never fewer than none, so the integer division rounds down.
  const qint64 hundredths = qint64(std::max(goodMoves, 0)) * 100 / allMoves;
  return int(std::min<qint64>(hundredths, std::numeric_limits<int>::max()));
}

double RatingOf(int goodMoves, int allMoves) {
  return RatingHundredths(goodMoves, allMoves) / 100.0;
}

int HundredthsIn(double rating) {
  // Far above the full bar a rating counts as 20, so that no kept value overflows the count.
  if (!(rating > 0)) {
    return 0;
  }
  return int(std::lround(std::min(rating, 20.0) * 100));
}

int LitSegments(int hundredths) {
  return std::clamp(hundredths / 5, 0, kBarSegments);
}
