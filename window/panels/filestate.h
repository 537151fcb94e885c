// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The part of the game state that the save, load and records panels keep: the open save file and
// the records read from it. Declared once with their start values, as game/ModZelvo.h declares the
// rest of the state; only these panels and the tests that look into them include it.

#include "save/SaveRec.h"
#include "save/rules.h"
#include "save/savefile.h"

#include <QtGlobal>

#include <memory>

namespace ModZelvo {

struct FileState {
  // The save file while a panel holds it open, from its opening to its "Да" or "Нет": the one
  // file the game ever has open, and none otherwise. It stands for the file's number as well,
  // which the game needs for nothing else.
  std::unique_ptr<savefile::SaveFile> OpenFile;
  // The records read into Recs, up to the most a panel keeps.
  qint16 RecCount = 0;
  // The file's length when it was last read: a save writes only while the file still has it.
  qint64 FileLength = 0;
  // The last record of the player's name, by its number in the file (which may lie past the
  // records kept in Recs) and as it was read; number 0 for none.
  qint64 SameNameRec = 0;
  SaveRec SameNameStored{};
  savefile::RecordTable Recs{};
  // Whether the load panel holds a pick, so that "Да" knows without reading its prompt.
  bool LoadPickHeld = false;
};

inline FileState Files;

inline auto& OpenFile = Files.OpenFile;
inline auto& RecCount = Files.RecCount;
inline auto& FileLength = Files.FileLength;
inline auto& SameNameRec = Files.SameNameRec;
inline auto& SameNameStored = Files.SameNameStored;
inline auto& Recs = Files.Recs;
inline auto& LoadPickHeld = Files.LoadPickHeld;

// Puts the panels' variables back to their start values, as at program start, closing a file a
// panel still held.
inline void ResetFilesToStart() {
  Files = FileState{};
}

}  // namespace ModZelvo
