// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/literals.h"
#include "content/tables.h"

// Copies the compiled literals, which count from 0, into tables that count from 1, so entry 0 of
// each table is never written here.
void FillBase(PuzzleTable& puzzles, WordTable& words, MeaningTable& meanings) {
  for (int level = 1; level <= kLevels; ++level) {
    for (int game = 1; game <= kGamesPerLevel; ++game) {
      puzzles[level][game] = QStringView(content::kPuzzleLiterals[level - 1][game - 1]);
    }
  }
  for (int i = 1; i <= kDictionarySize; ++i) {
    words[i] = QStringView(content::kWordLiterals[i - 1]);
  }
  for (int i = 1; i <= kDictionarySize; ++i) {
    // Without a length, fromUtf16 reads up to the terminating zero.
    meanings[i] = QString::fromUtf16(content::kMeaningLiterals[i - 1]);
  }
}
