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

#include "content/difficulty.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kLevels = 9;
constexpr int kGames = 24;
constexpr int kDistinct = 192;
constexpr int kMaxStartInPlace = 8;
// Besides the fixed puzzle of four slots, two puzzles stand in three slots and seventeen in two:
// twenty strings in forty-four slots.
constexpr int kThreeSlotPuzzles = 2;
constexpr int kTwoSlotPuzzles = 17;
constexpr std::uint32_t kSeed = 20261222;

// Letters are kept as 0..31 for А..Я (U+0410..U+042F).
using Word = std::array<int, 4>;
using Square = std::array<int, 16>;

struct Entry {
  std::string word;  // UTF-8
  std::string meaning;
  int grade = content::kEverydayWord;
};

struct Dictionary {
  std::vector<Entry> entries;
  std::vector<Word> words;    // in entry order
  std::map<Word, int> index;  // the entry of each word
  int GradeOf(const Word& w) const { return entries[index.at(w)].grade; }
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

// How a puzzle plays: the swaps it takes, its words' grades and what they make of its difficulty.
struct Rating {
  int least_swaps = 0;
  int misplaced = 0;                    // letters out of place in the start layout
  std::array<int, 4> words_of_grade{};  // by grade 1..3, among its eight words
  int words_weight = 0;                 // what its words add to the difficulty
  int difficulty = 0;                   // in tenths of a swap
};

Rating Rate(const Square& sq, const Dictionary& dictionary, SwapCounter& counter) {
  Rating r;
  r.least_swaps = counter.Solve(sq);
  r.misplaced = 16 - StartInPlace(sq);
  for (const Word& w : WordsOf(sq)) {
    ++r.words_of_grade[dictionary.GradeOf(w)];
  }
  const int known = r.words_of_grade[content::kKnownWord];
  const int rare = r.words_of_grade[content::kRareWord];
  r.words_weight = content::WordsWeight(known, rare);
  r.difficulty = content::Difficulty(r.least_swaps, known, rare, r.misplaced);
  return r;
}

bool HasRareWord(const Rating& r) {
  return r.words_of_grade[content::kRareWord] > 0;
}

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

bool IsFixedSlot(int level, int game) {
  return std::any_of(kFixed.begin(), kFixed.end(),
                     [&](const Fixed& f) { return f.level == level && f.game == game; });
}

std::set<Square> FixedSquares() {
  std::set<Square> fixed;
  for (const Fixed& f : kFixed) {
    fixed.insert(ParseSquare(f.puzzle));
  }
  return fixed;
}

int FreeSlotsOf(int level) {
  int n = 0;
  for (int game = 1; game <= kGames; ++game) {
    n += !IsFixedSlot(level, game);
  }
  return n;
}

struct Candidate {
  Square square;
  Rating rating;
  std::uint32_t key;  // a fixed-seed random key that breaks the remaining ties
};

// The squares the base may use: playable from their start layout, not a fixed puzzle, and not the
// transpose of one (that would be the same eight words again).
std::vector<Candidate> PlayableSquares(const std::vector<Square>& squares,
                                       const Dictionary& dictionary, SwapCounter& counter) {
  const std::set<Square> fixed = FixedSquares();
  std::mt19937 rng(kSeed);
  std::vector<Candidate> pool;
  for (const Square& sq : squares) {
    if (fixed.count(sq) || fixed.count(Transpose(sq))) {
      continue;
    }
    if (SortedLayout(sq) == sq || StartInPlace(sq) > kMaxStartInPlace) {
      continue;
    }
    pool.push_back({sq, Rate(sq, dictionary, counter), std::uint32_t(rng())});
  }
  return pool;
}

// The squares taken for the base so far and the words they use. A square and its transpose are
// never both taken, and the fixed puzzles count as taken from the start.
class Choice {
 public:
  Choice(const std::vector<Candidate>& pool, const Dictionary& dictionary)
      : pool_(pool),
        dictionary_(dictionary),
        used_(FixedSquares()),
        covered_(dictionary.words.size(), false) {
    for (const Square& sq : used_) {
      Cover(sq);
    }
  }

