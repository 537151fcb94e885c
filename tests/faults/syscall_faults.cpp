// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A library preloaded before the game that makes one system call on the save file fail, as a
// broken disk or file system would: ZELVO_FAULT=<kind>:<k> fails the k-th call of that kind on
// the file named dorvik.sav (by its name, or by a descriptor opened under it), counted from the
// moment the program arms it. The kinds are open, lstat, stat, fstat, pread, pwrite, fsync,
// flock and ftruncate; a failing pwrite lets half of its bytes reach the file first, as a write
// cut short by a full disk may.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMostDescriptors = 4096;
std::atomic<bool> saveFileAt[kMostDescriptors];
std::atomic<bool> armed{false};
std::atomic<bool> fired{false};
std::atomic<int> calls{0};

// The kind and number of the call to fail, read once from the environment.
struct Fault {
  char kind[16] = {};
  int k = 0;
};

const Fault& Wanted() {
  static const Fault fault = [] {
    Fault f;
    const char* spec = std::getenv("ZELVO_FAULT");
    const char* colon = spec ? std::strchr(spec, ':') : nullptr;
    if (colon && size_t(colon - spec) < sizeof f.kind) {
      std::memcpy(f.kind, spec, size_t(colon - spec));
      f.k = std::atoi(colon + 1);
    }
    return f;
  }();
  return fault;
}

bool IsSaveFile(const char* path) {
  if (!path) {
    return false;
  }
  const char* slash = std::strrchr(path, '/');
  return std::strcmp(slash ? slash + 1 : path, "dorvik.sav") == 0;
}

bool IsSaveFile(int fd) {
  return fd >= 0 && fd < kMostDescriptors && saveFileAt[fd].load();
}

// Whether this call, of the given kind on the save file, is the one to fail.
bool FailsNow(const char* kind) {
  if (!armed.load() || std::strcmp(kind, Wanted().kind) != 0) {
    return false;
  }
  if (calls.fetch_add(1) + 1 != Wanted().k) {
    return false;
  }
  fired.store(true);
  return true;
}

int Fail(int error) {
  errno = error;
  return -1;
}

template <class Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

int Opened(int fd, const char* path) {
  if (fd >= 0 && fd < kMostDescriptors) {
    saveFileAt[fd].store(IsSaveFile(path));
  }
  return fd;
}

mode_t ModeOf(int flags, va_list args) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode_t(va_arg(args, int)) : 0;
}

}  // namespace

extern "C" {

// The program under test arms the faults once its files are set up, and asks afterwards whether
// the fault was reached.
void zelvo_faults_arm() {
  armed.store(true);
}
int zelvo_faults_disarm() {
  armed.store(false);
  return fired.load() ? 1 : 0;
}

#define ZELVO_OPEN(name)                                                                 \
  int name(const char* path, int flags, ...) {                                           \
    va_list args;                                                                        \
    va_start(args, flags);                                                               \
    const mode_t mode = ModeOf(flags, args);                                             \
    va_end(args);                                                                        \
    if (IsSaveFile(path) && FailsNow("open")) {                                          \
      return Fail(EACCES);                                                               \
    }                                                                                    \
    return Opened(Real<int (*)(const char*, int, ...)>(#name)(path, flags, mode), path); \
  }
ZELVO_OPEN(open)
ZELVO_OPEN(open64)

#define ZELVO_OPENAT(name)                                                                         \
  int name(int dir, const char* path, int flags, ...) {                                            \
    va_list args;                                                                                  \
    va_start(args, flags);                                                                         \
    const mode_t mode = ModeOf(flags, args);                                                       \
    va_end(args);                                                                                  \
    if (IsSaveFile(path) && FailsNow("open")) {                                                    \
      return Fail(EACCES);                                                                         \
    }                                                                                              \
    return Opened(Real<int (*)(int, const char*, int, ...)>(#name)(dir, path, flags, mode), path); \
  }
ZELVO_OPENAT(openat)
ZELVO_OPENAT(openat64)

int close(int fd) {
  if (fd >= 0 && fd < kMostDescriptors) {
    saveFileAt[fd].store(false);
  }
  return Real<int (*)(int)>("close")(fd);
}

#define ZELVO_PATH_STAT(name, kind, Stat)                             \
  int name(const char* path, struct Stat* st) {                       \
    if (IsSaveFile(path) && FailsNow(kind)) {                         \
      return Fail(EIO);                                               \
    }                                                                 \
    return Real<int (*)(const char*, struct Stat*)>(#name)(path, st); \
  }
ZELVO_PATH_STAT(stat, "stat", stat)
ZELVO_PATH_STAT(stat64, "stat", stat64)
ZELVO_PATH_STAT(lstat, "lstat", stat)
ZELVO_PATH_STAT(lstat64, "lstat", stat64)

#define ZELVO_FSTAT(name, Stat)                             \
  int name(int fd, struct Stat* st) {                       \
    if (IsSaveFile(fd) && FailsNow("fstat")) {              \
      return Fail(EIO);                                     \
    }                                                       \
    return Real<int (*)(int, struct Stat*)>(#name)(fd, st); \
  }
ZELVO_FSTAT(fstat, stat)
ZELVO_FSTAT(fstat64, stat64)

#define ZELVO_PREAD(name)                                                              \
  ssize_t name(int fd, void* bytes, size_t length, off_t at) {                         \
    if (IsSaveFile(fd) && FailsNow("pread")) {                                         \
      return Fail(EIO);                                                                \
    }                                                                                  \
    return Real<ssize_t (*)(int, void*, size_t, off_t)>(#name)(fd, bytes, length, at); \
  }
ZELVO_PREAD(pread)
ZELVO_PREAD(pread64)

#define ZELVO_PWRITE(name)                                                       \
  ssize_t name(int fd, const void* bytes, size_t length, off_t at) {             \
    const auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>(#name); \
    if (IsSaveFile(fd) && FailsNow("pwrite")) {                                  \
      real(fd, bytes, length / 2, at);                                           \
      return Fail(ENOSPC);                                                       \
    }                                                                            \
    return real(fd, bytes, length, at);                                          \
  }
ZELVO_PWRITE(pwrite)
ZELVO_PWRITE(pwrite64)

int fsync(int fd) {
  if (IsSaveFile(fd) && FailsNow("fsync")) {
    return Fail(EIO);
  }
  return Real<int (*)(int)>("fsync")(fd);
}

int flock(int fd, int operation) {
  if (IsSaveFile(fd) && (operation & LOCK_EX) != 0 && FailsNow("flock")) {
    return Fail(ENOLCK);
  }
  return Real<int (*)(int, int)>("flock")(fd, operation);
}

#define ZELVO_FTRUNCATE(name)                            \
  int name(int fd, off_t length) {                       \
    if (IsSaveFile(fd) && FailsNow("ftruncate")) {       \
      return Fail(EIO);                                  \
    }                                                    \
    return Real<int (*)(int, off_t)>(#name)(fd, length); \
  }
ZELVO_FTRUNCATE(ftruncate)
ZELVO_FTRUNCATE(ftruncate64)

}  // extern "C"
