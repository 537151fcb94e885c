// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/make_base/levels.h"

#include "content/difficulty.h"
#include "tools/make_base/fail.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <tuple>
#include <utility>

namespace make_base {
namespace {

// Whether a level holds the puzzle in another place than `skip`.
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

double Median(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

struct Medians {
  double difficulty = 0;
  double leastSwaps = 0;
};

// The difficulties and the least swaps of one level's puzzles, each in ascending order.
struct Measures {
  std::vector<int> difficulty;
  std::vector<int> leastSwaps;
};

Measures MeasuresOf(const std::vector<std::size_t>& level, const std::vector<Candidate>& pool) {
  Measures m;
  for (std::size_t i : level) {
    m.difficulty.push_back(pool[i].rating.difficulty);
    m.leastSwaps.push_back(pool[i].rating.leastSwaps);
  }
  std::sort(m.difficulty.begin(), m.difficulty.end());
  std::sort(m.leastSwaps.begin(), m.leastSwaps.end());
  return m;
}

// Twice the median of values in ascending order, a whole number.
int TwiceMedian(const std::vector<int>& sorted) {
  const std::size_t n = sorted.size();
  return n % 2 ? 2 * sorted[n / 2] : sorted[n / 2 - 1] + sorted[n / 2];
}

// How far a level is from lying above the level before in one measure: nothing when its median is
// at least the lower level's median and the margin; else the gap between the medians, weighed,
// and one for each puzzle of either level on the wrong side of the other level's median, so that
// an exchange counts that brings the medians nearer before they move.
int PairShortfall(const std::vector<int>& lower, const std::vector<int>& upper, int margin,
                  int weight) {
  const int lowerMedian = TwiceMedian(lower);
  const int upperMedian = TwiceMedian(upper);
  const int gap = lowerMedian + 2 * margin - upperMedian;
  if (gap <= 0) {
    return 0;
  }
  int wrongSide = 0;
  for (int v : upper) {
    wrongSide += 2 * v < lowerMedian + 2 * margin;
  }
  for (int v : lower) {
    wrongSide += 2 * v > upperMedian - 2 * margin;
  }
  return weight * gap + wrongSide;
}

// How far the levels are from getting harder: each level's median difficulty must lie at least a
// tenth above the one before, and its median of the least swaps must not lie below it.
int Shortfall(const std::array<Measures, kLevels + 1>& measures) {
  int shortfall = 0;
  for (int level = 2; level <= kLevels; ++level) {
    const Measures& lower = measures[level - 1];
    const Measures& upper = measures[level];
    shortfall += PairShortfall(lower.difficulty, upper.difficulty, 1, 10);
    shortfall += PairShortfall(lower.leastSwaps, upper.leastSwaps, 0, 10 * content::kTenthsPerSwap);
  }
  return shortfall;
}

// The medians of a level's free slots, the fixed puzzles aside.
Medians FreeMedians(const Base& base, int level) {
  std::vector<int> difficulty;
  std::vector<int> swaps;
  for (int game = 1; game <= kGames; ++game) {
    if (!IsFixedSlot(level, game)) {
      difficulty.push_back(base.rating[level][game].difficulty);
      swaps.push_back(base.rating[level][game].leastSwaps);
    }
  }
  return {Median(difficulty), Median(swaps)};
}

}  // namespace

Levels DealIntoLevels(std::vector<std::size_t> puzzles, const std::vector<Candidate>& pool) {
  auto byDifficulty = [&](std::size_t a, std::size_t b) {
    return std::pair(pool[a].rating.difficulty, pool[a].key) <
           std::pair(pool[b].rating.difficulty, pool[b].key);
  };
  std::stable_sort(puzzles.begin(), puzzles.end(), byDifficulty);
  std::vector<std::size_t> familiar;
  for (std::size_t i : puzzles) {
    if (!HasRareWord(pool[i].rating)) {
      familiar.push_back(i);
    }
  }
  std::stable_sort(familiar.begin(), familiar.end(), [&](std::size_t a, std::size_t b) {
    return pool[a].rating.wordsWeight < pool[b].rating.wordsWeight;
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

void MendLevelOrder(Levels& levels, const std::vector<Candidate>& pool) {
  std::array<Measures, kLevels + 1> measures;
  for (int level = 1; level <= kLevels; ++level) {
    measures[level] = MeasuresOf(levels[level], pool);
  }
  for (int now = Shortfall(measures); now > 0; now = Shortfall(measures)) {
    // (the shortfall after the exchange, the difficulty between the two puzzles, the lower level,
    // the place there, the place in the level above)
    using Exchange = std::tuple<int, int, int, std::size_t, std::size_t>;
    Exchange best{now, 0, 0, 0, 0};
    for (int level = 1; level < kLevels; ++level) {
      std::vector<std::size_t>& lower = levels[level];
      std::vector<std::size_t>& upper = levels[level + 1];
      for (std::size_t a = 0; a < lower.size(); ++a) {
        for (std::size_t b = 0; b < upper.size(); ++b) {
          if (!MayStand(levels, level, a, upper[b], pool) ||
              !MayStand(levels, level + 1, b, lower[a], pool)) {
            continue;
          }
          std::swap(lower[a], upper[b]);
          Measures keptLower = std::exchange(measures[level], MeasuresOf(lower, pool));
          Measures keptUpper = std::exchange(measures[level + 1], MeasuresOf(upper, pool));
          const int shortfall = Shortfall(measures);
          measures[level] = std::move(keptLower);
          measures[level + 1] = std::move(keptUpper);
          std::swap(lower[a], upper[b]);
          const Exchange option{
              shortfall,
              std::abs(pool[lower[a]].rating.difficulty - pool[upper[b]].rating.difficulty), level,
              a, b};
          if (shortfall < now && option < best) {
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
    measures[level] = MeasuresOf(levels[level], pool);
    measures[level + 1] = MeasuresOf(levels[level + 1], pool);
  }
}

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
        least = std::min(least, r.leastSwaps);
        most = std::max(most, r.leastSwaps);
        for (int grade = content::kEverydayWord; grade <= content::kRareWord; ++grade) {
          words[grade] += r.wordsOfGrade[grade];
        }
      }
    }
    const Medians m = FreeMedians(base, level);
    char line[96];
    std::snprintf(line, sizeof line, "%5d  %10.2f  %6.1f  %3d  %3d   %8d  %5d  %4d\n", level,
                  m.difficulty / content::kTenthsPerSwap, m.leastSwaps, least, most,
                  words[content::kEverydayWord], words[content::kKnownWord],
                  words[content::kRareWord]);
    std::cout << line;
  }
}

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
    if (here.leastSwaps < before.leastSwaps) {
      Fail("the median of the least swaps falls at level " + std::to_string(level));
    }
  }
}

}  // namespace make_base