  bool Usable(std::size_t i) const {
    return !used_.count(pool_[i].square) && !used_.count(Transpose(pool_[i].square));
  }
  void Take(std::size_t i) {
    used_.insert(pool_[i].square);
    Cover(pool_[i].square);
    chosen_.push_back(i);
  }
  bool Covered(int entry) const { return covered_[entry]; }
  // How many of a square's words no taken square uses yet.
  int Fresh(std::size_t i) const {
    int fresh = 0;
    for (const Word& w : WordsOf(pool_[i].square)) {
      fresh += !covered_[dictionary_.index.at(w)];
    }
    return fresh;
  }
  const std::vector<std::size_t>& Chosen() const { return chosen_; }

 private:
  void Cover(const Square& sq) {
    for (const Word& w : WordsOf(sq)) {
      covered_[dictionary_.index.at(w)] = true;
    }
  }

  const std::vector<Candidate>& pool_;
  const Dictionary& dictionary_;
  std::set<Square> used_;
  std::vector<bool> covered_;
  std::vector<std::size_t> chosen_;
};

// Every word gets a puzzle: again and again the word that the fewest usable squares hold is taken
// care of by the one of them that brings in the most new words, the easier one among equals.
void CoverEveryWord(Choice& choice, const std::vector<Candidate>& pool,
                    const Dictionary& dictionary) {
  std::vector<std::vector<std::size_t>> holding(dictionary.words.size());
  for (std::size_t i = 0; i < pool.size(); ++i) {
    for (const Word& w : WordsOf(pool[i].square)) {
      holding[dictionary.index.at(w)].push_back(i);
    }
  }
  auto usable = [&](std::size_t i) { return choice.Usable(i); };
  for (;;) {
    int rarest = -1;
    std::size_t rarest_count = 0;
    for (std::size_t w = 0; w < dictionary.words.size(); ++w) {
      if (choice.Covered(int(w))) {
        continue;
      }
      std::size_t count = std::count_if(holding[w].begin(), holding[w].end(), usable);
      if (count == 0) {
        Fail("no usable square holds " + dictionary.entries[w].word);
      }
      if (rarest < 0 || count < rarest_count) {
        rarest = int(w);
        rarest_count = count;
      }
    }
    if (rarest < 0) {
      return;
    }
    std::size_t best = pool.size();
    std::tuple<int, int, std::uint32_t> best_score{-1, 0, 0};
    for (std::size_t i : holding[rarest]) {
      if (choice.Usable(i)) {
        std::tuple<int, int, std::uint32_t> score{choice.Fresh(i), -pool[i].rating.difficulty,
                                                  pool[i].key};
        if (score > best_score) {
          best_score = score;
          best = i;
        }
      }
    }
    choice.Take(best);
  }
}

// The rest of the different puzzles are the squares of the most familiar words, the easier first.
void FillWithFamiliarSquares(Choice& choice, const std::vector<Candidate>& pool) {
  const std::size_t wanted = kDistinct - FixedSquares().size();
  std::vector<std::size_t> order(pool.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
  }
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Candidate& x = pool[a];
    const Candidate& y = pool[b];
    return std::tuple(x.rating.words_weight, x.rating.difficulty, x.key) <
           std::tuple(y.rating.words_weight, y.rating.difficulty, y.key);
  });
  for (std::size_t i : order) {
    if (choice.Chosen().size() >= wanted) {
      break;
    }
    if (choice.Usable(i)) {
      choice.Take(i);
    }
  }
  if (choice.Chosen().size() != wanted) {
    Fail("not enough squares for the base");
  }
}

// The puzzles of the free slots: every chosen square once, and a few picked at random once or
// twice more.
std::vector<std::size_t> RepeatSomePuzzles(const std::vector<std::size_t>& chosen,
                                           const std::vector<Candidate>& pool) {
  std::vector<std::size_t> repeated = chosen;
  std::sort(repeated.begin(), repeated.end(), [&](std::size_t a, std::size_t b) {
    return (pool[a].key ^ 0x9E3779B9u) < (pool[b].key ^ 0x9E3779B9u);
  });
  std::vector<std::size_t> puzzles = chosen;
  for (int r = 0; r < kThreeSlotPuzzles + kTwoSlotPuzzles; ++r) {
    puzzles.push_back(repeated[r]);
    if (r < kThreeSlotPuzzles) {
      puzzles.push_back(repeated[r]);
    }
  }
  return puzzles;
}

