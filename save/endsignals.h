// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The signals that end the game (SIGTERM, SIGINT, SIGHUP) and the saves they must not cut short.
namespace savefile {

// From this call on, a signal that ends the game ends it at once, as it would without the call,
// but never while a save is under way: one that comes meanwhile waits until the save is written,
// or given up and put back, and then ends the game as it would have. Called once, at the start of
// the program, before any save.
void EndSignalsWaitForSaves();

// A save under way, from the lock on the file to its last write or undo: while one lives, a
// signal that ends the game waits for it. Saves under way may nest.
class SaveUnderWay {
 public:
  SaveUnderWay();
  // Ends the game by the signal that came meanwhile, if one did, once the last save is done.
  ~SaveUnderWay();
  SaveUnderWay(const SaveUnderWay&) = delete;
  SaveUnderWay& operator=(const SaveUnderWay&) = delete;
};

}  // namespace savefile
