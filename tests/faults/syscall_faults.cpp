// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A library preloaded before the game that makes one system call on the save file fail, as a
// broken disk or file system would: ZELVO_FAULT=<kind>:<k>[:<n>] fails the k-th call of that kind
// on the file named dorvik.sav (by its name, or by a descriptor opened under it), counted from the
// moment the program arms it; the openings of a folder, as the sync of the save file's folder
// makes, count among the opens. The kinds are open, lstat, stat, fstat, pread, pwrite, fsync,
// flock (the exclusive lock of a save), sharedlock (the shared lock of a panel's reading) and
// ftruncate; a failing pwrite lets n of its bytes reach the file first, or half of
// them where no n is given, as a write cut short by a full disk may (a disk full already takes
// none), and the syncs of the save file's folder count as fsync calls. The kind eof makes a pread
// find the end of the file before its bytes, as a file that another program cut short since its
// length was read. The program may also set the fault itself.
//
// Three kinds more are another program that removes the file or puts another in its place: gone
// makes the k-th opening of the file find nothing there, as if it had been taken away for a moment
// after the look; vanish makes every opening find nothing from the k-th on, and restat makes every
// stat of the name from the k-th on answer for another file than the one the game holds open.
//
// A program stopped while it changes the file: once told to, the library kills the program
// (SIGKILL) right before the k-th call that changes the save file, a pwrite, fsync or ftruncate
// of it, as a power cut or a kill would stop it there; or sends it another signal there in place
// of the kill, one that ends a program (SIGTERM, SIGINT, SIGHUP) or one that halts it until it is
// let go on (SIGSTOP), as a debugger or a slow disk holds it in the middle of its save. A program
// that does not arm the library itself, as the game that the X tests start, is armed from its
// start by ZELVO_STOP=<calls>:<k>:<signal>, which sends the signal (by its number) before the
// k-th call that changes the save file (calls: change) or before its k-th try for the exclusive
// lock on it (calls: lock), a save's first step; ZELVO_FAULT then counts from the start too.
//
// Three more kinds are another program at work under the name: fifo, folder and link put a pipe,
// a folder or a link to a pipe (dorvik.pipe) in the name's place right after the k-th lstat of
// it has looked, the file that stood there moved aside to dorvik.old.
//
// Meanwhile the library watches what the game does with the name, and tells the program:
//   - whether it ever opened something its look had not found there: anything but a new file
//     where the look found nothing, or a link where it found a regular file;
//   - whether it ever took its standard input, descriptor 0, for a file: a failed opening taken
//     for a descriptor reads and writes there;
//   - whether it wrote to the file while a cut of it was not yet synced, so that a power cut
//     could leave the bytes written back after a length the disk never had, and whether a write
//     was left without a sync after it;
//   - how many bytes of the save file it read;
//   - whether it synced the folder after it had made the file.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kMostDescriptors = 4096;
std::atomic<bool> saveFileAt[kMostDescriptors];
std::atomic<bool> armed{false};
std::atomic<bool> fired{false};
std::atomic<int> calls{0};

// What the last look at the name found there.
enum class Found { NotLooked, Nothing, Regular, Link, Other };
std::atomic<Found> lastLook{Found::NotLooked};
std::atomic<bool> touched{false};
std::atomic<bool> inputUsed{false};
std::atomic<bool> cutUnsynced{false};
std::atomic<bool> writtenUnsynced{false};
std::atomic<bool> writtenBeforeCutSynced{false};
std::atomic<long long> bytesRead{0};
std::atomic<bool> created{false};
std::atomic<bool> folderSynced{false};
// The call that changes the file before which the program is stopped, 0 for none, and how many
// such calls it has made since it was armed.
std::atomic<int> stopBefore{0};
std::atomic<int> changes{0};
std::atomic<int> stopSignal{SIGKILL};
// Whether the calls counted for the stop are the tries for the exclusive lock, not the changes.
std::atomic<bool> stopAtLocks{false};

// The kind and number of the call to fail, and the bytes a failing write lets through (-1: half).
struct Fault {
  char kind[16] = {};
  int k = 0;
  int through = -1;
};

Fault Parsed(const char* spec) {
  Fault f;
  const char* colon = spec ? std::strchr(spec, ':') : nullptr;
  if (colon && size_t(colon - spec) < sizeof f.kind) {
    std::memcpy(f.kind, spec, size_t(colon - spec));
    f.k = std::atoi(colon + 1);
    const char* bytes = std::strchr(colon + 1, ':');
    f.through = bytes ? std::atoi(bytes + 1) : -1;
  }
  return f;
}

// Read from the environment when first asked for.
Fault& Wanted() {
  static Fault fault = Parsed(std::getenv("ZELVO_FAULT"));
  return fault;
}