// The puzzles of each level's free slots, as indices into the pool; level 0 stays empty.
using Levels = std::array<std::vector<std::size_t>, kLevels + 1>;

bool Holds(const std::vector<std::size_t>& level, std::size_t candidate, std::size_t skip) {
  for (std::size_t k = 0; k < level.size(); ++k) {
    if (k != skip && level[k] == candidate) {
      return true;
    }
  }
  return false;
}

// Whether a puzzle may take place k of a level: no level holds a puzzle twice, and the first level
// holds no rare word.
bool MayStand(const Levels& levels, int level, std::size_t k, std::size_t candidate,
              const std::vector<Candidate>& pool) {
  return !Holds(levels[level], candidate, k) &&
         !(level == 1 && HasRareWord(pool[candidate].rating));
}

// Level 1 is for the words that every player knows: it takes the puzzles with the fewest words
// beyond everyday ones and no rare word, the easier among equals. The other levels take the rest
// from easy to hard.
Levels DealIntoLevels(std::vector<std::size_t> puzzles, const std::vector<Candidate>& pool) {
  auto by_difficulty = [&](std::size_t a, std::size_t b) {
    return std::pair(pool[a].rating.difficulty, pool[a].key) <
           std::pair(pool[b].rating.difficulty, pool[b].key);
  };
  std::stable_sort(puzzles.begin(), puzzles.end(), by_difficulty);
  std::vector<std::size_t> familiar;
  for (std::size_t i : puzzles) {
    if (!HasRareWord(pool[i].rating)) {
      familiar.push_back(i);
    }
  }
  std::stable_sort(familiar.begin(), familiar.end(), [&](std::size_t a, std::size_t b) {
    return pool[a].rating.words_weight < pool[b].rating.words_weight;
  });
  Levels levels;
  for (std::size_t i : familiar) {
    if (int(levels[1].size()) < FreeSlotsOf(1) && !Holds(levels[1], i, levels[1].size())) {
      levels[1].push_back(i);
      puzzles.erase(std::find(puzzles.begin(), puzzles.end(), i));
    }
  }
  std::size_t next = 0;
  for (int level = 2; level <= kLevels; ++level) {
    for (int k = 0; k < FreeSlotsOf(level); ++k) {
      levels[level].push_back(puzzles.at(next++));
    }
  }
  return levels;
}

// Where a level holds two copies of one puzzle, one of them changes places with a puzzle of the
// nearest other level that may take it (the next one before the one before), the puzzle there
// whose difficulty is nearest to its own.
void KeepCopiesApart(Levels& levels, const std::vector<Candidate>& pool) {
  for (int level = 1; level <= kLevels; ++level) {
    for (std::size_t k = 0; k < levels[level].size(); ++k) {
      const std::size_t copy = levels[level][k];
      if (!Holds(levels[level], copy, k)) {
        continue;
      }
      // (how many levels away, difficulty apart, the level before, level, place)
      using Option = std::tuple<int, int, bool, int, std::size_t>;
      std::vector<Option> options;
      for (int other = 1; other <= kLevels; ++other) {
        for (std::size_t m = 0; other != level && m < levels[other].size(); ++m) {
          const std::size_t there = levels[other][m];
          if (MayStand(levels, other, m, copy, pool) && MayStand(levels, level, k, there, pool)) {
            options.push_back(
                {std::abs(other - level),
                 std::abs(pool[there].rating.difficulty - pool[copy].rating.difficulty),
                 other < level, other, m});
          }
        }
      }
      if (options.empty()) {
        Fail("cannot keep the copies of a puzzle in different levels");
      }
      const Option best = *std::min_element(options.begin(), options.end());
      std::swap(levels[level][k], levels[std::get<3>(best)][std::get<4>(best)]);
    }
  }
}

