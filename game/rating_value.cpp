#include "game/rating.h"

#include <QLocale>

#include <cmath>

QString RatingText(double rating) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(rating, 'g', 15);
}

double RatingOf(int goodMoves, int allMoves) {
  // A game in play never has fewer than one move; keep the bar empty rather than divide by zero.
  if (allMoves < 1) {
    return 0;
  }
  const double quotient = double(goodMoves) / double(allMoves);
  return std::floor(quotient * 100) / 100;
}

int LitSegments(double rating) {
  const double n = std::floor(20 * rating) - 1;
  if (!(n >= 0)) {
    return 0;
  }
  return n > 19 ? 20 : int(n) + 1;
}
