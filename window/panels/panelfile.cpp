// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the three panels of saved games share: the current game as a record, and the save file
// opened, counted and read, with a plain word to the player when the file fails them.

#include "game/ModZelvo.h"
#include "game/rating.h"
#include "save/rules.h"
#include "save/savefile.h"
#include "ui/busywait.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/panels/filestate.h"
#include "window/panels/paneltexts.h"
#include "window/windowtexts.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

using namespace ModZelvo;

namespace {

qint16 Field(int value) {
  return qint16(std::clamp<int>(value, std::numeric_limits<qint16>::min(),
                                std::numeric_limits<qint16>::max()));
}

}  // namespace

void F_Zelvo::FillCurrentRecord() {
  Recs[0].Name = PlayerName.all();
  Recs[0].Game = CurGame;
  Recs[0].Level = CurLevel;
  Recs[0].GoodMoves = Field(GoodMoves);
  Recs[0].AllMoves = Field(AllMoves);
  Recs[0].Rating = Rating;
}

// The file stays open for the panel, as the one file the game has open. Where no file
// stands and none can be made, as in a folder the player may not write to, a panel that only reads
// finds no records at all, as in an empty file, with no file open.
bool F_Zelvo::OpenAndReadRecords(bool forSaving, int most) {
  bool nothingThere = false;
  OpenFile = savefile::SaveFile::Open(
      forSaving ? savefile::Access::ReadWrite : savefile::Access::Read, &nothingThere);
  if (!OpenFile && nothingThere && !forSaving) {
    RecCount = 0;
    FileLength = 0;
    return true;
  }
  if (!OpenFile) {
    FileTrouble(paneltexts::kFileWontOpen);
    return false;
  }
  // The records are read under a lock that readers share and a save holds alone, so that no
  // panel shows a record of another copy's save or undo that is not done. It is waited for as a
  // save waits for its own. A file system that cannot lock has no save of another copy under
  // way, as a save there fails at its lock: such a file is read as it is.
  savefile::SaveFile::Locking locked = savefile::SaveFile::Locking::Busy;
  {
    ui::BusyWait busy;
    locked = OpenFile->LockToRead([&busy](int ms) { busy.pause(ms); });
  }
  if (locked == savefile::SaveFile::Locking::Busy) {
    FileTrouble(forSaving ? paneltexts::kFileBusy : paneltexts::kFileBusyToRead);
    return false;
  }
  const bool read = ReadRecords(most);
  if (locked == savefile::SaveFile::Locking::Locked) {
    OpenFile->Unlock();
  }
  if (!read) {
    FileTrouble(paneltexts::kFileWontRead);
    return false;
  }
  return true;
}

// Counts the open file's records, up to the most the panel works with, and reads them in file
// order into Recs(1..RecCount). A length that cannot be read fails as a read does: it is never
// taken for an empty file; nor is a file too long for the game to count its records, which is
// refused before any of it is read.
bool F_Zelvo::ReadRecords(int most) {
  const std::optional<qint64> length = OpenFile->Length();
  if (!length || !savefile::CountableLength(*length)) {
    return false;
  }
  FileLength = *length;
  RecCount = qint16(std::min<qint64>(FileLength / kRecordLength, most));
  return OpenFile->Get(1, std::span(Recs).subspan(1, std::size_t(RecCount)));
}

void F_Zelvo::CloseSaveFile() {
  OpenFile.reset();
}

// Tells the player what went wrong with the file and closes it; the caller then closes its panel.
void F_Zelvo::FileTrouble(const QString& text) {
  CloseSaveFile();
  design::Ask(this, text, ui::Buttons::Ok, ui::Icon::Exclamation, windowtexts::kWarningTitle);
}

// The panel goes with the file it held, and the command labels take their normal look: the steps
// that close the save and load panels, whichever answer closes them, and that end a click on a
// command whose panel never opened. Hiding the panel and closing the file do not touch each
// other, so either may come first.
void F_Zelvo::CloseFilePanel(ui::Frame* panel) {
  panel->hide();
  CloseSaveFile();
  Label_Comm();
}

// A record in a row of the save panel or of the records table, by column from the left: the name
// as the caller gives it, the level, the game, the good moves and the rating.
void F_Zelvo::ShowRecord(const RecordRow& row, const SaveRec& rec, const QString& name) {
  row[0]->setCaption(name);
  row[1]->setCaption(QString::number(rec.Level));
  row[2]->setCaption(QString::number(rec.Game));
  row[3]->setCaption(QString::number(rec.GoodMoves));
  row[4]->setCaption(RatingText(rec.Rating));
}
