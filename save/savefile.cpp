// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/savefile.h"

#include "save/endsignals.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

namespace savefile {
namespace {

std::optional<qint64> LengthOf(int fd) {
  struct stat st = {};
  if (::fstat(fd, &st) != 0) {
    return std::nullopt;
  }
  return qint64(st.st_size);
}

// Moves all of the bytes at the offset through one positioned read or write after another, as
// many as short transfers take; a call that fails, or that moves nothing (the end of the file
// before the last byte), fails the whole.
template <class Bytes, class Call>
bool Transfer(int fd, qint64 at, Bytes* bytes, qint64 length, Call call) {
  while (length > 0) {
    const ssize_t done = call(fd, bytes, size_t(length), off_t(at));
    if (done < 0 && errno == EINTR) {
      continue;
    }
    if (done <= 0) {
      return false;
    }
    bytes += done;
    at += done;
    length -= done;
  }
  return true;
}

bool ReadAt(int fd, qint64 at, char* bytes, qint64 length) {
  return Transfer(fd, at, bytes, length, ::pread);
}

// Writes all of the bytes at the offset, or fails.
bool WriteAt(int fd, qint64 at, const char* bytes, qint64 length) {
  return Transfer(fd, at, bytes, length, ::pwrite);
}

bool Sync(int fd) {
  return ::fsync(fd) == 0;
}

bool CutTo(int fd, qint64 length) {
  return ::ftruncate(fd, off_t(length)) == 0;
}

}  // namespace

SaveFile::~SaveFile() {
  ::close(fd_);
}

std::optional<qint64> SaveFile::Length() const {
  return LengthOf(fd_);
}

// The records are read in runs of many at a time, each run in one read where the disk allows.
bool SaveFile::Get(qint64 first, std::span<SaveRec> recs) const {
  if (first < 1) {
    return false;
  }
  constexpr qint64 kRun = 256;
  std::vector<char> bytes(std::size_t(kRun * kRecordLength));
  for (std::size_t done = 0; done < recs.size();) {
    const qint64 count = std::min<qint64>(kRun, qint64(recs.size() - done));
    const qint64 at = (first - 1 + qint64(done)) * kRecordLength;
    if (!ReadAt(fd_, at, bytes.data(), count * kRecordLength)) {
      return false;
    }
    for (qint64 i = 0; i < count; ++i) {
      RecordBytes one;
      std::copy_n(bytes.data() + i * kRecordLength, kRecordLength, one.data());
      recs[done + std::size_t(i)] = FromBytes(one);
    }
    done += std::size_t(count);
  }
  return true;
}

// From its first write to its last undo, a save is not cut short by a signal to end the game.
bool SaveFile::Put(qint64 n, const SaveRec& rec, qint64 expectedLength) {
  const SaveUnderWay underWay;
  const std::optional<qint64> found = LengthOf(fd_);
  if (!writable_ || !found || *found != expectedLength) {
    return false;
  }
  const qint64 length = *found;
  const qint64 at = (n - 1) * kRecordLength;
  if (n < 1 || at > length) {
    return false;
  }
  // The bytes the record will cover: a whole old record, a broken tail, or nothing at the end.
  RecordBytes old{};
  const qint64 oldLength = std::min<qint64>(length - at, kRecordLength);
  if (oldLength > 0 && !ReadAt(fd_, at, old.data(), oldLength)) {
    return false;
  }
  const RecordBytes bytes = ToBytes(rec);
  if (WriteAt(fd_, at, bytes.data(), kRecordLength) && Sync(fd_)) {
    return true;
  }
  // Drop what grew and put back what was there, so that a failed save changes nothing. A record
  // added at the end is cut off first, and the cut is on the disk before a broken tail it covered
  // is written back: the tail's old bytes and the new counters never make a whole record, however
  // the program is stopped between the steps. A record written over is put back in one write.
  if (at + kRecordLength > length) {
    CutTo(fd_, length);
    Sync(fd_);
  }
  if (oldLength > 0) {
    WriteAt(fd_, at, old.data(), oldLength);
    Sync(fd_);
  }
  return false;
}

namespace {

// Tries the lock of the given kind without waiting, again and again until the patience is spent.
SaveFile::Locking TakeLock(int fd, int kind, const WaitALittle& wait) {
  using Clock = std::chrono::steady_clock;
  const auto giveUp = Clock::now() + std::chrono::milliseconds(kLockPatienceMs);
  while (true) {
    if (::flock(fd, kind | LOCK_NB) == 0) {
      return SaveFile::Locking::Locked;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      return SaveFile::Locking::WontLock;
    }
    if (Clock::now() >= giveUp) {
      return SaveFile::Locking::Busy;
    }
    if (wait) {
      wait(kLockRetryMs);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(kLockRetryMs));
    }
  }
}

}  // namespace

SaveFile::Locking SaveFile::Lock(const WaitALittle& wait) {
  return TakeLock(fd_, LOCK_EX, wait);
}

SaveFile::Locking SaveFile::LockToRead(const WaitALittle& wait) {
  return TakeLock(fd_, LOCK_SH, wait);
}

void SaveFile::Unlock() {
  ::flock(fd_, LOCK_UN);
}

}  // namespace savefile
