// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/make_base/swap_counter.h"

#include <algorithm>

namespace make_base {

// Records misplaced cells as edges between letters, then splits them into the most cycles by
// recursive search. Both layouts hold the same letters, so each letter has as many edges out as
// in. The memo outlives a call, so later puzzles reuse its results.
int SwapCounter::Solve(const Square& sq) {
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

std::vector<int> SwapCounter::Key(const std::vector<int>& edges) {
  std::vector<int> key;
  for (int e = 0; e < int(edges.size()); ++e) {
    if (edges[e] > 0) {
      // The count stays below 16, so it cannot run into the edge number: edge 34 twice gives 546.
      key.push_back(e * 16 + edges[e]);
    }
  }
  return key;
}

int SwapCounter::MostCycles(std::vector<int>& edges) {
  auto first = std::find_if(edges.begin(), edges.end(), [](int n) { return n > 0; });
  if (first == edges.end()) {
    return 0;
  }
  // Taken before the search removes edges, since the result is stored under it.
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
      // The path's edges are out of the table here, so the recursion splits only what is left.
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

}  // namespace make_base
