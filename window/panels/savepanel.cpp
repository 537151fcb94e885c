// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save panel: the current game is written under the player's name, over an earlier game of
// that name or after the last record.

#include "content/fixedtext.h"
#include "game/ModZelvo.h"
#include "save/endsignals.h"
#include "save/rules.h"
#include "save/savefile.h"
#include "ui/busywait.h"
#include "ui/end.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/panels/filestate.h"
#include "window/panels/paneltexts.h"
#include "window/windowtexts.h"

using namespace ModZelvo;

// Opens the panel over the board, with the current game and any saved game of the same name. The
// file is read first: a file that fails gets its message with no panel shown, so that nothing
// but what the file holds ever shows in the panel.
void F_Zelvo::L_Save_Click() {
  // A counter beyond its field in the file cannot be saved; nothing is opened or written.
  if (!savefile::CountersFit(GoodMoves, AllMoves)) {
    design::Ask(this, paneltexts::kTooManyMoves, ui::Buttons::Ok, ui::Icon::Exclamation,
                windowtexts::kWarningTitle);
    CloseFilePanel(Fr_Save);
    return;
  }
  FillCurrentRecord();
  if (!OpenAndReadRecords(true, savefile::kMostRecords)) {
    CloseFilePanel(Fr_Save);
    return;
  }
  FindSameName();
  design::ShowOverBoard(Fr_Save);
  ShowSaveChoice();
  // The file stays open until the player answers.
}

// What the panel asks: to overwrite the stored game of the player's name, shown above the current
// one, or to save the current game under a new name, shown alone.
void F_Zelvo::ShowSaveChoice() {
  for (ui::Label* cell : Label3) {
    cell->show();
  }
  if (SameNameRec > 0) {
    Label5->setCaption(paneltexts::kNameTaken);
    Label4->setCaption(paneltexts::kOverwriteQuestion);
    ShowRecord(UpperSaveRow(), SameNameStored, SameNameStored.Name.text());
    ShowRecord(LowerSaveRow(), Recs[0], Recs[0].Name.text());
  } else {
    Label5->setCaption(paneltexts::kSavedUnder + TrimBlanks(PlayerName.text()));
    Label4->setCaption(paneltexts::kSaveQuestion);
    ShowRecord(UpperSaveRow(), Recs[0], Recs[0].Name.text());
    for (ui::Label* cell : LowerSaveRow()) {
      cell->hide();
    }
  }
  DescribeSaveChoice();
}

// The panel's two rows, by column from the left: name, level, game, moves, rating. The lower row
// is numbered from the right. A name shows all its 8 characters, as it is stored.
RecordRow F_Zelvo::UpperSaveRow() const {
  return {Label3[0], Label3[1], Label3[2], Label3[3], Label3[4]};
}

RecordRow F_Zelvo::LowerSaveRow() const {
  return {Label3[9], Label3[8], Label3[7], Label3[6], Label3[5]};
}

namespace {

// What the player is told when the file cannot be locked for a save, or its name no longer leads
// to the file the panel read; nothing for a lock taken.
QString LockTrouble(savefile::LockResult locked) {
  switch (locked) {
    case savefile::LockResult::Locked:
      break;
    case savefile::LockResult::Busy:
    case savefile::LockResult::Replaced:
      return paneltexts::kFileBusy;
    case savefile::LockResult::WontLock:
      return paneltexts::kFileWontLock;
    case savefile::LockResult::WontOpen:
      return paneltexts::kFileWontOpen;
  }
  return {};
}

}  // namespace

