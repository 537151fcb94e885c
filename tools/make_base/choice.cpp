// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/make_base/choice.h"

#include "tools/make_base/fail.h"
#include "tools/make_base/slots.h"

#include <algorithm>
#include <random>
#include <tuple>

namespace make_base {
namespace {

// The different puzzles of the base, the fixed ones among them.
constexpr int kDistinct = 192;
// A start layout with more letters already in their place leaves too little to do.
constexpr int kMaxStartInPlace = 8;
// Besides the fixed puzzle of four slots, two puzzles stand in three slots and seventeen in two:
// twenty strings in forty-four slots.
constexpr int kThreeSlotPuzzles = 2;
constexpr int kTwoSlotPuzzles = 17;
// Every random choice comes from this seed, so that two runs write the same base.
constexpr std::uint32_t kSeed = 20261222;

}  // namespace

std::vector<Candidate> PlayableSquares(const std::vector<Square>& squares,
                                       const Dictionary& dictionary, SwapCounter& counter) {
  const std::set<Square> fixed = FixedSquares();
  std::mt19937 rng(kSeed);
  std::vector<Candidate> pool;
  for (const Square& sq : squares) {
    // Both orientations are looked up because the set holds each fixed square in one orientation
    // only.
    if (fixed.count(sq) || fixed.count(Transpose(sq))) {
      continue;
    }
    if (SortedLayout(sq) == sq || StartInPlace(sq) > kMaxStartInPlace) {
      continue;
    }
    // A key is drawn only for a square that passed both filters, so the keys depend on the order
    // of the input and on the filters: letting one more square through shifts the key of every
    // later one.
    pool.push_back({sq, Rate(sq, dictionary, counter), std::uint32_t(rng())});
  }
  return pool;
}

// The pool and the dictionary are held by reference and must outlive this object. Squares are
// named by their position in the pool, so the pool must not be reordered meanwhile.
Choice::Choice(const std::vector<Candidate>& pool, const Dictionary& dictionary)
    : pool_(pool),
      dictionary_(dictionary),
      used_(FixedSquares()),
      covered_(dictionary.words.size(), false) {
  for (const Square& sq : used_) {
    Cover(sq);
  }
}

bool Choice::Usable(std::size_t i) const {
  return !used_.count(pool_[i].square) && !used_.count(Transpose(pool_[i].square));
}

// Does not check Usable itself; the callers do so first, or a square could enter the chosen list
// twice. Fixed squares never enter that list.
void Choice::Take(std::size_t i) {
  used_.insert(pool_[i].square);
  Cover(pool_[i].square);
  chosen_.push_back(i);
}

int Choice::Fresh(std::size_t i) const {
  int fresh = 0;
  for (const Word& w : WordsOf(pool_[i].square)) {
    fresh += !covered_[dictionary_.index.at(w)];
  }
  return fresh;
}

void Choice::Cover(const Square& sq) {
  for (const Word& w : WordsOf(sq)) {
    covered_[dictionary_.index.at(w)] = true;
  }
}

void CoverEveryWord(Choice& choice, const std::vector<Candidate>& pool,
                    const Dictionary& dictionary) {
  // For each word, the pool positions of the squares that hold it. It is built once; usability is
  // tested anew in each round, since every Take can rule out further squares.
  std::vector<std::vector<std::size_t>> holding(dictionary.words.size());
  for (std::size_t i = 0; i < pool.size(); ++i) {
    for (const Word& w : WordsOf(pool[i].square)) {
      holding[dictionary.index.at(w)].push_back(i);
    }
  }
  auto usable = [&](std::size_t i) { return choice.Usable(i); };
  for (;;) {
    int rarest = -1;
    std::size_t rarestCount = 0;
    for (std::size_t w = 0; w < dictionary.words.size(); ++w) {
      if (choice.Covered(int(w))) {
        continue;
      }
      std::size_t count = std::count_if(holding[w].begin(), holding[w].end(), usable);
      // Stopping here also guarantees that the search below finds a square, so that `best` never
      // stays at pool.size().
      if (count == 0) {
        Fail("no usable square holds " + dictionary.entries[w].word);
      }
      if (rarest < 0 || count < rarestCount) {
        rarest = int(w);
        rarestCount = count;
      }
    }
    if (rarest < 0) {
      return;
    }
    std::size_t best = pool.size();
    // The greatest tuple wins, so the difficulty is negated: with three new words each, difficulty
    // 40 gives (3, -40) and beats (3, -55). The key decides what is left.
    std::tuple<int, int, std::uint32_t> bestScore{-1, 0, 0};
    for (std::size_t i : holding[rarest]) {
      if (choice.Usable(i)) {
        std::tuple<int, int, std::uint32_t> score{choice.Fresh(i), -pool[i].rating.difficulty,
                                                  pool[i].key};
        if (score > bestScore) {
          bestScore = score;
          best = i;
        }
      }
    }
    // This covers at least the rarest word, so the loop ends after at most one round per word.
    choice.Take(best);
  }
}

void FillWithFamiliarSquares(Choice& choice, const std::vector<Candidate>& pool) {
  const std::size_t wanted = kDistinct - FixedSquares().size();
  std::vector<std::size_t> order(pool.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
  }
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Candidate& x = pool[a];
    const Candidate& y = pool[b];
    return std::tuple(x.rating.wordsWeight, x.rating.difficulty, x.key) <
           std::tuple(y.rating.wordsWeight, y.rating.difficulty, y.key);
  });
  for (std::size_t i : order) {
    if (choice.Chosen().size() >= wanted) {
      break;
    }
    if (choice.Usable(i)) {
      choice.Take(i);
    }
  }
  // The squares taken by CoverEveryWord count too. If they alone exceed the wanted number, the
  // loop above adds nothing and this test stops the run.
  if (choice.Chosen().size() != wanted) {
    Fail("not enough squares for the base");
  }
}

std::vector<std::size_t> RepeatSomePuzzles(const std::vector<std::size_t>& chosen,
                                           const std::vector<Candidate>& pool) {
  std::vector<std::size_t> repeated = chosen;
  // The XOR gives a second fixed order from the same keys, unlike the plain key order that breaks
  // ties when squares are chosen.
  std::sort(repeated.begin(), repeated.end(), [&](std::size_t a, std::size_t b) {
    return (pool[a].key ^ 0x9E3779B9u) < (pool[b].key ^ 0x9E3779B9u);
  });
  std::vector<std::size_t> puzzles = chosen;
  // Places 0 and 1 are added twice and places 2 to 18 once, which makes 2 * 2 + 17 = 21 extra
  // slots. At least 19 chosen squares are needed.
  for (int r = 0; r < kThreeSlotPuzzles + kTwoSlotPuzzles; ++r) {
    puzzles.push_back(repeated[r]);
    if (r < kThreeSlotPuzzles) {
      puzzles.push_back(repeated[r]);
    }
  }
  return puzzles;
}

}  // namespace make_base
