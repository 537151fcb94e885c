// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "save/SaveRec.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

// The save file "dorvik.sav" in the current folder, read and written by record number. One
// SaveFile object owns the file while it is open; destroying it closes the file and ends its lock.
namespace savefile {

inline const QString kFileName = QStringLiteral("dorvik.sav");

enum class Access {
  ReadWrite,  // for saving
  Read,       // for loading and the records table
};

// How long a save tries to get the lock that another copy of the game holds before it gives up.
inline constexpr int kLockPatienceMs = 1000;

class SaveFile {
 public:
  // Opens the file, creating an empty one where there is none. Returns nothing when the file
  // cannot be opened or created, or is a folder.
  static std::unique_ptr<SaveFile> Open(Access access);

  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // The number of whole records: the file's length divided by 24, the remainder dropped; 0 when
  // the length cannot be read.
  qint64 RecordCount() const;

  // Reads record n, counted from 1. On failure rec is left as it was.
  bool Get(qint64 n, SaveRec& rec) const;

  // Writes record n over the one there or, for the record after the last whole one, at the end,
  // and returns once it is on the disk. On success exactly those 24 bytes of the file have
  // changed. On any failure (the file open for reading only, a number past the end, a write or
  // sync that fails at any byte) the bytes it had touched are put back and the file is cut to its
  // old length, so that it is byte for byte as before; only a disk that also refuses the old
  // bytes back can leave it otherwise.
  bool Put(qint64 n, const SaveRec& rec);

  // An exclusive lock on the whole file, so that two copies of the game never search and write
  // at once. Tries without waiting, again and again for about a second, and gives up when another
  // program holds it all that time; the lock then stays with that program and nothing is changed.
  bool Lock();
  void Unlock();

 private:
  SaveFile(int fd, bool writable) : fd_(fd), writable_(writable) {}

  int fd_;
  bool writable_;
};

// The steps of a write that a test can make fail, as a full or broken disk would.
enum class Step { Write, Sync, Truncate };
inline constexpr int kNoFault = -1;
// Called before every step of Put: returns kNoFault to let the step run, or else the step fails,
// a write after that many of its bytes have reached the file. An empty hook lets every step run.
void SetFaultHook(std::function<int(Step)> hook);

}  // namespace savefile
