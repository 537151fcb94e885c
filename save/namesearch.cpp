// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/namesearch.h"

#include "save/rules.h"

#include <algorithm>
#include <span>
#include <vector>

namespace savefile {

// The file is read a run of records at a time, into elements 1.. of a table as the same-name
// search takes them; a match in a later run wins over one in an earlier.
bool FindLastWithName(const SaveFile& file, const NameText& name, qint64 first, qint64 count,
                      NameFound& found) {
  constexpr qint64 kRun = 1024;
  std::vector<SaveRec> run;
  for (qint64 start = std::max<qint64>(first, 1); start <= count; start += kRun) {
    const qint64 inRun = std::min(kRun, count - start + 1);
    run.resize(std::size_t(inRun + 1));
    if (!file.Get(start, std::span(run).subspan(1, std::size_t(inRun)))) {
      return false;
    }
    const qint64 at = LastWithName(name, run, int(inRun));
    if (at > 0) {
      found = {start - 1 + at, run[std::size_t(at)]};
    }
  }
  return true;
}

}  // namespace savefile
