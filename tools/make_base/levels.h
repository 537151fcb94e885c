// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/make_base/choice.h"
#include "tools/make_base/dictionary.h"
#include "tools/make_base/rating.h"
#include "tools/make_base/slots.h"
#include "tools/make_base/swap_counter.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace make_base {

// The puzzles of each level's free slots, as indices into the pool; level 0 stays empty.
using Levels = std::array<std::vector<std::size_t>, kLevels + 1>;

// Level 1 is for the words that every player knows: it takes the puzzles with the fewest words
// beyond everyday ones and no rare word, the easier among equals. The other levels take the rest
// from easy to hard.
Levels DealIntoLevels(std::vector<std::size_t> puzzles, const std::vector<Candidate>& pool);

// Where a level holds two copies of one puzzle, one of them changes places with a puzzle of the
// nearest other level that may take it (the later of two as near), the puzzle there
// whose difficulty is nearest to its own.
void KeepCopiesApart(Levels& levels, const std::vector<Candidate>& pool);

// Where the levels do not yet get harder, puzzles change places between neighbouring levels: each
// time the exchange that brings the levels nearest to getting harder, between the two puzzles of
// the nearest difficulty among equals.
void MendLevelOrder(Levels& levels, const std::vector<Candidate>& pool);

// The whole base, slot by slot; level 0 and game 0 stay empty.
struct Base {
  std::array<std::array<std::string, kGames + 1>, kLevels + 1> puzzle;
  std::array<std::array<Rating, kGames + 1>, kLevels + 1> rating;
};

// The fixed puzzles stand in their slots; each level's other puzzles fill its free slots from the
// easiest to the hardest.
Base LayOut(Levels levels, const std::vector<Candidate>& pool, const Dictionary& dictionary,
            SwapCounter& counter);

// The difficulty per level, with the least swaps and the words' grades.
void PrintLevelTable(const Base& base);

// The base is written only when its levels get harder: the median difficulty rises from level to
// level, the median of the least swaps never falls, and the first level holds no rare word.
void CheckLevelsGetHarder(const Base& base);

}  // namespace make_base
