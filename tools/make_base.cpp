// Builds the game's puzzle base from the dictionary and writes it as C++ literals.
//
//   make_base <dictionary.tsv> <output.cpp>
//
// The dictionary holds one entry a line: the four-letter word, a TAB, its definition. The tool
// finds every 4x4 square whose four rows and four columns are eight different dictionary words,
// keeps the eight puzzles that the game fixes in their slots, chooses the other puzzles so that
// every word is used, repeats some of them in a second or third slot, and orders the levels from
// easy to hard by the least number of swaps that solves a puzzle from its sorted start layout.
// Everything it chooses comes from one fixed seed, so two runs write the same file.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kLevels = 9;
constexpr int kGames = 24;
constexpr int kSlots = kLevels * kGames;
constexpr int kDistinct = 192;
constexpr int kMaxStartInPlace = 8;
constexpr std::uint32_t kSeed = 20261222;

// Letters are kept as 0..31 for А..Я (U+0410..U+042F).
using Word = std::array<int, 4>;
using Square = std::array<int, 16>;

struct Entry {
  std::string word;  // UTF-8
  std::string meaning;
};

[[noreturn]] void Fail(const std::string& why) {
  std::cerr << "make_base: " << why << "\n";
  std::exit(1);
}

std::vector<int> DecodeCapitals(const std::string& utf8) {
  std::vector<int> out;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char b0 = utf8[i];
    if ((b0 & 0xE0) != 0xC0 || i + 1 >= utf8.size()) {
      Fail("not a two-byte character in \"" + utf8 + "\"");
    }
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

std::vector<Entry> ReadDictionary(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Fail("cannot read " + path);
  }
  std::vector<Entry> entries;
  std::string line;
  while (std::getline(in, line)) {
    std::size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      Fail("a line without a TAB: " + line);
    }
    entries.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  for (std::size_t i = 1; i < entries.size(); ++i) {
    if (!(DecodeCapitals(entries[i - 1].word) < DecodeCapitals(entries[i].word))) {
      Fail("the dictionary is not sorted at " + entries[i].word);
    }
  }
  return entries;
}

// The eight rows and columns of a square, rows first.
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

