// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The hint's rules: which cells stand for a word, which word a click on one asks for, and the
// word's entry in the dictionary.

#include "content/tables.h"
#include "game/play.h"

#include <QtGlobal>

#include <optional>

// A hint costs two moves, whether or not its word has a definition.
inline constexpr int kHintCost = 2;

// What a cell asks for in the hint mode (Head, game/play.h).
Head HeadOf(int cell);

// Which of its two words cell 0 asks for after the pointer moved to x twips from a cell's left
// edge: the column over the left half (0..360), the row over the right half (361..720), and still
// either anywhere else.
inline constexpr int kLeftHalfEnd = 360;
inline constexpr int kCellWidth = 720;
Head CellZeroReading(int x);

// The place of a word on the board: a row or a column, 0..3 from the top or the left.
struct WordPlace {
  bool row = false;
  int index = 0;

  bool operator==(const WordPlace&) const = default;
};

// The place a click on a cell asks for: the row or column it heads; cell 0 asks for its row when
// rowOfCellZero is set, for its column otherwise. A cell that heads nothing asks for no word.
std::optional<WordPlace> HintPlaceOf(int cell, bool rowOfCellZero);

// The word of the puzzle in a place.
WordText WordAt(const PuzzleText& puzzle, WordPlace place);

// The word a click on a cell asks for, read from the puzzle.
std::optional<WordText> HintWordOf(const PuzzleText& puzzle, int cell, bool rowOfCellZero);

// The bit of a place among the words asked for on one board (AskedWords, game/play.h).
AskedWords AskedBit(WordPlace place);

// The dictionary entry (1..519) of a word, or 0 when the dictionary does not hold it. Every entry
// is compared; the words are unique, so at most one matches.
int FindWord(const WordTable& words, const WordText& word);
