// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board as letters: which letter stands in each cell, how a puzzle is laid out at its start,
// and which letters stand in their place. A pick and a swap are the turn's (game/turn.h).

#include "content/tables.h"

#include <QtGlobal>

#include <array>

// Cells 0..15, row by row from the top left (cell = row × 4 + column), and the hidden spare cell
// 16 through which every exchange passes.
inline constexpr int kSide = 4;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kSpareCell = kCells;

// The letters a board may hold: the 32 capitals from А to Я, Ё not among them.
inline constexpr int kLetters = 32;
inline constexpr char16_t kFirstLetter = u'А';

// The letter of every cell, the spare cell's last; a zero character is no letter.
using BoardLetters = std::array<char16_t, kCells + 1>;

// The start layout of a puzzle: letter i in cell i, then the exchange sort, which runs over every
// ordered pair of cells (a cell with itself included, no early exit) and exchanges the two through
// the spare cell where the first holds the smaller letter. Cells 0..15 end in ascending order; the
// spare cell holds the letter that the last exchange passed through it. The sort is slow on
// purpose and must not be shortened: the spare cell's last letter is what the design leaves.
BoardLetters StartLayout(const PuzzleText& puzzle);

// Whether the letter of a cell is the one the puzzle has there.
bool StandsInPlace(const BoardLetters& board, const PuzzleText& puzzle, int cell);

// How many of cells 0..15 hold the letter the puzzle has there.
qint16 CountInPlace(const BoardLetters& board, const PuzzleText& puzzle);
