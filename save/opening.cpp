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

// Whether the link under the name may be followed, by the owner of the link and the kind of the
// folder it stands in, and whether it leads to a regular file.
bool FollowsToAFile(const char* path, const struct stat& link) {
  struct stat folder = {};
  struct stat target = {};
  return ::stat(FolderPath().constData(), &folder) == 0 &&
         MayFollowLink({folder.st_mode, link.st_uid, ::geteuid()}) && ::stat(path, &target) == 0 &&
         S_ISREG(target.st_mode);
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
// -1, and then whether to look again (another program made or removed the name meanwhile) and
// whether nothing stood under the name and no file could be made there.
struct Opened {
  int fd = -1;
  bool lookAgain = false;
  bool nothingThere = false;
};

// Where nothing at all, not even a link, stands under the name, the file is made. A save is not
// written into a new file whose name the disk may yet lose; a panel that only reads can do
// without.
Opened MadeAnew(const QByteArray& path, int flags, bool writing) {
  const int fd = OpenRetrying(path.constData(), flags | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
  if (fd < 0) {
    const bool madeMeanwhile = errno == EEXIST;
    return {-1, madeMeanwhile, !madeMeanwhile};
  }
  if (!SyncFolder() && writing) {
    ::close(fd);
    return {};
  }
  return {fd};
}

// Only a regular file, or a link that may be followed to one, is opened at all; nothing else
// under the name is touched.
Opened OpenWhatStandsThere(const QByteArray& path, int flags, bool writing) {
  struct stat st = {};
  if (::lstat(path.constData(), &st) != 0) {
    return errno == ENOENT ? MadeAnew(path, flags, writing) : Opened{};
  }
  if (S_ISREG(st.st_mode)) {
    const int fd = OpenRetrying(path.constData(), flags | O_NOFOLLOW);
    return {fd, fd < 0 && (errno == ENOENT || errno == ELOOP)};
  }
  if (S_ISLNK(st.st_mode) && FollowsToAFile(path.constData(), st)) {
    return {OpenRetrying(path.constData(), flags)};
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
  const int flags = (writing ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
  if (nothingThere) {
    *nothingThere = false;
  }
  // Another program may create or remove the name between the look and the opening: then the
  // name is looked at again, a few times.
  for (int round = 0; round < 3; ++round) {
    const Opened opened = OpenWhatStandsThere(path, flags, writing);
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

bool SaveFile::StillNamed() const {
  struct stat named = {};
  struct stat open = {};
  return ::stat(FilePath().constData(), &named) == 0 && ::fstat(fd_, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// The lock is taken before the name is looked at, so that no other copy of the game can put a
// new file in its place between the look and the write; a file found replaced is let go, and
// the one under the name now is opened and locked in its turn.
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
    if (file->StillNamed()) {
      return LockResult::Locked;
    }
    file = SaveFile::Open(Access::ReadWrite);
    if (!file) {
      return LockResult::WontOpen;
    }
  }
  return LockResult::Busy;
}

}  // namespace savefile
