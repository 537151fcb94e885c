// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "save/SaveRec.h"
#include "save/savefile.h"

#include <QtGlobal>

namespace savefile {

// A record of the player's name in the file: its number, counted from 1, and the record as read;
// number 0 when the file holds none.
struct NameFound {
  qint64 number = 0;
  SaveRec rec;
};

// Reads records first..count of the open file and finds the last one whose name is the given one,
// as LastWithName does, so that a search can go on over every record the file holds past those a
// panel keeps: found is left as it was when none of them has the name. Fails when a read fails.
bool FindLastWithName(const SaveFile& file, const NameText& name, qint64 first, qint64 count,
                      NameFound& found);

}  // namespace savefile
