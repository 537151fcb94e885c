// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The shapes of the board and of the rating bar, which the state, the rules and the window's
// arrays of controls are sized by: a header of figures alone, so that a change to a rule
// rebuilds what calls the rule and not every control of the window.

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

// The bar under the rating: one segment for every five hundredths.
inline constexpr int kBarSegments = 20;
