// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "save/SaveRec.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <span>

// The save file "dorvik.sav" in the current folder, read and written by record number. One
// SaveFile object owns the file while it is open; destroying it closes the file and ends its lock.
namespace savefile {

inline const QString kFileName = QStringLiteral("dorvik.sav");

// The folder the save file is looked for in: the current folder, unless a test names another.
void SetFolder(const QString& folder);

enum class Access {
  ReadWrite,  // for saving
  Read,       // for loading and the records table
};

// How long a save tries to get the lock that another copy of the game holds before it gives up,
// and how long it waits between two tries.
inline constexpr int kLockPatienceMs = 1000;
inline constexpr int kLockRetryMs = 20;

// What the game does while it waits a little for the lock: by default it sleeps; a window keeps
// painting meanwhile.
using WaitALittle = std::function<void(int ms)>;

class SaveFile;
enum class LockResult { Locked, Busy, WontLock, WontOpen, Replaced };
LockResult LockTheNamedFile(std::unique_ptr<SaveFile>& file, const WaitALittle& wait);

class SaveFile {
 public:
  // Opens the file, creating an empty one where the name stands for nothing at all; a new file's
  // folder is synced too, so that the new name outlasts a power cut. Only a regular file is
  // taken, and it is never waited for: a folder, a pipe, a socket or a device under the name is
  // refused, and so is a link that leads to anything else or to nothing. A link is followed only
  // to an existing regular file, and only when the player owns it: a link of another user's, in
  // any folder, may lead to a file the player never meant the game to write. Returns nothing when
  // the file is refused or cannot be opened or created; nothingThere, when given, then tells
  // whether that is because nothing stands under the name and no file could be made there (a
  // folder the player may not write to), where a reader finds no records at all.
  static std::unique_ptr<SaveFile> Open(Access access, bool* nothingThere = nullptr);

  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // The file's length in bytes; nothing when it cannot be read.
  std::optional<qint64> Length() const;

  // Reads records first, first + 1, .. into recs, counted from 1. On failure recs may hold part
  // of them.
  bool Get(qint64 first, std::span<SaveRec> recs) const;

  // Writes record n over the one there or, for the record after the last whole one, at the end,
  // and returns once it is on the disk. The file must still have the length that the choice of n
  // was made on: a file of any other length, or one whose length cannot be read, is not touched.
  // On success exactly those 24 bytes of the file have changed. On any failure (the file open
  // for reading only, a number past the end, a write or sync that fails at any byte) the bytes it
  // had touched are put back and the file is cut to its old length, so that it is byte for byte
  // as before; only a disk that also refuses the old bytes back can leave it otherwise. Whenever
  // the program is stopped, each whole record of the file is as it was or as the save meant it.
  bool Put(qint64 n, const SaveRec& rec, qint64 expectedLength);

  // An exclusive lock on the whole file, so that two copies of the game never search and write
  // at once. Tries without waiting, again and again for about a second with a little wait
  // between the tries, and gives up as Busy when another program holds it all that time; the
  // lock then stays with that program and nothing is changed. A lock that fails otherwise, as on
  // a file system that cannot lock, is given up at once as WontLock.
  enum class Locking { Locked, Busy, WontLock };
  Locking Lock(const WaitALittle& wait = {});
  // A shared lock, as for Lock, that any number of copies of the game hold at once to read the
  // file, and none while another holds the exclusive one: a panel never reads a file in the
  // middle of a save, or of its undo.
  Locking LockToRead(const WaitALittle& wait = {});
  void Unlock();

  // How the file's name leads to this very file now: as the game may take it (the regular file
  // under the name, or through a link the player owns), not at all (nothing stands there), to
  // another regular file that some program has put in its place, or in a way the game refuses
  // (anything else under the name, another user's link, a name that cannot be looked at).
  enum class Named { ThisFile, Nothing, AnotherFile, Refused };
  Named HowNamed() const;

 private:
  SaveFile(int fd, bool writable) : fd_(fd), writable_(writable) {}
  friend LockResult LockTheNamedFile(std::unique_ptr<SaveFile>& file, const WaitALittle& wait);

  int fd_;
  bool writable_;
};

// Locks the open file for a save while its name still leads to it as the game may take it, so that
// a save goes into the very file the panel read, or into a new one that the game makes where that
// file was removed and nothing stands under the name. A name that now leads to another file is
// Replaced, and anything else under it, another user's link among them, WontOpen: nothing is
// written then.
LockResult LockTheNamedFile(std::unique_ptr<SaveFile>& file, const WaitALittle& wait);

}  // namespace savefile
