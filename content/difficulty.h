// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How hard a puzzle is for a player, as the puzzle base generator orders the levels by it and the
// content test checks it. Two things make a puzzle hard: the swaps it takes and the words it hides.
// Every dictionary word carries a familiarity grade: an everyday word, a word most people know, or
// a rare, bookish or special word. A known word weighs as much as one more swap, a rare word as
// much as three, and each letter that the sorted start layout leaves out of place adds a tenth of
// a swap, which sets apart puzzles that would otherwise weigh the same.
namespace content {

constexpr int kEverydayWord = 1;
constexpr int kKnownWord = 2;
constexpr int kRareWord = 3;

// The difficulty is counted in tenths of a swap, so that it stays a whole number.
constexpr int kTenthsPerSwap = 10;
constexpr int kTenthsPerKnownWord = 10;
constexpr int kTenthsPerRareWord = 30;
constexpr int kTenthsPerMisplacedLetter = 1;

// What the words of a puzzle add to its difficulty.
constexpr int WordsWeight(int knownWords, int rareWords) {
  return knownWords * kTenthsPerKnownWord + rareWords * kTenthsPerRareWord;
}

constexpr int Difficulty(int leastSwaps, int knownWords, int rareWords, int misplacedLetters) {
  return leastSwaps * kTenthsPerSwap + WordsWeight(knownWords, rareWords) +
         misplacedLetters * kTenthsPerMisplacedLetter;
}

}  // namespace content
