// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/make_base/dictionary.h"
#include "tools/make_base/squares.h"
#include "tools/make_base/swap_counter.h"

#include <array>

namespace make_base {

// How a puzzle plays: the swaps it takes, its words' grades and what they make of its difficulty.
struct Rating {
  int leastSwaps = 0;
  int misplaced = 0;                  // letters out of place in the start layout
  std::array<int, 4> wordsOfGrade{};  // by grade 1..3, among its eight words
  int wordsWeight = 0;                // what its words add to the difficulty
  int difficulty = 0;                 // in tenths of a swap
};

// Rates a puzzle as it plays from its sorted start layout.
Rating Rate(const Square& sq, const Dictionary& dictionary, SwapCounter& counter);

bool HasRareWord(const Rating& r);

}  // namespace make_base