// "Да": the record is written, and the game counts as saved only once it is on the disk. Another
// copy of the game may have saved since the panel opened, so the file is locked, read and
// searched for the name again before the write; when it no longer holds what the panel shows,
// the panel shows the file as it is now and the player answers again. The save goes only into
// the very file the panel read: a name that another program has since pointed at another file,
// through a link or by a file renamed over it, is refused, and only a file that was removed is
// made anew. While another program holds the lock, the window keeps painting and takes no input;
// a signal to end the game meanwhile waits until the save is done, and the messages come after.
void F_Zelvo::C_SaveYes_Click() {
  const savefile::ShownChoice shown{SameNameRec, SameNameStored};
  bool saved = false;
  qint64 record = 0;
  QString trouble;
  {
    const savefile::SaveUnderWay underWay;
    savefile::LockResult locked = savefile::LockResult::Busy;
    {
      // The busy pointer only while the lock is waited for, not over a message after it.
      ui::BusyWait busy;
      locked = savefile::LockTheNamedFile(OpenFile, [&busy](int ms) { busy.pause(ms); });
    }
    trouble = LockTrouble(locked);
    if (trouble.isEmpty() && !ReadRecords(savefile::kMostRecords)) {
      trouble = paneltexts::kFileWontReadAgain;
    } else if (trouble.isEmpty()) {
      FindSameName();
      const qint64 count = FileLength / kRecordLength;
      switch (savefile::DecideSave(shown, SameNameRec, SameNameStored, count)) {
        case savefile::SaveStep::AskAgain:
          // The lock is not held while the player thinks it over.
          OpenFile->Unlock();
          ShowSaveChoice();
          return;
        case savefile::SaveStep::Full:
          trouble = paneltexts::kFileFull;
          break;
        case savefile::SaveStep::Overwrite:
        case savefile::SaveStep::Append:
          // Written only into the file as it was just read: one of any other length is not
          // touched.
          record = SameNameRec > 0 ? SameNameRec : count + 1;
          saved = OpenFile->Put(record, Recs[0], FileLength);
          trouble = saved ? QString() : paneltexts::kFileWontWrite;
          break;
      }
    }
  }
  if (!trouble.isEmpty()) {
    FileTrouble(trouble);
  }
  // Only a save that reached the disk counts, and only it ends a finished series. A screen reader
  // hears under which name and into which record it went; a save that failed has said why in its
  // message, and leaves a finished series in play, so that the player can save it again or leave
  // through the exit question, which warns that it is not saved.
  if (!saved) {
    CloseFilePanel(Fr_Save);
    return;
  }
  Unchanged = true;
  ClosePanelTelling(SavedWords(record));
}

// Looks for the player's name among the records read into Recs, the ones the load list offers;
// the last record of that name wins.
void F_Zelvo::FindSameName() {
  SameNameRec = savefile::LastWithName(Recs[0].Name, Recs, RecCount);
  SameNameStored = SameNameRec > 0 ? Recs[std::size_t(SameNameRec)] : SaveRec{};
}

// Closes the panel and the file unwritten, which a screen reader is told.
void F_Zelvo::C_SaveNo_Click() {
  ClosePanelTelling(paneltexts::kNotSaved);
}

// The save panel answered: it goes with its file, and a screen reader hears the outcome with the
// control the focus comes back to. After the last game of the series the program ends then: the
// outcome is shown first, in a message that a screen reader reads whole before the player lets
// the program end, as words told in passing could be cut off by the end.
void F_Zelvo::ClosePanelTelling(const QString& outcome) {
  if (FinishAfterSave) {
    CloseFilePanel(Fr_Save);
    design::Ask(this, outcome + paneltexts::kProgramEnds, ui::Buttons::Ok, ui::Icon::Information,
                paneltexts::kSeriesEndTitle);
    ui::EndProgram();
    return;
  }
  TellNews(outcome);
  CloseFilePanel(Fr_Save);
  FlushNews();
}

// Ctrl+S opens the panel as the save command does; while saving is off, a screen reader hears why
// it cannot.
void F_Zelvo::SaveByKey() {
  if (Saveable) {
    L_Save->act();
  } else {
    ui::Announce(this, paneltexts::kCannotSave);
  }
}
