// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/make_base/squares.h"

#include <map>
#include <string>
#include <vector>

namespace make_base {

struct Entry {
  std::string word;  // UTF-8
  std::string meaning;
  int grade = 0;  // how familiar the word is, content::kEverydayWord to content::kRareWord
};

struct Dictionary {
  std::vector<Entry> entries;
  std::vector<Word> words;    // in entry order
  std::map<Word, int> index;  // the entry of each word
  int GradeOf(const Word& w) const { return entries[index.at(w)].grade; }
};

// The dictionary file: one entry a line, the word, a TAB, its definition, a TAB and its grade,
// sorted by word. Anything else stops the generator.
Dictionary ReadDictionary(const std::string& path);

}  // namespace make_base
