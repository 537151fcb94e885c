// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/make_base/dictionary.h"

#include "content/difficulty.h"
#include "tools/make_base/fail.h"

#include <algorithm>
#include <fstream>

namespace make_base {
namespace {

// One field of a dictionary line, up to the next TAB or the end of the line; `at` moves past it,
// and beyond the end of the line after the last field.
std::string NextField(const std::string& line, std::size_t& at) {
  const std::size_t tab = line.find('\t', at);
  if (tab == std::string::npos) {
    std::string field = line.substr(std::min(at, line.size()));
    at = line.size() + 1;
    return field;
  }
  std::string field = line.substr(at, tab - at);
  at = tab + 1;
  return field;
}

}  // namespace

Dictionary ReadDictionary(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Fail("cannot read " + path);
  }
  Dictionary d;
  std::string line;
  while (std::getline(in, line)) {
    std::size_t at = 0;
    Entry e;
    e.word = NextField(line, at);
    e.meaning = NextField(line, at);
    const std::string grade = NextField(line, at);
    if (at != line.size() + 1 || grade.size() != 1 || grade[0] < '0' + content::kEverydayWord ||
        grade[0] > '0' + content::kRareWord) {
      Fail("not a word, a TAB, its definition, a TAB and its grade 1 to 3: " + line);
    }
    e.grade = grade[0] - '0';
    const std::vector<int> letters = DecodeCapitals(e.word);
    if (letters.size() != 4) {
      Fail("not a four-letter word: " + e.word);
    }
    const Word w{letters[0], letters[1], letters[2], letters[3]};
    if (!d.words.empty() && !(d.words.back() < w)) {
      Fail("the dictionary is not sorted at " + e.word);
    }
    d.index[w] = int(d.words.size());
    d.words.push_back(w);
    d.entries.push_back(e);
  }
  return d;
}

}  // namespace make_base
