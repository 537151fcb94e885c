// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/tables.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>

// One saved game, field by field in the order of the save file (the game comes before the level).
struct SaveRec {
  NameText Name;  // blank-padded to its eight characters
  qint16 Game = 0;
  qint16 Level = 0;
  qint16 GoodMoves = 0;
  qint16 AllMoves = 0;
  double Rating = 0;

  bool operator==(const SaveRec&) const = default;
};

// The record on disk: 24 bytes, little-endian, no padding. The name takes one byte a character
// in the Windows-1251 code page, padded with blanks.
inline constexpr int kRecordLength = 24;
using RecordBytes = std::array<char, kRecordLength>;
RecordBytes ToBytes(const SaveRec& rec);
SaveRec FromBytes(const RecordBytes& bytes);

// Whether Windows-1251 holds the character, so that a name made of such characters reads back
// from the file exactly as it was written.
bool CodePageHolds(QChar c);
