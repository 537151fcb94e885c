// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ratings the game shows for its two counters, in one table for every test that checks a
// rating: the rules compute it, the window shows it as L_NRay's text and the lit segments of
// L_Ray, and a game played, chosen or loaded to those counters shows the same. Each case gives the
// good moves and all moves, the rating in whole hundredths (rounded down), its text under Russian
// settings and the number of lit segments, from the left.

#include <QString>
#include <QTest>

#include <limits>

struct RatingCase {
  const char* name;
  int good;
  int all;
  int hundredths;
  const char16_t* text;
  int lit;
};

inline constexpr RatingCase kRatingCases[] = {
    {"start", 1, 1, 100, u"1", 20},
    {"whole", 7, 7, 100, u"1", 20},
    {"half", 1, 2, 50, u"0,5", 10},
    {"one in twenty", 1, 20, 5, u"0,05", 1},
    {"one in twenty-one", 1, 21, 4, u"0,04", 0},
    {"nineteen in twenty", 19, 20, 95, u"0,95", 19},
    {"exact hundredths, 29 of 50", 29, 50, 58, u"0,58", 11},
    {"exact hundredths, 57 of 100", 57, 100, 57, u"0,57", 11},
    {"58 of 50", 58, 50, 116, u"1,16", 20},
    {"a first hint", 1, 3, 33, u"0,33", 6},
    {"two hints after start-up", 1, 5, 20, u"0,2", 4},
    {"after a hint", 3, 5, 60, u"0,6", 12},
    {"thirty of forty", 30, 40, 75, u"0,75", 15},
    {"above one", 2, 1, 200, u"2", 20},
    {"one and a half", 3, 2, 150, u"1,5", 20},
    {"none good", 0, 7, 0, u"0", 0},
    {"large", 12345, 1, 1234500, u"12345", 20},
    {"the largest counters of a file", 32767, 1, 3276700, u"32767", 20},
    {"no moves at all", 5, 0, 0, u"0", 0},
    {"beyond any file", std::numeric_limits<int>::max(), 1, std::numeric_limits<int>::max(),
     u"21474836,47", 20},
};

// The table as the rows of a data-driven test, in the columns good, all, hundredths, text, lit.
inline void AddRatingRows() {
  QTest::addColumn<int>("good");
  QTest::addColumn<int>("all");
  QTest::addColumn<int>("hundredths");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("lit");
  for (const RatingCase& c : kRatingCases) {
    QTest::newRow(c.name) << c.good << c.all << c.hundredths << QString::fromUtf16(c.text) << c.lit;
  }
}

// The case of two counters, for a test that reaches them by playing; one missing from the table
// ends the test program, as a misspelt control name does.
inline const RatingCase& RatingCaseOf(int good, int all) {
  for (const RatingCase& c : kRatingCases) {
    if (c.good == good && c.all == all) {
      return c;
    }
  }
  qFatal("no rating case for %d of %d", good, all);
}