double Median(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

struct Medians {
  double difficulty = 0;
  double least_swaps = 0;
};

Medians MediansOf(const std::vector<std::size_t>& level, const std::vector<Candidate>& pool) {
  std::vector<int> difficulty;
  std::vector<int> swaps;
  for (std::size_t i : level) {
    difficulty.push_back(pool[i].rating.difficulty);
    swaps.push_back(pool[i].rating.least_swaps);
  }
  return {Median(difficulty), Median(swaps)};
}

// How far the levels are from getting harder: each level's median difficulty must lie at least a
// tenth above the one before, and its median of the least swaps must not lie below it.
double Shortfall(const std::array<Medians, kLevels + 1>& medians) {
  double shortfall = 0;
  for (int level = 2; level <= kLevels; ++level) {
    const Medians& before = medians[level - 1];
    const Medians& here = medians[level];
    shortfall += std::max(0.0, before.difficulty + 1 - here.difficulty);
    shortfall += content::kTenthsPerSwap * std::max(0.0, before.least_swaps - here.least_swaps);
  }
  return shortfall;
}

// Where the levels do not yet get harder, puzzles change places between neighbouring levels: each
// time the exchange that brings the levels nearest to getting harder, between the two puzzles of
// the nearest difficulty among equals.
void MendLevelOrder(Levels& levels, const std::vector<Candidate>& pool) {
  std::array<Medians, kLevels + 1> medians;
  for (int level = 1; level <= kLevels; ++level) {
    medians[level] = MediansOf(levels[level], pool);
  }
  for (double now = Shortfall(medians); now > 0; now = Shortfall(medians)) {
    std::tuple<double, int, int, std::size_t, std::size_t> best{now, 0, 0, 0, 0};
    for (int level = 1; level < kLevels; ++level) {
      std::vector<std::size_t>& here = levels[level];
      std::vector<std::size_t>& after = levels[level + 1];
      for (std::size_t a = 0; a < here.size(); ++a) {
        for (std::size_t b = 0; b < after.size(); ++b) {
          if (!MayStand(levels, level, a, after[b], pool) ||
              !MayStand(levels, level + 1, b, here[a], pool)) {
            continue;
          }
          std::swap(here[a], after[b]);
          std::array<Medians, kLevels + 1> tried = medians;
          tried[level] = MediansOf(here, pool);
          tried[level + 1] = MediansOf(after, pool);
          std::swap(here[a], after[b]);
          std::tuple<double, int, int, std::size_t, std::size_t> option{
              Shortfall(tried),
              std::abs(pool[here[a]].rating.difficulty - pool[after[b]].rating.difficulty), level,
              a, b};
          if (std::get<0>(option) < now && option < best) {
            best = option;
          }
        }
      }
    }
    const int level = std::get<2>(best);
    if (level == 0) {
      Fail("cannot order the levels so that they get harder");
    }
    std::swap(levels[level][std::get<3>(best)], levels[level + 1][std::get<4>(best)]);
    medians[level] = MediansOf(levels[level], pool);
    medians[level + 1] = MediansOf(levels[level + 1], pool);
  }
}

// The whole base, slot by slot; level 0 and game 0 stay empty.
struct Base {
  std::array<std::array<std::string, kGames + 1>, kLevels + 1> puzzle;
  std::array<std::array<Rating, kGames + 1>, kLevels + 1> rating;
};

// The fixed puzzles stand in their slots; each level's other puzzles fill its free slots from the
// easiest to the hardest.
Base LayOut(Levels levels, const std::vector<Candidate>& pool, const Dictionary& dictionary,
            SwapCounter& counter) {
  Base base;
  for (const Fixed& f : kFixed) {
    base.puzzle[f.level][f.game] = f.puzzle;
    base.rating[f.level][f.game] = Rate(ParseSquare(f.puzzle), dictionary, counter);
  }
  for (int level = 1; level <= kLevels; ++level) {
    std::vector<std::size_t>& puzzles = levels[level];
    std::stable_sort(puzzles.begin(), puzzles.end(), [&](std::size_t a, std::size_t b) {
      return std::pair(pool[a].rating.difficulty, pool[a].key) <
             std::pair(pool[b].rating.difficulty, pool[b].key);
    });
    std::size_t next = 0;
    for (int game = 1; game <= kGames; ++game) {
      if (!IsFixedSlot(level, game)) {
        const Candidate& c = pool[puzzles[next++]];
        base.puzzle[level][game] = SquareText(c.square);
        base.rating[level][game] = c.rating;
      }
    }
  }
  return base;
}

// The medians of a level's free slots, the fixed puzzles aside.
Medians FreeMedians(const Base& base, int level) {
  std::vector<int> difficulty;
  std::vector<int> swaps;
  for (int game = 1; game <= kGames; ++game) {
    if (!IsFixedSlot(level, game)) {
      difficulty.push_back(base.rating[level][game].difficulty);
      swaps.push_back(base.rating[level][game].least_swaps);
    }
  }
  return {Median(difficulty), Median(swaps)};
}

void PrintLevelTable(const Base& base) {
  std::cout << "\nthe free slots of each level (the fixed puzzles aside)\n"
               "        median      least swaps         words by grade\n"
               "level  difficulty  median  min  max   everyday  known  rare\n";
  for (int level = 1; level <= kLevels; ++level) {
    int least = 99;
    int most = 0;
    std::array<int, 4> words{};
    for (int game = 1; game <= kGames; ++game) {
      if (!IsFixedSlot(level, game)) {
        const Rating& r = base.rating[level][game];
        least = std::min(least, r.least_swaps);
        most = std::max(most, r.least_swaps);
        for (int grade = content::kEverydayWord; grade <= content::kRareWord; ++grade) {
          words[grade] += r.words_of_grade[grade];
        }
      }
    }
    const Medians m = FreeMedians(base, level);
    char line[96];
    std::snprintf(line, sizeof line, "%5d  %10.2f  %6.1f  %3d  %3d   %8d  %5d  %4d\n", level,
                  m.difficulty / content::kTenthsPerSwap, m.least_swaps, least, most,
                  words[content::kEverydayWord], words[content::kKnownWord],
                  words[content::kRareWord]);
    std::cout << line;
  }
}

// The base is written only when its levels get harder: the median difficulty rises from level to
// level, the median of the least swaps never falls, and the first level holds no rare word.
void CheckLevelsGetHarder(const Base& base) {
  for (int level = 1; level <= kLevels; ++level) {
    for (int game = 1; game <= kGames; ++game) {
      if (level == 1 && !IsFixedSlot(level, game) && HasRareWord(base.rating[level][game])) {
        Fail("a rare word in level 1, game " + std::to_string(game));
      }
    }
    if (level == 1) {
      continue;
    }
    const Medians before = FreeMedians(base, level - 1);
    const Medians here = FreeMedians(base, level);
    if (here.difficulty <= before.difficulty) {
      Fail("the median difficulty does not rise at level " + std::to_string(level));
    }
    if (here.least_swaps < before.least_swaps) {
      Fail("the median of the least swaps falls at level " + std::to_string(level));
    }
  }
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

std::string BaseSource(const Base& base, const Dictionary& dictionary) {
  std::ostringstream out;
  out << "// Generated by tools/make_base from content/dictionary.tsv: edit those, not this file.\n"
         "// clang-format off\n"
         "#include \"content/literals.h\"\n\n"
         "namespace content {\n\n"
         "const char16_t kPuzzleLiterals[kLevels][kGamesPerLevel][17] = {\n";
  for (int level = 1; level <= kLevels; ++level) {
    out << "    {  // level " << level << "\n";
    for (int game = 1; game <= kGames; ++game) {
      const Rating& r = base.rating[level][game];
      out << "        " << Literal(base.puzzle[level][game]) << ",  // game " << game
          << ", least swaps " << r.least_swaps << ", difficulty "
          << r.difficulty / content::kTenthsPerSwap << "." << r.difficulty % content::kTenthsPerSwap
          << "\n";
    }
    out << "    },\n";
  }
  out << "};\n\nconst char16_t kWordLiterals[kDictionarySize][5] = {\n";
  for (const Entry& e : dictionary.entries) {
    out << "    " << Literal(e.word) << ",\n";
  }
  out << "};\n\nconst char16_t* const kMeaningLiterals[kDictionarySize] = {\n";
  for (const Entry& e : dictionary.entries) {
    out << "    " << Literal(e.meaning) << ",  // " << e.word << "\n";
  }
  out << "};\n\n}  // namespace content\n";
  return out.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  if (!file.flush()) {
    Fail("cannot write " + path);
  }
}

}  // namespace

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
