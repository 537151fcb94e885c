// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/make_base/squares.h"

#include <map>
#include <vector>

namespace make_base {

// The least number of swaps that turns the sorted layout into the solution. Each misplaced cell is
// an edge from the letter it holds to the letter it needs; a set of swaps that solves the board
// splits these edges into cycles, and a cycle of k edges takes k - 1 swaps. So the answer is the
// number of edges less the largest number of cycles they can be split into, found exactly.
class SwapCounter {
 public:
  int Solve(const Square& sq);

 private:
  // The edges left, as a short list of (edge, count) that serves as the memo's key.
  static std::vector<int> Key(const std::vector<int>& edges);
  int MostCycles(std::vector<int>& edges);

  std::map<std::vector<int>, int> memo_;
};

}  // namespace make_base
