// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding the save file under its name: what stands there, which of it the game takes, and the
// file the name names when a save is about to write.

#include "save/rules.h"
#include "save/savefile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace savefile {
namespace {

QString& Folder() {
  static QString folder;
  return folder;
}

QByteArray FolderPath() {
  return Folder().isEmpty() ? QByteArray(".") : QFile::encodeName(Folder());
}

QByteArray FilePath() {
  return Folder().isEmpty() ? QFile::encodeName(kFileName)
                            : QFile::encodeName(Folder() + u'/' + kFileName);
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd = -1;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Keeps an opened descriptor only when it is a regular file, and then lets its reads and writes
// wait as a file's do.
int RegularOnly(int fd) {
  if (fd < 0) {
    return -1;
  }
  struct stat st = {};
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool SameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// How the name leads to the open file: the game takes a regular file under the name, or a link
// that the player owns to one; any other link, anything else under the name, and a name that
// cannot be looked at are refused.
SaveFile::Named HowTheNameLeads(const char* path, int fd) {
  struct stat look = {};
  if (::lstat(path, &look) != 0) {
    return errno == ENOENT ? SaveFile::Named::Nothing : SaveFile::Named::Refused;
  }
  const bool link = S_ISLNK(look.st_mode);
  if (link ? !MayFollowLink({look.st_uid, ::geteuid()}) : !S_ISREG(look.st_mode)) {
    return SaveFile::Named::Refused;
  }
  struct stat named = {};
  struct stat open = {};
  if (::stat(path, &named) != 0 || !S_ISREG(named.st_mode) || ::fstat(fd, &open) != 0) {
    return SaveFile::Named::Refused;
  }
  return SameFile(named, open) && (link || SameFile(look, open)) ? SaveFile::Named::ThisFile
                                                                 : SaveFile::Named::AnotherFile;
}

// Syncs the folder the file stands in, so that a name just made there is on the disk.
bool SyncFolder() {
  const int fd = OpenRetrying(FolderPath().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// What one look at the name and the opening of what it found came to: the descriptor opened, or
// -1, and then whether to look again (another program made, removed or changed the name
// meanwhile), whether nothing stood under the name and no file could be made there, and whether
// another program made the name between the look and the making.
struct Opened {
  int fd = -1;
  bool lookAgain = false;
  bool nothingThere = false;
  bool madeMeanwhile = false;
};

int Flags(bool writing) {
  return (writing ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
}

// Where nothing at all, not even a link, stands under the name, the file is made. A save is not
// written into a new file whose name the disk may yet lose; a panel that only reads can do
// without.
Opened MadeAnew(const QByteArray& path, bool writing) {
  const int fd =
      OpenRetrying(path.constData(), Flags(writing) | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
  if (fd < 0) {
    const bool madeMeanwhile = errno == EEXIST;
    return {-1, madeMeanwhile, !madeMeanwhile, madeMeanwhile};
  }
  if (!SyncFolder() && writing) {
    ::close(fd);
    return {};
  }
  return {fd};
}

// A link is opened only where the player may follow it to a regular file, and kept only once the
// name is seen to lead to the very file opened, through a link the player owns: another program
// may have put another link in its place between the look and the opening.
Opened ThroughTheLink(const QByteArray& path, const struct stat& link, bool writing) {
  struct stat target = {};
  if (!MayFollowLink({link.st_uid, ::geteuid()}) || ::stat(path.constData(), &target) != 0 ||
      !S_ISREG(target.st_mode)) {
    return {};
  }
  const int fd = OpenRetrying(path.constData(), Flags(writing));
  if (fd >= 0 && HowTheNameLeads(path.constData(), fd) != SaveFile::Named::ThisFile) {
    ::close(fd);
    return {-1, true};
  }
  return {fd};
}

// Only a regular file, or a link that may be followed to one, is opened at all; nothing else
// under the name is touched.
Opened OpenWhatStandsThere(const QByteArray& path, bool writing) {
  struct stat st = {};
  if (::lstat(path.constData(), &st) != 0) {
    return errno == ENOENT ? MadeAnew(path, writing) : Opened{};
  }
  if (S_ISREG(st.st_mode)) {
    const int fd = OpenRetrying(path.constData(), Flags(writing) | O_NOFOLLOW);
    return {fd, fd < 0 && (errno == ENOENT || errno == ELOOP)};
  }
  if (S_ISLNK(st.st_mode)) {
    return ThroughTheLink(path, st, writing);
  }
  return {};
}

}  // namespace

void SetFolder(const QString& folder) {
  Folder() = folder;
}

// The name is looked at first, and what stands there is opened only when it may be. The file is
// opened without waiting, so that even a pipe put there between the look and the opening cannot
// hold the game.
std::unique_ptr<SaveFile> SaveFile::Open(Access access, bool* nothingThere) {
  const QByteArray path = FilePath();
  const bool writing = access == Access::ReadWrite;
  if (nothingThere) {
    *nothingThere = false;
  }
  // Another program may create, remove or change the name between the look and the opening:
  // then the name is looked at again, a few times.
  for (int round = 0; round < 3; ++round) {
    const Opened opened = OpenWhatStandsThere(path, writing);
    if (opened.lookAgain) {
      continue;
    }
    if (nothingThere) {
      *nothingThere = opened.nothingThere;
    }
    const int fd = RegularOnly(opened.fd);
    if (fd < 0) {
      return nullptr;
    }
    return std::unique_ptr<SaveFile>(new SaveFile(fd, writing));
  }
  return nullptr;
}

SaveFile::Named SaveFile::HowNamed() const {
  return HowTheNameLeads(FilePath().constData(), fd_);
}

// The lock is taken before the name is looked at, so that no other copy of the game can put a
// new file in its place between the look and the write. The save goes on only in the file the
// panel read, still under the name as the game may take it; where the file was removed, it is
// made anew and locked in its turn, as the only other file a save may go into is one the game
// itself makes.
LockResult LockTheNamedFile(std::unique_ptr<SaveFile>& file, const WaitALittle& wait) {
  for (int round = 0; round < 3; ++round) {
    switch (file->Lock(wait)) {
      case SaveFile::Locking::Locked:
        break;
      case SaveFile::Locking::Busy:
        return LockResult::Busy;
      case SaveFile::Locking::WontLock:
        return LockResult::WontLock;
    }
    switch (file->HowNamed()) {
      case SaveFile::Named::ThisFile:
        return LockResult::Locked;
      case SaveFile::Named::AnotherFile:
        return LockResult::Replaced;
      case SaveFile::Named::Refused:
        return LockResult::WontOpen;
      case SaveFile::Named::Nothing:
        break;
    }
    const Opened made = MadeAnew(FilePath(), true);
    const int fd = RegularOnly(made.fd);
    if (fd < 0) {
      return made.madeMeanwhile ? LockResult::Replaced : LockResult::WontOpen;
    }
    file.reset(new SaveFile(fd, true));
  }
  return LockResult::Busy;
}

}  // namespace savefile
