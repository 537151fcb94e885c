// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/hints.h"

#include "game/board.h"

namespace {

WordText RowWord(const PuzzleText& puzzle, int row) {
  WordText word;
  for (int k = 0; k < kSide; ++k) {
    // Row 2 takes letters 8, 9, 10 and 11 of the puzzle.
    word.at(k) = puzzle.at(row * kSide + k);
  }
  return word;
}

WordText ColumnWord(const PuzzleText& puzzle, int column) {
  WordText word;
  for (int k = 0; k < kSide; ++k) {
    // Stepping by a whole row stays in one column: column 2 takes letters 2, 6, 10 and 14.
    word.at(k) = puzzle.at(k * kSide + column);
  }
  return word;
}

}  // namespace

Head HeadOf(int cell) {
  if (cell == 0) {
    return Head::ColumnOrRow;
  }
  if (cell > 0 && cell < kSide) {
    return Head::Column;
  }
  // Cells 4, 8 and 12 pass; the upper bound keeps out 16, which is also a multiple of the side.
  if (cell > 0 && cell < kCells && cell % kSide == 0) {
    return Head::Row;
  }
  return Head::None;
}

Head CellZeroReading(int x) {
  if (x >= 0 && x <= kLeftHalfEnd) {
    return Head::Column;
  }
  // With whole twips the halves meet without a gap: 360 still reads as the column, 361 as the row,
  // and 721 or a negative x as neither.
  if (x >= kLeftHalfEnd + 1 && x <= kCellWidth) {
    return Head::Row;
  }
  return Head::ColumnOrRow;
}

std::optional<WordPlace> HintPlaceOf(int cell, bool rowOfCellZero) {
  switch (HeadOf(cell)) {
    case Head::ColumnOrRow:
      return WordPlace{rowOfCellZero, 0};
    case Head::Column:
      return WordPlace{false, cell};
    case Head::Row:
      // Cell 8 heads row 2, as 8 / 4 = 2.
      return WordPlace{true, cell / kSide};
    case Head::None:
      break;
  }
  return std::nullopt;
}

WordText WordAt(const PuzzleText& puzzle, WordPlace place) {
  return place.row ? RowWord(puzzle, place.index) : ColumnWord(puzzle, place.index);
}

std::optional<WordText> HintWordOf(const PuzzleText& puzzle, int cell, bool rowOfCellZero) {
  const std::optional<WordPlace> place = HintPlaceOf(cell, rowOfCellZero);
  if (!place) {
    return std::nullopt;
  }
  return WordAt(puzzle, *place);
}

AskedWords AskedBit(WordPlace place) {
  // Rows take bits 0..3 and columns bits 4..7, so the two never collide: row 2 gives 4, column 1
  // gives 32.
  return AskedWords(1u << (place.row ? place.index : kSide + place.index));
}

int FindWord(const WordTable& words, const WordText& word) {
  // Entry 0 is never compared, so 0 can stand for a word that was not found.
  int found = 0;
  for (int i = 1; i <= kDictionarySize; ++i) {
    if (words[i] == word) {
      found = i;
    }
  }
  return found;
}
