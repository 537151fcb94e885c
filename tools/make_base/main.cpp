// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the game's puzzle base from the dictionary and writes it as C++ literals.
//
//   make_base <dictionary.tsv> <output.cpp>
//
// The dictionary holds one entry a line: the four-letter word, a TAB, its definition, a TAB and
// how familiar the word is (1 everyday, 2 known, 3 rare, bookish or special). The tool finds every
// 4x4 square whose four rows and four columns are eight different dictionary words, keeps the
// eight puzzles that the game fixes in their slots, chooses the other puzzles so that every word
// is used, repeats some of them in a second or third slot, and orders the levels from easy to hard
// by a difficulty that weighs the least number of swaps from the sorted start layout together with
// the familiarity of the words. Everything it chooses comes from one fixed seed, so two runs write
// the same file.

#include "tools/make_base/choice.h"
#include "tools/make_base/dictionary.h"
#include "tools/make_base/fail.h"
#include "tools/make_base/levels.h"
#include "tools/make_base/source.h"
#include "tools/make_base/squares.h"
#include "tools/make_base/swap_counter.h"

#include <iostream>

using namespace make_base;

int main(int argc, char** argv) {
  if (argc != 3) {
    Fail("usage: make_base <dictionary.tsv> <output.cpp>");
  }
  const Dictionary dictionary = ReadDictionary(argv[1]);
  const std::vector<Square> squares = FindSquares(dictionary.words);
  std::cout << "squares of eight different dictionary words: " << squares.size() << "\n";

  SwapCounter counter;
  const std::vector<Candidate> pool = PlayableSquares(squares, dictionary, counter);
  Choice choice(pool, dictionary);
  CoverEveryWord(choice, pool, dictionary);
  std::cout << "squares needed to use every word: " << choice.Chosen().size() << "\n";
  FillWithFamiliarSquares(choice, pool);

  Levels levels = DealIntoLevels(RepeatSomePuzzles(choice.Chosen(), pool), pool);
  KeepCopiesApart(levels, pool);
  MendLevelOrder(levels, pool);
  const Base base = LayOut(levels, pool, dictionary, counter);

  PrintLevelTable(base);
  CheckLevelsGetHarder(base);
  WriteFile(argv[2], BaseSource(base, dictionary));
  std::cout << "\nwrote " << argv[2] << "\n";
  return 0;
}
