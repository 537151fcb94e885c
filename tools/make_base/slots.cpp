// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/make_base/slots.h"

#include <algorithm>

namespace make_base {

// Answers by scanning the table of fixed slots, so a change there carries through to the free-slot
// counts.
bool IsFixedSlot(int level, int game) {
  return std::any_of(kFixed.begin(), kFixed.end(),
                     [&](const Fixed& f) { return f.level == level && f.game == game; });
}

std::set<Square> FixedSquares() {
  std::set<Square> fixed;
  for (const Fixed& f : kFixed) {
    // Eight entries give five squares, since one puzzle stands in four slots.
    fixed.insert(ParseSquare(f.puzzle));
  }
  return fixed;
}

int FreeSlotsOf(int level) {
  int n = 0;
  for (int game = 1; game <= kGames; ++game) {
    n += !IsFixedSlot(level, game);
  }
  return n;
}

}  // namespace make_base
