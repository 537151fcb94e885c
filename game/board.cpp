// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board.h"

// Sorts a puzzle's letters into the start board and compares a board with its puzzle by letter
// value, so equal letters are interchangeable.
BoardLetters StartLayout(const PuzzleText& puzzle) {
  BoardLetters board{};
  for (int i = 0; i < kCells; ++i) {
    board[i] = puzzle.at(i);
  }
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells; ++j) {
      // After pass i, cells 0..i ascend: 3 1 2 becomes 1 3 2, then 1 2 3. Equal letters are never
      // exchanged.
      if (board[i] < board[j]) {
        board[kSpareCell] = board[i];
        board[i] = board[j];
        board[j] = board[kSpareCell];
      }
    }
  }
  return board;
}

bool StandsInPlace(const BoardLetters& board, const PuzzleText& puzzle, int cell) {
  return board[cell] == puzzle.at(cell);
}

qint16 CountInPlace(const BoardLetters& board, const PuzzleText& puzzle) {
  qint16 count = 0;
  for (int i = 0; i < kCells; ++i) {
    if (StandsInPlace(board, puzzle, i)) {
      count = qint16(count + 1);
    }
  }
  return count;
}
