#pragma once

#include "content/FixedText.h"

#include <QString>

#include <array>

// The shapes of the built-in content. Levels run 1..9 and games 1..24; index 0 of both exists and
// stays empty. Dictionary entries run 1..519; entries 0 and 520 exist and stay empty.
inline constexpr int kLevels = 9;
inline constexpr int kGamesPerLevel = 24;
inline constexpr int kDictionarySize = 519;

using PuzzleText = FixedText<16>;
using WordText = FixedText<4>;

using PuzzleTable = std::array<std::array<PuzzleText, kGamesPerLevel + 1>, kLevels + 1>;
using WordTable = std::array<WordText, kDictionarySize + 2>;
using MeaningTable = std::array<QString, kDictionarySize + 2>;

// Fills the three tables from the literals compiled into the program, by plain copying in the
// order puzzles (level by level), words, meanings. Reads no file and cannot fail.
void FillBase(PuzzleTable& puzzles, WordTable& words, MeaningTable& meanings);
