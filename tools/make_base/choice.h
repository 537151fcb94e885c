// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/make_base/dictionary.h"
#include "tools/make_base/rating.h"
#include "tools/make_base/squares.h"
#include "tools/make_base/swap_counter.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace make_base {

struct Candidate {
  Square square;
  Rating rating;
  std::uint32_t key;  // a fixed-seed random key that breaks the remaining ties
};

// The squares the base may use: playable from their start layout, not a fixed puzzle, and not the
// transpose of one (that would be the same eight words again).
std::vector<Candidate> PlayableSquares(const std::vector<Square>& squares,
                                       const Dictionary& dictionary, SwapCounter& counter);

// The squares taken for the base so far and the words they use. A square and its transpose are
// never both taken, and the fixed puzzles count as taken from the start.
class Choice {
 public:
  Choice(const std::vector<Candidate>& pool, const Dictionary& dictionary);

  bool Usable(std::size_t i) const;
  void Take(std::size_t i);
  bool Covered(int entry) const { return covered_[entry]; }
  // How many of a square's words no taken square uses yet.
  int Fresh(std::size_t i) const;
  const std::vector<std::size_t>& Chosen() const { return chosen_; }

 private:
  void Cover(const Square& sq);

  const std::vector<Candidate>& pool_;
  const Dictionary& dictionary_;
  std::set<Square> used_;
  std::vector<bool> covered_;
  std::vector<std::size_t> chosen_;
};

// Every word gets a puzzle: again and again the word that the fewest usable squares hold is taken
// care of by the one of them that brings in the most new words, the easier one among equals.
void CoverEveryWord(Choice& choice, const std::vector<Candidate>& pool,
                    const Dictionary& dictionary);

// The rest of the different puzzles are the squares of the most familiar words, the easier first.
void FillWithFamiliarSquares(Choice& choice, const std::vector<Candidate>& pool);

// The puzzles of the free slots: every chosen square once, and a few picked at random once or
// twice more.
std::vector<std::size_t> RepeatSomePuzzles(const std::vector<std::size_t>& chosen,
                                           const std::vector<Candidate>& pool);

}  // namespace make_base
