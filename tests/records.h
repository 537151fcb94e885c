// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Save records as the tests write them, without a window.

#include "save/SaveRec.h"

#include <QString>

inline SaveRec Rec(const QString& name, int level, int game, int good, int all, double rating) {
  SaveRec rec;
  rec.Name = name;
  rec.Level = qint16(level);
  rec.Game = qint16(game);
  rec.GoodMoves = qint16(good);
  rec.AllMoves = qint16(all);
  rec.Rating = rating;
  return rec;
}

// A record whose rating is the one the game stores for its counters.
inline SaveRec Rec(const QString& name, int level, int game, int good, int all) {
  return Rec(name, level, game, good, all, (100 * good / all) / 100.0);
}
