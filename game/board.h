// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board as letters: how a puzzle is laid out at its start, and which letters stand in their
// place. The cells and the letters they hold are the board's shape (game/shapes.h); a pick and a
// swap are the turn's (game/turn.h).

#include "content/tables.h"
#include "game/shapes.h"

#include <QtGlobal>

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