// Every square of eight different dictionary words, found row by row with the columns' prefixes
// pruning the search. A prefix of up to four letters is a number in base 32.
std::vector<Square> FindSquares(const std::vector<Word>& words) {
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
  auto columns_ok = [&](int depth) {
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
      if (std::adjacent_find(w.begin(), w.end()) == w.end()) {
        found.push_back(sq);
      }
      return;
    }
    for (const Word& w : words) {
      for (int i = 0; i < 4; ++i) {
        sq[depth * 4 + i] = w[i];
      }
      if (columns_ok(depth)) {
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
    n += s[i] == sq[i];
  }
  return n;
}

// The least number of swaps that turns the sorted layout into the solution. Each misplaced cell is
// an edge from the letter it holds to the letter it needs; a set of swaps that solves the board
// splits these edges into cycles, and a cycle of k edges takes k - 1 swaps. So the answer is the
// number of edges less the largest number of cycles they can be split into, found exactly.
class SwapCounter {
 public:
  int Solve(const Square& sq) {
    Square start = SortedLayout(sq);
    std::vector<int> edges(32 * 32, 0);
    int misplaced = 0;
    for (int i = 0; i < 16; ++i) {
      if (start[i] != sq[i]) {
        ++edges[start[i] * 32 + sq[i]];
        ++misplaced;
      }
    }
    return misplaced - MostCycles(edges);
  }

 private:
  std::map<std::vector<int>, int> memo_;

  // The edges left, as a short list of (edge, count) that serves as the memo's key.
  static std::vector<int> Key(const std::vector<int>& edges) {
    std::vector<int> key;
    for (int e = 0; e < int(edges.size()); ++e) {
      if (edges[e] > 0) {
        key.push_back(e * 16 + edges[e]);
      }
    }
    return key;
  }

  int MostCycles(std::vector<int>& edges) {
    auto first = std::find_if(edges.begin(), edges.end(), [](int n) { return n > 0; });
    if (first == edges.end()) {
      return 0;
    }
    const std::vector<int> key = Key(edges);
    auto hit = memo_.find(key);
    if (hit != memo_.end()) {
      return hit->second;
    }
    int from = int(first - edges.begin()) / 32;
    int to = int(first - edges.begin()) % 32;
    int best = 0;
    // Every cycle through the first remaining edge: a simple path from its head back to its tail.
    std::vector<bool> seen(32, false);
    seen[from] = true;
    --edges[from * 32 + to];
    auto walk = [&](auto&& self, int at) -> void {
      if (at == from) {
        best = std::max(best, 1 + MostCycles(edges));
        return;
      }
      seen[at] = true;
      for (int next = 0; next < 32; ++next) {
        if (edges[at * 32 + next] > 0 && (next == from || !seen[next])) {
          --edges[at * 32 + next];
          self(self, next);
          ++edges[at * 32 + next];
        }
      }
      seen[at] = false;
    };
    walk(walk, to);
    ++edges[from * 32 + to];
    memo_.emplace(key, best);
    return best;
  }
};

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

struct Candidate {
  Square square;
  int difficulty;      // least swaps from the start layout
  int start_in_place;  // among equal difficulty, fewer letters in place at the start is harder
  std::uint32_t key;   // a fixed-seed random key that breaks the remaining ties
};

double Median(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

std::string Literal(const std::string& utf8) {
  std::string s = "u\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\') {
      s += '\\';
    }
    s += c;
  }
  return s + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    Fail("usage: make_base <dictionary.tsv> <output.cpp>");
  }
  std::vector<Entry> entries = ReadDictionary(argv[1]);
  std::vector<Word> words;
  std::map<Word, int> word_index;
  for (const Entry& e : entries) {
    std::vector<int> v = DecodeCapitals(e.word);
    if (v.size() != 4) {
      Fail("not a four-letter word: " + e.word);
    }
    Word w{v[0], v[1], v[2], v[3]};
    word_index[w] = int(words.size());
    words.push_back(w);
  }

  std::vector<Square> squares = FindSquares(words);
  std::cout << "squares of eight different dictionary words: " << squares.size() << "\n";

  std::mt19937 rng(kSeed);
  SwapCounter counter;
  std::set<Square> fixed_squares;
  for (const Fixed& f : kFixed) {
    fixed_squares.insert(ParseSquare(f.puzzle));
  }

  // Squares the base may use: playable from their start layout, not a fixed puzzle, and not the
  // transpose of one (that would be the same eight words again).
  std::vector<Candidate> pool;
  for (const Square& sq : squares) {
    if (fixed_squares.count(sq) || fixed_squares.count(Transpose(sq))) {
      continue;
    }
    if (SortedLayout(sq) == sq || StartInPlace(sq) > kMaxStartInPlace) {
      continue;
    }
    pool.push_back({sq, counter.Solve(sq), StartInPlace(sq), std::uint32_t(rng())});
  }

  // Cover every word: take the uncovered word with the fewest squares left, and the square of it
  // that covers most uncovered words. A square and its transpose are never both taken.
  std::vector<bool> covered(words.size(), false);
  for (const Square& sq : fixed_squares) {
    for (const Word& w : WordsOf(sq)) {
      covered[word_index.at(w)] = true;
    }
  }
  std::vector<bool> taken(pool.size(), false);
  std::set<Square> used = fixed_squares;
  auto usable = [&](std::size_t i) {
    return !taken[i] && !used.count(pool[i].square) && !used.count(Transpose(pool[i].square));
  };
  auto take = [&](std::size_t i) {
    taken[i] = true;
    used.insert(pool[i].square);
    for (const Word& w : WordsOf(pool[i].square)) {
      covered[word_index.at(w)] = true;
    }
  };
  // The squares of the pool that hold each word.
  std::vector<std::vector<std::size_t>> holding(words.size());
  for (std::size_t i = 0; i < pool.size(); ++i) {
    for (const Word& w : WordsOf(pool[i].square)) {
      holding[word_index.at(w)].push_back(i);
    }
  }
  std::vector<std::size_t> chosen;
  for (;;) {
    int rarest = -1;
    std::size_t rarest_count = 0;
    for (std::size_t w = 0; w < words.size(); ++w) {
      if (covered[w]) {
        continue;
      }
      std::size_t count = std::count_if(holding[w].begin(), holding[w].end(), usable);
      if (count == 0) {
        Fail("no usable square holds " + entries[w].word);
      }
      if (rarest < 0 || count < rarest_count) {
        rarest = int(w);
        rarest_count = count;
      }
    }
    if (rarest < 0) {
      break;
    }
    std::size_t best = pool.size();
    std::pair<int, std::uint32_t> best_score{-1, 0};
    for (std::size_t i : holding[rarest]) {
      if (!usable(i)) {
        continue;
      }
      int fresh = 0;
      for (const Word& w : WordsOf(pool[i].square)) {
        fresh += !covered[word_index.at(w)];
      }
      std::pair<int, std::uint32_t> score{fresh, pool[i].key};
      if (score > best_score) {
        best_score = score;
        best = i;
      }
    }
    take(best);
    chosen.push_back(best);
  }
  std::cout << "squares needed to use every word: " << chosen.size() << "\n";

  // Fill up to the number of different puzzles with squares in random order.
  const std::size_t wanted = kDistinct - (fixed_squares.size());
  std::vector<std::size_t> order(pool.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return pool[a].key < pool[b].key; });
  for (std::size_t i : order) {
    if (chosen.size() >= wanted) {
      break;
    }
    if (usable(i)) {
      take(i);
      chosen.push_back(i);
    }
  }
  if (chosen.size() != wanted) {
    Fail("not enough squares for the base");
  }

  // Repeat some puzzles: two in three slots and seventeen in two; with the fixed puzzle of four
  // slots that makes twenty strings in forty-four slots.
  // A repeated puzzle is taken from a difficulty that more than two levels share, so that its
  // copies can stand in different levels without disturbing the order of the levels.
  std::map<int, int> per_difficulty;
  for (std::size_t i : chosen) {
    ++per_difficulty[pool[i].difficulty];
  }
  std::vector<std::size_t> repeat_order;
  for (std::size_t i : chosen) {
    if (per_difficulty[pool[i].difficulty] > 2 * kGames) {
      repeat_order.push_back(i);
    }
  }
  std::sort(repeat_order.begin(), repeat_order.end(), [&](std::size_t a, std::size_t b) {
    return (pool[a].key ^ 0x9E3779B9u) < (pool[b].key ^ 0x9E3779B9u);
  });
  struct Item {
    std::size_t candidate;
    int copy;
  };
  std::vector<Item> items;
  for (std::size_t i : chosen) {
    items.push_back({i, 0});
  }
  for (std::size_t r = 0; r < 19; ++r) {
    items.push_back({repeat_order[r], 1});
    if (r < 2) {
      items.push_back({repeat_order[r], 2});
    }
  }

  // Order the free slots from easy to hard. Copies of one puzzle go to different levels: the
  // second and third copy of a puzzle are kept from the level of its first.
  std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
    const Candidate& x = pool[a.candidate];
    const Candidate& y = pool[b.candidate];
    if (x.difficulty != y.difficulty) {
      return x.difficulty < y.difficulty;
    }
    if (x.start_in_place != y.start_in_place) {
      return x.start_in_place > y.start_in_place;
    }
    std::uint32_t kx = x.key * 2654435761u + std::uint32_t(a.copy) * 40503u;
    std::uint32_t ky = y.key * 2654435761u + std::uint32_t(b.copy) * 40503u;
    return kx < ky;
  });

  std::array<std::array<std::string, kGames + 1>, kLevels + 1> base;
  std::array<std::array<int, kGames + 1>, kLevels + 1> difficulty{};
  std::array<std::array<bool, kGames + 1>, kLevels + 1> is_fixed{};
  for (const Fixed& f : kFixed) {
    base[f.level][f.game] = f.puzzle;
    difficulty[f.level][f.game] = counter.Solve(ParseSquare(f.puzzle));
    is_fixed[f.level][f.game] = true;
  }
  std::vector<std::pair<int, int>> free_slots;
  for (int level = 1; level <= kLevels; ++level) {
    for (int game = 1; game <= kGames; ++game) {
      if (!is_fixed[level][game]) {
        free_slots.push_back({level, game});
      }
    }
  }
  if (free_slots.size() != items.size()) {
    Fail("the free slots and the puzzles for them do not match");
  }
  std::vector<std::vector<Item>> by_level(kLevels + 1);
  std::size_t next = 0;
  for (int level = 1; level <= kLevels; ++level) {
    std::size_t n = std::count_if(free_slots.begin(), free_slots.end(),
                                  [&](auto s) { return s.first == level; });
    for (std::size_t k = 0; k < n; ++k) {
      by_level[level].push_back(items[next++]);
    }
  }
  // Where a level holds two copies of one puzzle, swap one with a puzzle of equal difficulty from
  // the next level (or the one before), so that the median stays where it was.
  auto holds = [&](int level, std::size_t candidate, std::size_t skip) {
    for (std::size_t k = 0; k < by_level[level].size(); ++k) {
      if (k != skip && by_level[level][k].candidate == candidate) {
        return true;
      }
    }
    return false;
  };
  for (int level = 1; level <= kLevels; ++level) {
    for (std::size_t k = 0; k < by_level[level].size(); ++k) {
      Item& item = by_level[level][k];
      if (!holds(level, item.candidate, k)) {
        continue;
      }
      bool moved = false;
      for (int other : {level + 1, level - 1}) {
        if (other < 1 || other > kLevels || moved) {
          continue;
        }
        for (std::size_t m = 0; m < by_level[other].size() && !moved; ++m) {
          Item& there = by_level[other][m];
          if (pool[there.candidate].difficulty == pool[item.candidate].difficulty &&
              !holds(other, item.candidate, m) && !holds(level, there.candidate, k)) {
            std::swap(item, there);
            moved = true;
          }
        }
      }
      if (!moved) {
        Fail("cannot keep the copies of a puzzle in different levels");
      }
    }
  }
  for (int level = 1; level <= kLevels; ++level) {
    std::stable_sort(by_level[level].begin(), by_level[level].end(),
                     [&](const Item& a, const Item& b) {
                       const Candidate& x = pool[a.candidate];
                       const Candidate& y = pool[b.candidate];
                       return std::pair(x.difficulty, -x.start_in_place) <
                              std::pair(y.difficulty, -y.start_in_place);
                     });
    std::size_t k = 0;
    for (const auto& [l, game] : free_slots) {
      if (l == level) {
        const Candidate& c = pool[by_level[level][k++].candidate];
        base[level][game] = SquareText(c.square);
        difficulty[level][game] = c.difficulty;
      }
    }
  }

  // The difficulty table, and the check that the median never falls from level to level.
  std::cout << "\nleast swaps from the start layout, per level\n";
  std::cout << "level  min  median(free)  median(all)  max\n";
  double last_median = 0;
  for (int level = 1; level <= kLevels; ++level) {
    std::vector<int> all;
    std::vector<int> free;
    for (int game = 1; game <= kGames; ++game) {
      all.push_back(difficulty[level][game]);
      if (!is_fixed[level][game]) {
        free.push_back(difficulty[level][game]);
      }
    }
    double m = Median(free);
    char line[96];
    std::snprintf(line, sizeof line, "%5d  %3d  %12.1f  %11.1f  %3d\n", level,
                  *std::min_element(all.begin(), all.end()), m, Median(all),
                  *std::max_element(all.begin(), all.end()));
    std::cout << line;
    if (m < last_median) {
      Fail("the median difficulty falls at level " + std::to_string(level));
    }
    last_median = m;
  }

  std::ostringstream out;
  out << "// Generated by tools/make_base from tools/dictionary.tsv: edit those, not this file.\n"
         "// clang-format off\n"
         "#include \"content/literals.h\"\n\n"
         "namespace content {\n\n"
         "const char16_t kPuzzleLiterals[kLevels][kGamesPerLevel][17] = {\n";
  for (int level = 1; level <= kLevels; ++level) {
    out << "    {  // level " << level << "\n";
    for (int game = 1; game <= kGames; ++game) {
      out << "        " << Literal(base[level][game]) << ",  // game " << game << ", least swaps "
          << difficulty[level][game] << "\n";
    }
    out << "    },\n";
  }
  out << "};\n\nconst char16_t kWordLiterals[kDictionarySize][5] = {\n";
  for (const Entry& e : entries) {
    out << "    " << Literal(e.word) << ",\n";
  }
  out << "};\n\nconst char16_t* const kMeaningLiterals[kDictionarySize] = {\n";
  for (const Entry& e : entries) {
    out << "    " << Literal(e.meaning) << ",  // " << e.word << "\n";
  }
  out << "};\n\n}  // namespace content\n";

  std::ofstream file(argv[2], std::ios::binary);
  file << out.str();
  if (!file.flush()) {
    Fail(std::string("cannot write ") + argv[2]);
  }
  std::cout << "\nwrote " << argv[2] << "\n";
  return 0;
}
