#include "tools/make_base/rating.h"

#include "content/difficulty.h"

namespace make_base {

Rating Rate(const Square& sq, const Dictionary& dictionary, SwapCounter& counter) {
  Rating r;
  r.least_swaps = counter.Solve(sq);
  r.misplaced = 16 - StartInPlace(sq);
  for (const Word& w : WordsOf(sq)) {
    ++r.words_of_grade[dictionary.GradeOf(w)];
  }
  const int known = r.words_of_grade[content::kKnownWord];
  const int rare = r.words_of_grade[content::kRareWord];
  r.words_weight = content::WordsWeight(known, rare);
  r.difficulty = content::Difficulty(r.least_swaps, known, rare, r.misplaced);
  return r;
}

bool HasRareWord(const Rating& r) {
  return r.words_of_grade[content::kRareWord] > 0;
}

}  // namespace make_base
