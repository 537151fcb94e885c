// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The part of the game state that a turn changes, and the values it is made of: the letters on
// the board, the pick, the counters and the hint mode. The rules that change it are the turn's
// (game/turn.h) and the hint's (game/hints.h); the game state holds it (game/ModZelvo.h), so that
// a change to a rule rebuilds what calls the rule and not everything that reads the state.

#include "content/tables.h"
#include "game/shapes.h"

#include <QtGlobal>

// What a cell asks for in the hint mode. The first row's cells head the columns, the first
// column's cells head the rows, and cell 0 heads both: its column or its row, as the pointer last
// moved over the left or the right half of a cell.
enum class Head { None, Column, Row, ColumnOrRow };

// The words asked for on one board, one bit for each of the eight places.
using AskedWords = quint8;

// HintMode while the hint mode is on, and while it is off.
inline constexpr qint16 kHintOn = -1;
inline constexpr qint16 kHintOff = 0;

// The part of the game state that a turn changes, each value as the game state names it.
struct Play {
  // The letter of every cell, the spare cell's last.
  BoardLetters Board{};
  qint16 InPlace = 0;
  qint16 PrevInPlace = 0;
  bool Picked = false;
  qint16 SelCell = 0;
  bool SameLetters = false;
  bool Unchanged = false;
  int GoodMoves = 0;
  int AllMoves = 0;
  qint16 HintMode = kHintOff;
  WordText HintWord{};
  // Which of its words cell 0 asks for in the hint mode: either, until the pointer over one of
  // its halves or the keys choose its column or its row.
  Head CellZero = Head::ColumnOrRow;
  // The words asked for since the board was laid out; a word asked again costs again.
  AskedWords Asked = 0;

  bool operator==(const Play&) const = default;
};
