#include "tools/make_base/levels.h"

#include "content/difficulty.h"
#include "tools/make_base/fail.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <tuple>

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

}  // namespace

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

}  // namespace make_base
