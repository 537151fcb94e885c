// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/fixedtext.h"

#include <QString>

#include <array>

// The shapes of the built-in content. Levels run 1..9 and games 1..24; index 0 of both exists and
// stays empty. Dictionary entries run 1..519; entries 0 and 520 exist and stay empty.
inline constexpr int kLevels = 9;
inline constexpr int kGamesPerLevel = 24;
inline constexpr int kDictionarySize = 519;

// A puzzle is its sixteen letters row by row, a word four letters, and a player's name at most
// eight characters.
inline constexpr int kPuzzleLength = 16;
inline constexpr int kWordLength = 4;
inline constexpr int kNameLength = 8;

using PuzzleText = FixedText<kPuzzleLength>;
using WordText = FixedText<kWordLength>;
using NameText = FixedText<kNameLength>;

using PuzzleTable = std::array<std::array<PuzzleText, kGamesPerLevel + 1>, kLevels + 1>;
using WordTable = std::array<WordText, kDictionarySize + 2>;
using MeaningTable = std::array<QString, kDictionarySize + 2>;

// Fills the three tables from the literals compiled into the program, by plain copying in the
// order puzzles (level by level), words, meanings. Reads no file and cannot fail.
void FillBase(PuzzleTable& puzzles, WordTable& words, MeaningTable& meanings);
