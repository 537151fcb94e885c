// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <vector>

namespace make_base {

// Letters are kept as 0..31 for А..Я (U+0410..U+042F); a square holds its 16 letters row by row.
using Word = std::array<int, 4>;
using Square = std::array<int, 16>;

// The capitals А..Я of a UTF-8 text; anything else stops the generator.
std::vector<int> DecodeCapitals(const std::string& utf8);
std::string EncodeCapital(int letter);
std::string SquareText(const Square& sq);
Square ParseSquare(const std::string& utf8);
Square Transpose(const Square& sq);

// The eight rows and columns of a square, rows first.
std::array<Word, 8> WordsOf(const Square& sq);

// Every square of eight different dictionary words, found row by row with the columns' prefixes
// pruning the search. A prefix of up to four letters is a number in base 32.
std::vector<Square> FindSquares(const std::vector<Word>& words);

// The start layout of a puzzle: its letters in alphabetical order.
Square SortedLayout(const Square& sq);
// How many letters the start layout already has in their place.
int StartInPlace(const Square& sq);

}  // namespace make_base
