// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/make_base/squares.h"

#include <set>
#include <vector>

namespace make_base {

constexpr int kLevels = 9;
constexpr int kGames = 24;

struct Fixed {
  int level;
  int game;
  const char* puzzle;
};

// The slots whose puzzles the game fixes.
const std::vector<Fixed> kFixed = {
    {1, 1, "ПАПАУГАРПАРИСТАЯ"},  {1, 2, "СВОДПИКАОЗОНРАТЬ"},  {1, 18, "БИТАУДОЙНЕРВТЯГА"},
    {4, 7, "БИТАУДОЙНЕРВТЯГА"},  {7, 15, "БИТАУДОЙНЕРВТЯГА"}, {8, 13, "БИТАУДОЙНЕРВТЯГА"},
    {6, 15, "ПОЛКОТЕЛЯЧЕЯСЕРП"}, {9, 24, "ЦИКЛИГЛАНРАВКАДР"},
};

bool IsFixedSlot(int level, int game);
// The different puzzles of the fixed slots.
std::set<Square> FixedSquares();
// How many slots of a level the generator fills.
int FreeSlotsOf(int level);

}  // namespace make_base
