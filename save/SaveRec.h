#pragma once

#include "content/FixedText.h"

#include <QtGlobal>

// One saved game, field by field in the order of the save file (the game comes before the level).
struct SaveRec {
  FixedText<8> Name;  // blank-padded to 8 characters
  qint16 Game = 0;
  qint16 Level = 0;
  qint16 GoodMoves = 0;
  qint16 AllMoves = 0;
  double Rating = 0;

  bool operator==(const SaveRec&) const = default;
};
