#pragma once

#include "save/SaveRec.h"

#include <QString>
#include <QtGlobal>

// The save file "dorvik.sav" in the current folder, read and written by record number through
// file numbers, as the panels of the game use it. Every operation says whether it worked.
namespace savefile {

inline const QString kFileName = QStringLiteral("dorvik.sav");

// The game keeps the file's records in Recs(1..999); the records table needs Recs(999) for its
// sort, so it reads one record fewer.
inline constexpr int kMostRecords = 999;
inline constexpr int kMostRecordsInTable = 998;

enum class Access {
  ReadWrite,  // for saving; creates an empty file where there is none
  Read,       // for loading and the records table; still creates an empty file where none is
};

// The lowest file number not in use, 1 or more; 0 when every number is taken.
qint16 FreeFile();

bool Open(qint16 fileNo, Access access);
void Close(qint16 fileNo);

// The number of whole records: the file's length divided by 24, the remainder dropped.
qint64 RecordCount(qint16 fileNo);

// Record n, counted from 1.
bool Get(qint16 fileNo, qint64 n, SaveRec& rec);
// Writes record n and waits until it is on the disk.
bool Put(qint16 fileNo, qint64 n, const SaveRec& rec);

// An exclusive lock on the whole file, taken before a save counts, searches and writes, so that
// two copies of the game saving at once never write the same record. Closing the file ends it.
bool Lock(qint16 fileNo);

}  // namespace savefile