// Stops the program where it was told to, before a call that changes the save file or a try for
// its exclusive lock, whichever are counted.
void StopIfDue(bool lockCall = false) {
  if (lockCall != stopAtLocks.load()) {
    return;
  }
  if (armed.load() && stopBefore.load() > 0 && changes.fetch_add(1) + 1 == stopBefore.load()) {
    ::kill(::getpid(), stopSignal.load());
  }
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

bool IsSwap(const char* kind) {
  return std::strcmp(kind, "fifo") == 0 || std::strcmp(kind, "folder") == 0 ||
         std::strcmp(kind, "link") == 0;
}

// Whether this call, of the given kind on the save file, is the one to fail; a swap counts the
// lstat calls.
bool FailsNow(const char* kind) {
  const char* wanted = IsSwap(Wanted().kind) ? "lstat-swap" : Wanted().kind;
  if (!armed.load() || std::strcmp(kind, wanted) != 0) {
    return false;
  }
  if (calls.fetch_add(1) + 1 != Wanted().k) {
    return false;
  }
  fired.store(true);
  return true;
}

// Whether this call and every later one of the given kind fails, from the k-th on.
bool FailsFromNow(const char* kind) {
  if (!armed.load() || std::strcmp(kind, Wanted().kind) != 0) {
    return false;
  }
  if (calls.fetch_add(1) + 1 < Wanted().k) {
    return false;
  }
  fired.store(true);
  return true;
}

// Whether an opening of the file that creates nothing finds it gone.
bool FindsItGone(const char* path, int flags) {
  return IsSaveFile(path) && (flags & O_CREAT) == 0 && (FailsNow("gone") || FailsFromNow("vanish"));
}

// A call on a descriptor, noted when it is the standard input.
void Used(int fd) {
  if (fd == 0 && armed.load()) {
    inputUsed.store(true);
  }
}

// A write to the save file, noted with what came before it: a cut not yet synced.
void Writes(int fd) {
  if (!IsSaveFile(fd) || !armed.load()) {
    return;
  }
  if (cutUnsynced.load()) {
    writtenBeforeCutSynced.store(true);
  }
  writtenUnsynced.store(true);
}

int Fail(int error) {
  errno = error;
  return -1;
}

template <class Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool IsFolder(int fd) {
  struct stat st = {};
  return Real<int (*)(int, struct stat*)>("fstat")(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

// Judges an opening of the name against what the look before it found there.
void Judge(int fd, int dir, const char* path, int flags) {
  struct stat opened = {};
  struct stat named = {};
  const auto at = Real<int (*)(int, const char*, struct stat*, int)>("fstatat");
  if (Real<int (*)(int, struct stat*)>("fstat")(fd, &opened) != 0 ||
      at(dir, path, &named, AT_SYMLINK_NOFOLLOW) != 0) {
    return;
  }
  const Found looked = lastLook.load();
  if ((looked == Found::Nothing && !S_ISREG(opened.st_mode)) ||
      (looked == Found::Regular && S_ISLNK(named.st_mode))) {
    touched.store(true);
  }
  if (looked == Found::Nothing && (flags & O_CREAT) != 0) {
    created.store(true);
  }
}

int Opened(int fd, int dir, const char* path, int flags) {
  if (fd >= 0 && fd < kMostDescriptors) {
    saveFileAt[fd].store(IsSaveFile(path));
  }
  if (fd >= 0 && armed.load() && IsSaveFile(path)) {
    Judge(fd, dir, path, flags);
  }
  return fd;
}

// The look at the name is remembered, and then, where a swap is due, another program puts a
// pipe, a folder or a link to a pipe in its place: the name's file moves aside to dorvik.old.
void Looked(const char* path, int result, const struct stat* st) {
  if (!armed.load()) {
    return;
  }
  lastLook.store(result != 0            ? Found::Nothing
                 : S_ISREG(st->st_mode) ? Found::Regular
                 : S_ISLNK(st->st_mode) ? Found::Link
                                        : Found::Other);
  if (!IsSwap(Wanted().kind) || !FailsNow("lstat-swap")) {
    return;
  }
  const char* slash = std::strrchr(path, '/');
  const std::string folder(path, slash ? size_t(slash - path + 1) : 0);
  std::rename(path, (folder + "dorvik.old").c_str());
  if (std::strcmp(Wanted().kind, "fifo") == 0) {
    ::mkfifo(path, 0666);
  } else if (std::strcmp(Wanted().kind, "folder") == 0) {
    ::mkdir(path, 0777);
  } else {
    ::mkfifo((folder + "dorvik.pipe").c_str(), 0666);
    ::symlink("dorvik.pipe", path);
  }
}

mode_t ModeOf(int flags, va_list args) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode_t(va_arg(args, int)) : 0;
}

// ZELVO_STOP, read as the library is loaded, before the program's own code runs.
__attribute__((constructor)) void ArmedFromTheStart() {
  const char* spec = std::getenv("ZELVO_STOP");
  if (!spec) {
    return;
  }
  int k = 0;
  int signal = 0;
  char calls[8] = {};
  if (std::sscanf(spec, "%7[a-z]:%d:%d", calls, &k, &signal) != 3) {
    return;
  }
  stopAtLocks.store(std::strcmp(calls, "lock") == 0);
  stopSignal.store(signal);
  stopBefore.store(k);
  armed.store(true);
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
int zelvo_faults_touched() {
  return touched.load() ? 1 : 0;
}
int zelvo_faults_input_used() {
  return inputUsed.load() ? 1 : 0;
}
int zelvo_faults_written_before_cut_synced() {
  return writtenBeforeCutSynced.load() ? 1 : 0;
}
int zelvo_faults_written_unsynced() {
  return writtenUnsynced.load() ? 1 : 0;
}
long long zelvo_faults_bytes_read() {
  return bytesRead.load();
}
int zelvo_faults_folder_synced() {
  return folderSynced.load() ? 1 : 0;
}
// The count of bytes read begins anew.
void zelvo_faults_count_reads() {
  bytesRead.store(0);
}
// The fault to make, as ZELVO_FAULT says it, in place of the environment's.
void zelvo_faults_set(const char* fault) {
  Wanted() = Parsed(fault);
}
// Stops the program before the k-th call that changes the save file, counted from arming.
void zelvo_faults_stop_before(int k) {
  stopBefore.store(k);
  changes.store(0);
}
// The signal that stops it there, SIGKILL unless told otherwise.
void zelvo_faults_stop_with(int signal) {
  stopSignal.store(signal);
}

#define ZELVO_OPEN(name)                                                                          \
  int name(const char* path, int flags, ...) {                                                    \
    va_list args;                                                                                 \
    va_start(args, flags);                                                                        \
    const mode_t mode = ModeOf(flags, args);                                                      \
    va_end(args);                                                                                 \
    if ((IsSaveFile(path) || (flags & O_DIRECTORY) != 0) && FailsNow("open")) {                   \
      return Fail(EACCES);                                                                        \
    }                                                                                             \
    if (FindsItGone(path, flags)) {                                                               \
      return Fail(ENOENT);                                                                        \
    }                                                                                             \
    return Opened(Real<int (*)(const char*, int, ...)>(#name)(path, flags, mode), AT_FDCWD, path, \
                  flags);                                                                         \
  }
ZELVO_OPEN(open)
ZELVO_OPEN(open64)

#define ZELVO_OPENAT(name)                                                                       \
  int name(int dir, const char* path, int flags, ...) {                                          \
    va_list args;                                                                                \
    va_start(args, flags);                                                                       \
    const mode_t mode = ModeOf(flags, args);                                                     \
    va_end(args);                                                                                \
    if ((IsSaveFile(path) || (flags & O_DIRECTORY) != 0) && FailsNow("open")) {                  \
      return Fail(EACCES);                                                                       \
    }                                                                                            \
    if (FindsItGone(path, flags)) {                                                              \
      return Fail(ENOENT);                                                                       \
    }                                                                                            \
    return Opened(Real<int (*)(int, const char*, int, ...)>(#name)(dir, path, flags, mode), dir, \
                  path, flags);                                                                  \
  }
ZELVO_OPENAT(openat)
ZELVO_OPENAT(openat64)

int close(int fd) {
  if (fd >= 0 && fd < kMostDescriptors) {
    saveFileAt[fd].store(false);
  }
  return Real<int (*)(int)>("close")(fd);
}

#define ZELVO_PATH_STAT(name, kind, Stat)                                         \
  int name(const char* path, struct Stat* st) {                                   \
    if (IsSaveFile(path) && FailsNow(kind)) {                                     \
      return Fail(EIO);                                                           \
    }                                                                             \
    const int result = Real<int (*)(const char*, struct Stat*)>(#name)(path, st); \
    if (result == 0 && IsSaveFile(path) && FailsFromNow("restat")) {              \
      st->st_ino += 1;                                                            \
    }                                                                             \
    return result;                                                                \
  }
ZELVO_PATH_STAT(stat, "stat", stat)
ZELVO_PATH_STAT(stat64, "stat", stat64)

#define ZELVO_LSTAT(name, Stat)                                                   \
  int name(const char* path, struct Stat* st) {                                   \
    if (IsSaveFile(path) && FailsNow("lstat")) {                                  \
      return Fail(EIO);                                                           \
    }                                                                             \
    const int result = Real<int (*)(const char*, struct Stat*)>(#name)(path, st); \
    if (IsSaveFile(path)) {                                                       \
      struct stat found = {};                                                     \
      found.st_mode = result == 0 ? st->st_mode : 0;                              \
      const int saved = errno;                                                    \
      Looked(path, result, &found);                                               \
      errno = saved;                                                              \
    }                                                                             \
    return result;                                                                \
  }
ZELVO_LSTAT(lstat, stat)
ZELVO_LSTAT(lstat64, stat64)

#define ZELVO_FSTAT(name, Stat)                             \
  int name(int fd, struct Stat* st) {                       \
    Used(fd);                                               \
    if (IsSaveFile(fd) && FailsNow("fstat")) {              \
      return Fail(EIO);                                     \
    }                                                       \
    return Real<int (*)(int, struct Stat*)>(#name)(fd, st); \
  }
ZELVO_FSTAT(fstat, stat)
ZELVO_FSTAT(fstat64, stat64)

#define ZELVO_PREAD(name)                                                           \
  ssize_t name(int fd, void* bytes, size_t length, off_t at) {                      \
    Used(fd);                                                                       \
    if (IsSaveFile(fd) && FailsNow("pread")) {                                      \
      return Fail(EIO);                                                             \
    }                                                                               \
    if (IsSaveFile(fd) && FailsNow("eof")) {                                        \
      return 0;                                                                     \
    }                                                                               \
    const ssize_t done =                                                            \
        Real<ssize_t (*)(int, void*, size_t, off_t)>(#name)(fd, bytes, length, at); \
    if (done > 0 && IsSaveFile(fd) && armed.load()) {                               \
      bytesRead.fetch_add(done);                                                    \
    }                                                                               \
    return done;                                                                    \
  }
ZELVO_PREAD(pread)
ZELVO_PREAD(pread64)

#define ZELVO_PWRITE(name)                                                              \
  ssize_t name(int fd, const void* bytes, size_t length, off_t at) {                    \
    const auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>(#name);        \
    Used(fd);                                                                           \
    if (IsSaveFile(fd)) {                                                               \
      StopIfDue();                                                                      \
    }                                                                                   \
    Writes(fd);                                                                         \
    if (IsSaveFile(fd) && FailsNow("pwrite")) {                                         \
      const int through = Wanted().through;                                             \
      const size_t part = through < 0 ? length / 2 : std::min(size_t(through), length); \
      if (part > 0) {                                                                   \
        real(fd, bytes, part, at);                                                      \
      }                                                                                 \
      return Fail(ENOSPC);                                                              \
    }                                                                                   \
    return real(fd, bytes, length, at);                                                 \
  }
ZELVO_PWRITE(pwrite)
ZELVO_PWRITE(pwrite64)

int fsync(int fd) {
  Used(fd);
  // A sync tried, whether or not the disk manages it, is all that a save can do.
  if (IsSaveFile(fd)) {
    StopIfDue();
    cutUnsynced.store(false);
    writtenUnsynced.store(false);
  }
  const bool folder = armed.load() && IsFolder(fd);
  if ((IsSaveFile(fd) || folder) && FailsNow("fsync")) {
    return Fail(EIO);
  }
  const int result = Real<int (*)(int)>("fsync")(fd);
  if (folder && result == 0 && created.load()) {
    folderSynced.store(true);
  }
  return result;
}

int flock(int fd, int operation) {
  Used(fd);
  if (IsSaveFile(fd) && (operation & LOCK_EX) != 0) {
    StopIfDue(true);
  }
  if (IsSaveFile(fd) && (operation & LOCK_EX) != 0 && FailsNow("flock")) {
    return Fail(ENOLCK);
  }
  if (IsSaveFile(fd) && (operation & LOCK_SH) != 0 && FailsNow("sharedlock")) {
    return Fail(ENOLCK);
  }
  return Real<int (*)(int, int)>("flock")(fd, operation);
}

#define ZELVO_FTRUNCATE(name)                            \
  int name(int fd, off_t length) {                       \
    Used(fd);                                            \
    if (IsSaveFile(fd)) {                                \
      StopIfDue();                                       \
    }                                                    \
    if (IsSaveFile(fd) && armed.load()) {                \
      cutUnsynced.store(true);                           \
    }                                                    \
    if (IsSaveFile(fd) && FailsNow("ftruncate")) {       \
      return Fail(EIO);                                  \
    }                                                    \
    return Real<int (*)(int, off_t)>(#name)(fd, length); \
  }
ZELVO_FTRUNCATE(ftruncate)
ZELVO_FTRUNCATE(ftruncate64)

}  // extern "C"
