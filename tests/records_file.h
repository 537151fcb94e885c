// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The save file as the tests of the window write it before a panel reads it.

#include "save/SaveRec.h"
#include "save/savefile.h"

#include <QFile>
#include <QList>
#include <QTest>

// The save file in the current folder, holding the records given and nothing else.
inline void WriteRecords(const QList<SaveRec>& recs) {
  QFile file(savefile::kFileName);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  for (const SaveRec& rec : recs) {
    const RecordBytes bytes = ToBytes(rec);
    QCOMPARE(file.write(bytes.data(), kRecordLength), qint64(kRecordLength));
  }
}
