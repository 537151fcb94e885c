// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/make_base/rating.h"

#include "content/difficulty.h"

namespace make_base {

// Solves the puzzle for its least swaps, counts its eight words by grade, and turns both, with the
// misplaced letters, into one difficulty through the formulas in content.
Rating Rate(const Square& sq, const Dictionary& dictionary, SwapCounter& counter) {
  Rating r;
  r.leastSwaps = counter.Solve(sq);
  r.misplaced = 16 - StartInPlace(sq);
  for (const Word& w : WordsOf(sq)) {
    // The grade itself is the index, so it must lie in 0..3.
    ++r.wordsOfGrade[dictionary.GradeOf(w)];
  }
  const int known = r.wordsOfGrade[content::kKnownWord];
  const int rare = r.wordsOfGrade[content::kRareWord];
  r.wordsWeight = content::WordsWeight(known, rare);
  r.difficulty = content::Difficulty(r.leastSwaps, known, rare, r.misplaced);
  return r;
}

bool HasRareWord(const Rating& r) {
  return r.wordsOfGrade[content::kRareWord] > 0;
}

}  // namespace make_base
