// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/savefile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace savefile {
namespace {

std::function<int(Step)>& FaultHook() {
  static std::function<int(Step)> hook;
  return hook;
}

int FaultAt(Step step) {
  return FaultHook() ? FaultHook()(step) : kNoFault;
}

qint64 LengthOf(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
}

// Writes all of the bytes at the offset, through short writes, or fails.
bool WriteAt(int fd, qint64 at, const char* bytes, qint64 length) {
  const int fault = FaultAt(Step::Write);
  if (fault != kNoFault) {
    length = std::min<qint64>(fault, length);
  }
  while (length > 0) {
    const ssize_t done = ::pwrite(fd, bytes, size_t(length), off_t(at));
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
  return fault == kNoFault;
}

bool Sync(int fd) {
  return FaultAt(Step::Sync) == kNoFault && ::fsync(fd) == 0;
}

bool CutTo(int fd, qint64 length) {
  return FaultAt(Step::Truncate) == kNoFault && ::ftruncate(fd, off_t(length)) == 0;
}

}  // namespace

void SetFaultHook(std::function<int(Step)> hook) {
  FaultHook() = std::move(hook);
}

std::unique_ptr<SaveFile> SaveFile::Open(Access access) {
  const QByteArray path = QFile::encodeName(kFileName);
  const int flags = (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_CREAT | O_CLOEXEC;
  int fd = -1;
  do {
    fd = ::open(path.constData(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<SaveFile>(new SaveFile(fd, access == Access::ReadWrite));
}

SaveFile::~SaveFile() {
  ::close(fd_);
}

qint64 SaveFile::RecordCount() const {
  return std::max<qint64>(LengthOf(fd_), 0) / kRecordLength;
}

bool SaveFile::Get(qint64 n, SaveRec& rec) const {
  if (n < 1) {
    return false;
  }
  RecordBytes bytes;
  qint64 got = 0;
  while (got < kRecordLength) {
    const ssize_t done = ::pread(fd_, bytes.data() + got, size_t(kRecordLength - got),
                                 off_t((n - 1) * kRecordLength + got));
    if (done < 0 && errno == EINTR) {
      continue;
    }
    if (done <= 0) {
      return false;
    }
    got += done;
  }
  rec = FromBytes(bytes);
  return true;
}

bool SaveFile::Put(qint64 n, const SaveRec& rec) {
  const qint64 length = LengthOf(fd_);
  const qint64 at = (n - 1) * kRecordLength;
  if (!writable_ || n < 1 || length < 0 || at > length) {
    return false;
  }
  // The bytes the record will cover: a whole old record, a broken tail, or nothing at the end.
  RecordBytes old{};
  const qint64 oldLength = std::min<qint64>(length - at, kRecordLength);
  if (oldLength > 0 && ::pread(fd_, old.data(), size_t(oldLength), off_t(at)) != oldLength) {
    return false;
  }
  const RecordBytes bytes = ToBytes(rec);
  if (WriteAt(fd_, at, bytes.data(), kRecordLength) && Sync(fd_)) {
    return true;
  }
  // Put back what was there and drop what grew, so that a failed save changes nothing.
  WriteAt(fd_, at, old.data(), oldLength);
  CutTo(fd_, length);
  Sync(fd_);
  return false;
}

bool SaveFile::Lock() {
  using Clock = std::chrono::steady_clock;
  const auto giveUp = Clock::now() + std::chrono::milliseconds(kLockPatienceMs);
  while (true) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      return true;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      return false;
    }
    if (Clock::now() >= giveUp) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void SaveFile::Unlock() {
  ::flock(fd_, LOCK_UN);
}

}  // namespace savefile
