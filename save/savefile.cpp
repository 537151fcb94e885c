#include "save/savefile.h"

#include <QFile>
#include <QFileInfo>

#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace savefile {
namespace {

constexpr int kFileNumbers = 255;

std::array<std::unique_ptr<QFile>, kFileNumbers + 1>& Files() {
  static std::array<std::unique_ptr<QFile>, kFileNumbers + 1> files;
  return files;
}

QFile* FileOf(qint16 fileNo) {
  if (fileNo < 1 || fileNo > kFileNumbers) {
    return nullptr;
  }
  return Files()[fileNo].get();
}

}  // namespace

qint16 FreeFile() {
  for (int n = 1; n <= kFileNumbers; ++n) {
    if (!Files()[n]) {
      return qint16(n);
    }
  }
  return 0;
}

bool Open(qint16 fileNo, Access access) {
  if (fileNo < 1 || fileNo > kFileNumbers || Files()[fileNo]) {
    return false;
  }
  auto file = std::make_unique<QFile>(kFileName);
  // Unbuffered, so that every read sees what another copy of the game has just written.
  QIODevice::OpenMode mode = QIODevice::Unbuffered;
  if (access == Access::Read && QFileInfo::exists(kFileName)) {
    mode |= QIODevice::ReadOnly;
  } else {
    mode |= QIODevice::ReadWrite;
  }
  if (!file->open(mode) || QFileInfo(*file).isDir()) {
    return false;
  }
  Files()[fileNo] = std::move(file);
  return true;
}

void Close(qint16 fileNo) {
  if (QFile* file = FileOf(fileNo)) {
    file->close();
    Files()[fileNo].reset();
  }
}

qint64 RecordCount(qint16 fileNo) {
  QFile* file = FileOf(fileNo);
  return file ? file->size() / kRecordLength : 0;
}

bool Get(qint16 fileNo, qint64 n, SaveRec& rec) {
  QFile* file = FileOf(fileNo);
  if (!file || n < 1 || !file->seek((n - 1) * kRecordLength)) {
    return false;
  }
  RecordBytes bytes;
  if (file->read(bytes.data(), kRecordLength) != kRecordLength) {
    return false;
  }
  rec = FromBytes(bytes);
  return true;
}

bool Put(qint16 fileNo, qint64 n, const SaveRec& rec) {
  QFile* file = FileOf(fileNo);
  if (!file || n < 1 || !file->isWritable() || !file->seek((n - 1) * kRecordLength)) {
    return false;
  }
  const RecordBytes bytes = ToBytes(rec);
  return file->write(bytes.data(), kRecordLength) == kRecordLength && file->flush() &&
         ::fsync(file->handle()) == 0;
}

bool Lock(qint16 fileNo) {
  QFile* file = FileOf(fileNo);
  return file && ::flock(file->handle(), LOCK_EX) == 0;
}

}  // namespace savefile
