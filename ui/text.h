// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A text without the blanks (space characters) at its both ends; blanks inside it stay. Names
// and captions are trimmed so, never of other white space.
inline QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') {
    ++first;
  }
  while (last > first && text[last - 1] == u' ') {
    --last;
  }
  return text.mid(first, last - first);
}
