// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The part of the game state that the save, load and records panels keep: the open save file and
// the records read from it. Declared once with their start values, as game/ModZelvo.h declares the
// rest of the state.

#include "save/SaveRec.h"
#include "save/rules.h"

#include <QtGlobal>

#include <array>

namespace ModZelvo {

struct FileState {
  qint16 FileNo = 0;
  qint16 RecCount = 0;
  qint16 SameNameRec = 0;
  savefile::RecordTable Recs{};
  // Whether the load panel holds a pick, so that "Да" knows without reading its prompt.
  bool LoadPickHeld = false;
};

inline FileState Files;

inline auto& FileNo = Files.FileNo;
inline auto& RecCount = Files.RecCount;
inline auto& SameNameRec = Files.SameNameRec;
inline auto& Recs = Files.Recs;
inline auto& LoadPickHeld = Files.LoadPickHeld;

// Puts the panels' variables back to their start values, as at program start.
inline void ResetFilesToStart() {
  Files = FileState{};
}

}  // namespace ModZelvo
