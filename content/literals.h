// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/tables.h"

// The built-in content as compiled literals, written by tools/make_base.
namespace content {

extern const char16_t kPuzzleLiterals[kLevels][kGamesPerLevel][kPuzzleLength + 1];
extern const char16_t kWordLiterals[kDictionarySize][kWordLength + 1];
extern const char16_t* const kMeaningLiterals[kDictionarySize];

}  // namespace content
