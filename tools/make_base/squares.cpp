// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/make_base/squares.h"

#include "tools/make_base/fail.h"

#include <algorithm>

namespace make_base {

// Turns text into letter numbers and back, and searches the dictionary for word squares. The
// search sets one row at a time, drops a partial square once a column can no longer begin a word,
// and keeps a full one only if its eight words differ. Text other than whole capitals ends in
// Fail.
std::vector<int> DecodeCapitals(const std::string& utf8) {
  std::vector<int> out;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char b0 = utf8[i];
    if ((b0 & 0xE0) != 0xC0 || i + 1 >= utf8.size()) {
      Fail("not a two-byte character in \"" + utf8 + "\"");
    }
    // Five bits of the lead byte and six of the next: Б is D0 91, so 0x10 * 64 + 0x11 = 0x411,
    // stored as 1.
    unsigned code = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
    if (code < 0x410 || code > 0x42F) {
      Fail("not a capital А..Я in \"" + utf8 + "\"");
    }
    out.push_back(int(code - 0x410));
    i += 2;
  }
  return out;
}

std::string EncodeCapital(int letter) {
  unsigned code = 0x410u + unsigned(letter);
  std::string s;
  s += char(0xC0 | (code >> 6));
  s += char(0x80 | (code & 0x3F));
  return s;
}

std::string SquareText(const Square& sq) {
  std::string s;
  for (int c : sq) {
    s += EncodeCapital(c);
  }
  return s;
}

Square ParseSquare(const std::string& utf8) {
  std::vector<int> v = DecodeCapitals(utf8);
  if (v.size() != 16) {
    Fail("a puzzle is not 16 letters: " + utf8);
  }
  Square sq;
  std::copy(v.begin(), v.end(), sq.begin());
  return sq;
}

Square Transpose(const Square& sq) {
  Square t;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      t[c * 4 + r] = sq[r * 4 + c];
    }
  }
  return t;
}

std::array<Word, 8> WordsOf(const Square& sq) {
  std::array<Word, 8> w;
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < 4; ++i) {
      w[k][i] = sq[k * 4 + i];
      w[4 + k][i] = sq[i * 4 + k];
    }
  }
  return w;
}

std::vector<Square> FindSquares(const std::vector<Word>& words) {
  // One table per length, because А is 0 and the prefixes А and АА would otherwise share the
  // number 0; four letters need 32^4 = 2^20 entries.
  std::vector<std::vector<bool>> prefixes(5, std::vector<bool>(1u << 20, false));
  for (const Word& w : words) {
    unsigned code = 0;
    for (int len = 1; len <= 4; ++len) {
      code = code * 32 + unsigned(w[len - 1]);
      prefixes[len][code] = true;
    }
  }
  std::vector<Square> found;
  Square sq{};
  auto columnsOk = [&](int depth) {
    for (int c = 0; c < 4; ++c) {
      unsigned code = 0;
      for (int r = 0; r <= depth; ++r) {
        code = code * 32 + unsigned(sq[r * 4 + c]);
      }
      if (!prefixes[depth + 1][code]) {
        return false;
      }
    }
    return true;
  };
  auto place = [&](auto&& self, int depth) -> void {
    if (depth == 4) {
      std::array<Word, 8> w = WordsOf(sq);
      std::sort(w.begin(), w.end());
      // Sorting has put equal words side by side, so a square that reads the same across and down
      // is dropped here.
      if (std::adjacent_find(w.begin(), w.end()) == w.end()) {
        found.push_back(sq);
      }
      return;
    }
    for (const Word& w : words) {
      for (int i = 0; i < 4; ++i) {
        // Overwrites the last try; nothing is undone, as columnsOk reads only rows up to this
        // depth.
        sq[depth * 4 + i] = w[i];
      }
      if (columnsOk(depth)) {
        self(self, depth + 1);
      }
    }
  };
  place(place, 0);
  return found;
}

Square SortedLayout(const Square& sq) {
  Square s = sq;
  std::sort(s.begin(), s.end());
  return s;
}

int StartInPlace(const Square& sq) {
  Square s = SortedLayout(sq);
  int n = 0;
  for (int i = 0; i < 16; ++i) {
    // Compares letters, not cells, so either of two equal letters counts as in place.
    n += s[i] == sq[i];
  }
  return n;
}

}  // namespace make_base
